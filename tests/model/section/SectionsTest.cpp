/*
 * Checks the exports for sections, their constraints and their dimensions against a simulated
 * toolkit. The simple exports are covered by tables, where a row names the call, the operation it
 * must lead to, the arguments that operation must receive and the outcome. The remaining tests
 * deal with memory: copied entities, the error list used while solving, and id lists that the
 * toolkit allocates and the export has to free. Nearly everything goes through one shared box that
 * holds the handle p1, so p1 as an operation's first argument shows that the export took the
 * handle out of the box.
 */
#include "source/model/section/ProEntityWrapper.h"
#include "source/model/section/ProSecConstrWrapper.h"
#include "source/model/section/ProSecDimWrapper.h"
#include "source/model/section/ProSectionWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Sections = LibraryTest;

const SectionBox kBox{p1};
const SectionBox* const box = &kBox;

/// The handle in a new box, which is freed.
Value sectionIn(SectionBox* made) {
  // The handle is read first, because the box is gone after ProSectionWrapper_Free.
  const Value section = made->section;
  // The box is one 64-bit pointer and nothing more.
  EXPECT_EQ(heap::sizeOf(made), 8U);
  // Freeing the box must also free the section in it, with the same handle, and that has to be the
  // last toolkit call made.
  expect(ProSectionFree, {made});
  ProSectionWrapper_Free(made);
  EXPECT_EQ(creo().calls.back().operation, "ProSectionFree");
  return section;
}

TEST_F(Sections, EachExportReachesItsOperation) {
  const ProMatrix location{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // EntityDivide is given the address of this selection, while the operation must receive p2
  // itself.
  const ProSelection place = p2;
  // EntityEvalCoord has no parameters for the two vectors, yet the operation must still be given
  // somewhere to write them; their content is dropped.
  const Expected vector = dropped(ProVector{});
  // In a row, out holds what the operation hands back, and giving holds the result where the
  // export converts it. IntentManagerModeGet turns 2 into 0, whereas EntityIsConstruction and
  // EntityIsProjection turn 5 into 1. Exports that return an id report -1 on failure, so that 0 is
  // not mistaken for an error.
  checkRows({
      {CALL(sectionIn(ProSectionWrapper_2DAlloc())), ProSection2DAlloc, {out(p1)}, asLeftFrom(nullptr)},
      {CALL(sectionIn(ProSectionWrapper_ActiveGet())), ProSectionActiveGet, {out(p1)}, asLeftFrom(nullptr)},
      {CALL(ProSectionWrapper_NameGet(box, p2, 32)), ProSectionNameGet, {p1, p2}, kNothing},
      {CALL(ProSectionWrapper_NameSet(box, p2)), ProSectionNameSet, {p1, p2}, kNothing},
      {CALL(ProSectionWrapper_EpsilonGet(box)), ProSectionEpsilonGet, {p1, out(0.5)}, asLeftFrom(0.0)},
      {CALL(ProSectionWrapper_EpsilonSet(box, 0.5)), ProSectionEpsilonSet, {p1, 0.5}, kNothing},
      {CALL(ProSectionWrapper_IntentManagerModeGet(box)), ProSectionIntentManagerModeGet, {p1, out(1)}, asLeftFrom(0)},
      {CALL(ProSectionWrapper_IntentManagerModeGet(box)),
       ProSectionIntentManagerModeGet,
       {p1, out(2)},
       asLeftFrom(0).giving(0)},
      {CALL(ProSectionWrapper_IntentManagerModeSet(box, kTrue)), ProSectionIntentManagerModeSet, {p1, 1}, kNothing},
      {CALL(written<ProMatrix>(ProSectionWrapper_LocationGet, box)),
       ProSectionLocationGet,
       {p1, out(location)},
       orOnFailure(untouched<ProMatrix>(), ProMatrix{})},
      {CALL(ProSectionWrapper_ShapeGet(box)), ProSectionShapeGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProSectionWrapper_EntityAdd(box, p2)), ProSectionEntityAdd, {p1, p2, out(7)}, asLeftFrom(-1)},
      {CALL(ProSectionWrapper_EntityDelete(box, 7)), ProSectionEntityDelete, {p1, 7}, kNothing},
      {CALL(ProSectionWrapper_EntityConstructionSet(box, 7, kTrue)),
       ProSectionEntityConstructionSet,
       {p1, 7, 1},
       kNothing},
      {CALL(ProSectionWrapper_EntityIsConstruction(box, 7)),
       ProSectionEntityIsConstruction,
       {p1, 7, out(5)},
       asLeftFrom(0).giving(1)},
      {CALL(ProSectionWrapper_EntityIsProjection(box, 7)),
       ProSectionEntityIsProjection,
       {p1, 7, out(5)},
       asLeftFrom(0).giving(1)},
      {CALL(ProSectionWrapper_EntityFromProjection(box, p2)),
       ProSectionEntityFromProjection,
       {p1, p2, out(7)},
       orOnFailure(-1)},
      {CALL(ProSectionWrapper_EntityReferenceGet(box, 7)),
       ProSectionEntityReferenceGet,
       {p1, 7, out(p2)},
       orOnFailure(nullptr)},
      {CALL(ProSectionWrapper_EntityDivide(box, &place)), ProSectionEntityDivide, {p1, p2, out(7)}, orOnFailure(-1)},
      {CALL(ProSectionWrapper_EntityEvalAll(box, 7, 0.5, p2, p3, p4)),
       ProSectionEntityEval,
       {p1, 7, 0.5, p2, p3, p4},
       kNothing},
      {CALL(ProSectionWrapper_EntityEvalCoord(box, 7, 0.5, p2)),
       ProSectionEntityEval,
       {p1, 7, 0.5, p2, vector, vector},
       kNothing},
      {CALL(ProSectionWrapper_EntityGetSelected(box, 7, 8, p2)),
       ProSectionEntityGetSelected,
       {p1, 7, 8, nullptr, -1, out(p3)},
       orOnFailure(nullptr)},
  });
  // The row above passes a size of 32 and reaches the operation. With 31 or -1 the export must
  // return before it makes a toolkit call.
  ProSectionWrapper_NameGet(box, p2, 31);
  ProSectionWrapper_NameGet(box, p2, -1);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(Sections, EachConstraintAndDimensionExportReachesItsOperation) {
  // The toolkit takes references as an array with a count, so CreateOne must pass an array of one
  // and CreateTwo an array of p2 and p3 in that order. The new id 7 is returned, or -1 on failure.
  // Flags such as IsLocked come back as 1 even where the toolkit says 5.
  checkRows({
      {CALL(ProSecConstrWrapper_CreateOne(box, p2, 5)),
       ProSectionConstraintCreate,
       {p1, pointsTo(p2), 1, 5, out(7)},
       orOnFailure(-1)},
      {CALL(ProSecConstrWrapper_CreateTwo(box, p2, p3, 5)),
       ProSectionConstraintCreate,
       {p1, pointsTo(std::array{p2, p3}), 2, 5, out(7)},
       orOnFailure(-1)},
      {CALL(ProSecConstrWrapper_Delete(box, 7)), ProSectionConstraintDelete, {p1, 7}, kNothing},
      {CALL(ProSecConstrWrapper_Deny(box, 7)), ProSectionConstraintDeny, {p1, 7}, kNothing},
      {CALL(ProSecDimWrapper_Create(box, p2, p3, 4, 5, p6)),
       ProSecdimCreate,
       {p1, p2, p3, 4, 5, p6, out(7)},
       orOnFailure(-1)},
      {CALL(ProSecDimWrapper_Delete(box, 7)), ProSecdimDelete, {p1, 7}, kNothing},
      {CALL(ProSecDimWrapper_ValueGet(box, 7)), ProSecdimValueGet, {p1, 7, out(0.5)}, asLeftFrom(0.0)},
      {CALL(ProSecDimWrapper_ValueSet(box, 7, 0.5)), ProSecdimValueSet, {p1, 7, 0.5}, kNothing},
      {CALL(ProSecDimWrapper_TypeGet(box, 7)), ProSecdimTypeGet, {p1, 7, out(5)}, orOnFailure(-1)},
      {CALL(ProSecDimWrapper_LocationGet(box, 7, p2)), ProSecdimLocationGet, {p1, 7, p2}, kNothing},
      {CALL(ProSecDimWrapper_IsLocked(box, 7)), ProSecdimIsLocked, {p1, 7, out(5)}, asLeftFrom(0).giving(1)},
      {CALL(ProSecDimWrapper_LockSet(box, 7, kTrue)), ProSecdimLockSet, {p1, 7, 1}, kNothing},
      {CALL(ProSecDimWrapper_Strengthen(box, 7)), ProSecdimStrengthen, {p1, 7}, kNothing},
      {CALL(ProSecDimWrapper_DiameterInquire(box, 7)),
       ProSecdimDiameterInquire,
       {p1, 7, out(5)},
       asLeftFrom(0).giving(1)},
      {CALL(ProSecDimWrapper_DiameterSet(box, 7)), ProSecdimDiameterSet, {p1, 7}, kNothing},
      {CALL(ProSecDimWrapper_DiameterClear(box, 7)), ProSecdimDiameterClear, {p1, 7}, kNothing},
  });
}

TEST_F(Sections, AnEntityIsCopiedAtTheSizeOfItsTypeAndAnySisterFreeTakesIt) {
  // Pairs of type and record size in bytes. Types 7 and 8 are left to the next test because they
  // refer to points; for 0, -1 and 15 nothing is to be copied.
  const std::pair<int32_t, std::size_t> sizes[] = {{1, 24},  {2, 40},   {3, 40},  {4, 48},  {5, 32},
                                                   {6, 24},  {9, 1064}, {10, 32}, {11, 32}, {12, 40},
                                                   {13, 64}, {14, 24},  {0, 0},   {-1, 0},  {15, 0}};
  for (const auto& [type, size] : sizes) {
    // The filler makes the copied bytes recognisable. A size of 24 gives 6 numbers, and a size of
    // 0 still gives one, because the type has to be stored somewhere.
    std::vector<int32_t> original(std::max<std::size_t>(size / 4, 1), 0x22222222);
    original[0] = type;
    expect(ProSectionEntityGet, {p1, 7, out(original.data())});
    Entity2DRecord* const copy = ProSectionWrapper_EntityGet(box, 7);
    EXPECT_EQ(Value::ofBytes(copy, heap::sizeOf(copy)), Value::ofBytes(original.data(), size)) << type;
    // The circle's free function is used for all of these types, so a copy must be released in the
    // same way whatever it holds.
    ProEntityCircle2DWrapper_Free(reinterpret_cast<CircleEntity*>(copy));
  }
}

/// The points in the copy of a record, or null. The section's own are no toolkit array, so freeing them would show.
template <typename Entity>
Value copiedPoints(Entity original, void (*free)(Entity*)) {
  // The operation hands out the address of this function's own parameter, which stays valid until
  // the export has made its copy.
  expect(ProSectionEntityGet, {p1, 7, out(&original)});
  auto* const copy = reinterpret_cast<Entity*>(ProSectionWrapper_EntityGet(box, 7));
  if (!copy) return nullptr;
  // The points are read before the free, which releases them together with the record.
  const Value points = contentsOf(copy->points);
  free(copy);
  return points;
}

TEST_F(Sections, APolylineOrSplineCopyOwnsItsPoints) {
  std::array<ProPoint2d, 2> points{{{1, 2}, {3, 4}}};
  // If a step fails, the caller must get null and not a record that still refers to the section's
  // own points.
  checkFaults({
      {CALL(copiedPoints({Entity2DType{7}, 2, points.data()}, ProEntityPolyline2DWrapper_Free)), points, nullptr},
      {CALL(copiedPoints({Entity2DType{8}, 0, 2, points.data(), 0, 0}, ProEntitySpline2DWrapper_Free)), points,
       nullptr},
  });
}

TEST_F(Sections, SolvingAlwaysFreesItsErrorListAndOnlyTheRigidSolveReports) {
  const auto arrange = [] {
    // The list is entered in the ledger when allocated and taken out when freed, so the two calls
    // have to match.
    creo().on(ProSecerrorAlloc,
              [](ProSecerror* errors) { *errors = static_cast<ProSecerror>(creo().ledger.issue("errors")); });
    creo().on(ProSecerrorFree, [](ProSecerror* errors) { creo().ledger.takeBack(*errors, "errors"); });
    for (const OperationName& operation :
         {OperationName(ProSectionAutodim), {ProSectionRegenerate}, {ProSectionSolve}, {ProSectionSolveRigid}}) {
      // The operation must run even when no error list could be allocated, and then receives a
      // null list. This check therefore ties a non-null list to a successful allocation.
      expectThen(operation, {p1, kAnything}, [](const Arguments& arguments) {
        EXPECT_EQ(*arguments[1].as<ProSecerror*>() != nullptr, reached(ProSecerrorAlloc));
      });
    }
  };
  // A failed allocation of the error list must not change the outcome, since the list is not
  // needed for solving.
  const Step list = ignores(ProSecerrorAlloc);
  // The first three calls are judged by whether their operation was reached. SolveRigid is judged
  // by its own result, 0 or kRefused.
  checkFaults(arrange,
              {
                  {CALL(ProSectionWrapper_Autodim(box), reached(ProSectionAutodim)), true, false, {list}},
                  {CALL(ProSectionWrapper_Regenerate(box), reached(ProSectionRegenerate)), true, false, {list}},
                  {CALL(ProSectionWrapper_Solve(box), reached(ProSectionSolve)), true, false, {list}},
                  {CALL(ProSectionWrapper_SolveRigid(box)), 0, kRefused, {list, {ProSecerrorFree, kRefused}}},
              });
}

/// The operation hands out the list {10, 11}, and {20, 21} where it has two, through the arguments from `first` on.
void offerIds(const OperationName& operation, std::vector<Expected> arguments, std::size_t first, std::size_t lists) {
  // The handler runs after this function has returned, so it captures its parameters by value. It
  // allocates new arrays for each call, because the export that receives them must free them.
  expectThen(operation, std::move(arguments), [=](const Arguments& received) {
    *received[first].as<int32_t**>() = newArray<int32_t>({10, 11});
    // The second list goes through the argument directly after the first.
    if (lists == 2) *received[first + 1].as<int32_t**>() = newArray<int32_t>({20, 21});
  });
}

Value readConstraint() {
  SectionConstraintRecord* const record = ProSecConstrWrapper_ConstraintsGet(box, 7);
  if (!record) return nullptr;
  std::vector fields{ProSecConstrWrapper_TypeGet(record), ProSecConstrWrapper_StatusGet(record),
                     ProSecConstrWrapper_NumRefsGet(record)};
  // The record has two references, so of these indexes only 1 is valid. It gives 11 and 21, the
  // second entry of each list, while -1 and 2 must give -1 for both id and sense.
  for (const int32_t index : {-1, 1, 2}) {
    fields.insert(fields.end(),
                  {ProSecConstrWrapper_RefIdGet(record, index), ProSecConstrWrapper_RefSenseGet(record, index)});
  }
  // The fields have been copied out by now, so the record can go before they are compared.
  ProSecConstrWrapper_Free(record);
  return fields;
}

TEST_F(Sections, ListsReachTheCallerInTheirOwnOrderAndAreFreed) {
  const auto arrange = [] {
    offerIds(ProSectionEntityIdsGet, {p1, kAnything, out(2)}, 1, 1);
    // The count here is 1 although the array holds two ids, and the caller must see only 10. The
    // count decides, not the length of the array.
    offerIds(ProSectionConstraintsIdsGet, {p1, kAnything, out(1)}, 1, 1);
    offerIds(ProSecdimIdsGet, {p1, kAnything, out(2)}, 1, 1);
    // The two lists reach the caller in reverse: the callback gets 20 with 10 and then 21 with 11.
    // ProSecdimReferencesGet below keeps the order, 10 with 20 and 11 with 21.
    offerIds(ProSectionDimensionIdsGet, {p1, kAnything, kAnything, out(2)}, 1, 2);
    offerIds(ProSecdimReferencesGet, {p1, 7, kAnything, kAnything, out(2)}, 2, 2);
    // The record's fields come from these values: type 4, status 5 and two references.
    offerIds(ProSectionConstraintsGet, {p1, 7, out(4), out(5), out(2), kAnything, kAnything}, 5, 2);
  };
  const Value none = callbacks({});
  const Value both = std::pair(true, callbacks({{10}, {11}}));
  // Combines whether the operation was reached with the callbacks made, so that a failure must
  // show neither.
  const auto after = [](const OperationName& operation) { return std::pair(reached(operation), takeCallbacks()); };
  checkFaults(
      arrange,
      {
          {CALL(ProSectionWrapper_EntityIdsGet(box, noted), after(ProSectionEntityIdsGet)), both,
           std::pair(false, none)},
          {CALL(ProSecDimWrapper_IdsGet(box, noted), after(ProSecdimIdsGet)), both, std::pair(false, none)},
          {CALL(ProSectionWrapper_ConstraintsIdsGet(box, noted), takeCallbacks()), callbacks({{10}}), none},
          {CALL(ProSectionWrapper_DimensionIdsGet(box, noted), takeCallbacks()), callbacks({{20, 10}, {21, 11}}), none},
          {CALL(ProSecDimWrapper_ReferencesGet(box, 7, noted), takeCallbacks()), callbacks({{10, 20}, {11, 21}}), none},
          {CALL(readConstraint()), std::vector{4, 5, 2, -1, -1, 11, 21, -1, -1}, nullptr},
      });
}

}  // namespace
}  // namespace hostlib::test
