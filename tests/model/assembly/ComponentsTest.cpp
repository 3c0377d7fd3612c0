#include "source/model/assembly/ProAsmcompWrapper.h"
#include "source/model/assembly/ProAsmcompconstraintWrapper.h"
#include "source/model/assembly/ProAsmcomppathWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Components = LibraryTest;

const ProAsmcomp kComponent{3, 40, p8};
constexpr ProMatrix kPosition{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST_F(Components, EachExportReachesItsOperation) {
  // Creo scribbles on the matrix that it is given; the caller's is read-only.
  Expected position = pointsTo(kPosition);
  position.output = dropped(ProMatrix{}).output;
  const ProAsmcompconstraint constraints[] = {p3, p4};
  const Form yes = orOnFailure(0).giving(1);
  checkRows({
      {CALL(take(ProAsmcompWrapper_Assemble(p1, p2, &kPosition))),
       ProAsmcompAssemble,
       {p1, p2, position, out(kComponent)},
       asLeftFrom(ProAsmcomp{})},
      {CALL(ProAsmcompWrapper_ConstrRemove(p1, 2)), ProAsmcompConstrRemove, {p1, 2}, kNothing},
      {CALL(ProAsmcompWrapper_ConstraintsSet(p1, p2, constraints, 2)),
       ProAsmcompConstraintsSet,
       {p2, p1, arrayOf<void*>({p3, p4})},
       kStatus},
      {CALL(ProAsmcompWrapper_ConstraintsSet(p1, p2, nullptr, 0)),
       ProAsmcompConstraintsSet,
       {p2, p1, arrayOf<void*>({})},
       kStatus},
      {CALL(ProAsmcompWrapper_FillFromMdl(p1, p2)), ProAsmcompFillFromMdl, {p1, p2}, kNothing},
      {CALL(ProAsmcompWrapper_IsBulkitem(p1)), ProAsmcompIsBulkitem, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsFlexible(p1)), ProAsmcompIsFlexible, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsFrozen(p1)), ProAsmcompIsFrozen, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsPackaged(p1)), ProAsmcompIsPackaged, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsPlaced(p1)), ProAsmcompIsPlaced, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsSubstitute(p1)), ProAsmcompIsSubstitute, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsUnderconstrained(p1)), ProAsmcompIsUnderconstrained, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_IsUnplaced(p1)), ProAsmcompIsUnplaced, {p1, out(5)}, yes},
      {CALL(ProAsmcompWrapper_MdlGet(p1)), ProAsmcompMdlGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(written<ProMatrix>(ProAsmcompWrapper_PositionGet, p1)),
       ProAsmcompPositionGet,
       {p1, out(kPosition)},
       orOnFailure(untouched<ProMatrix>(), ProMatrix{})},
      {CALL(ProAsmcompWrapper_PositionSet(p1, p2, &kPosition)), ProAsmcompPositionSet, {p2, p1, position}, kNothing},
      {CALL(ProAsmcompWrapper_Regenerate(p1, kTrue)), ProAsmcompRegenerate, {p1, 1}, kNothing},
      {CALL(ProAsmcompWrapper_SetPlaced(p1, -1)), ProAsmcompSetPlaced, {p1, 1}, kNothing},
      {CALL(ProAsmcompWrapper_TypeGet(p1, p2)), ProAsmcompTypeGet, {p1, p2, out(7)}, orOnFailure(0, -1)},
      {CALL(ProAsmcompWrapper_TypeSet(p1, p2, 7)), ProAsmcompTypeSet, {p1, p2, 7}, kNothing},
      {CALL(ProAsmcompWrapper_VisibilityGet(p1, p2)), ProAsmcompVisibilityGet, {p1, p2, out(5)}, yes},
      {CALL(ProAsmcomppathWrapper_IsConnector(p1)), ProAsmcompIsConnector, {p1, out(5)}, yes},
      {CALL(ProAsmcomppathWrapper_IsHarness(p1)), ProAsmcompIsHarness, {p1, out(5)}, yes},
  });
}

TEST_F(Components, EachConstraintExportReachesItsOperation) {
  const Form oneCallback = orOnFailure(callbacks({}), callbacks({{nullptr, 0}})).giving(callbacks({{p2, 7}}));
  checkRows({
      {CALL(ProAsmcompconstraintWrapper_Alloc()), ProAsmcompconstraintAlloc, {out(p1)}, asLeftFrom(nullptr)},
      {CALL(ProAsmcompconstraintWrapper_Free(p1)), ProAsmcompconstraintFree, {p1}, kNothing},
      {CALL(ProAsmcompconstraintWrapper_ArrayFree(p1)), ProAsmcompconstraintArrayFree, {p1}, kNothing},
      {CALL(ProAsmcompconstraintWrapper_TypeGet(p1)), ProAsmcompconstraintTypeGet, {p1, out(7)}, orOnFailure(-1)},
      {CALL(ProAsmcompconstraintWrapper_TypeSet(p1, 7)), ProAsmcompconstraintTypeSet, {p1, 7}, kNothing},
      {CALL(ProAsmcompconstraintWrapper_AsmreferenceGet(p1, noted), takeCallbacks()),
       ProAsmcompconstraintAsmreferenceGet,
       {p1, out(p2), out(7)},
       oneCallback},
      {CALL(ProAsmcompconstraintWrapper_CompreferenceGet(p1, noted), takeCallbacks()),
       ProAsmcompconstraintCompreferenceGet,
       {p1, out(p2), out(7)},
       oneCallback},
      {CALL(ProAsmcompconstraintWrapper_AsmreferenceSet(p1, p2, 7)),
       ProAsmcompconstraintAsmreferenceSet,
       {p1, p2, 7},
       kNothing},
      {CALL(ProAsmcompconstraintWrapper_ComreferenceSet(p1, p2, 7)),
       ProAsmcompconstraintCompreferenceSet,
       {p1, p2, 7},
       kNothing},
      {CALL(ProAsmcompconstraintWrapper_OffsetGet(p1)), ProAsmcompconstraintOffsetGet, {p1, out(2.5)}, asLeftFrom(0.0)},
      {CALL(ProAsmcompconstraintWrapper_OffsetSet(p1, 2.5)), ProAsmcompconstraintOffsetSet, {p1, 2.5}, kNothing},
      {CALL(ProAsmcompconstraintWrapper_AttributesGet(p1)),
       ProAsmcompconstraintAttributesGet,
       {p1, out(7)},
       asLeftFrom(0)},
      {CALL(ProAsmcompconstraintWrapper_AttributesSet(p1, 7)), ProAsmcompconstraintAttributesSet, {p1, 7}, kNothing},
  });
}

TEST_F(Components, APathHoldsUpTo25IdsAndIsNeverCut) {
  std::array<int32_t, 26> ids{12, 40};
  ids[24] = 99;
  ProAsmcomppath::IdTable full{12, 40};
  full[24] = 99;
  checkRows({
      {CALL(ProAsmcomppathWrapper_Init(p1, p2, ids.data(), 25)),
       ProAsmcomppathInit,
       {p1, pointsTo(full), 25, p2},
       kNothing},
      {CALL(ProAsmcomppathWrapper_Init(p1, p2, nullptr, 0)), ProAsmcomppathInit, {p1, pointsTo(-1), 0, p2}, kNothing},
  });
  ProAsmcomppathWrapper_Init(p1, p2, ids.data(), 26);
  ProAsmcomppathWrapper_Init(p1, p2, ids.data(), -1);
  EXPECT_EQ(takeCalls(), "");

  const ProAsmcomppath path{p1, {12, 40, 77}, 2};
  const ProAsmcomppath damaged{p1, {}, 30};
  EXPECT_EQ(ProAsmcomppathWrapper_Length(&path), 2);
  EXPECT_EQ(ProAsmcomppathWrapper_Item(&path, 1), 40);
  EXPECT_EQ(ProAsmcomppathWrapper_Item(&path, 2), -1);
  EXPECT_EQ(ProAsmcomppathWrapper_Item(&path, -1), -1);
  EXPECT_EQ(ProAsmcomppathWrapper_Item(&damaged, 25), -1);
  EXPECT_EQ(take(ProAsmcomppathWrapper_Alloc(), ProAsmcomppathWrapper_Free), Value(ProAsmcomppath{}));
}

TEST_F(Components, AnAssemblyItemStartsWithoutANameAndCopiesWholeNameBlocks) {
  ProAsmitem item{kComponent, {}, {p1, {12}, 1}};
  checkRows({{CALL(take(ProAsmitemWrapper_Alloc(&kComponent, p2), ProAsmitemWrapper_Free)),
              ProAsmcompAsmitemInit,
              {p8, 40, 3, nullptr, p2, out(item)},
              asLeftFrom(ProAsmitem{})}});

  const ProName name = nameBlock(u"TOP");
  ProAsmitemWrapper_SetName(&item, &name);
  EXPECT_EQ(Value(item.name), Value(name));
  EXPECT_EQ(Value(written<ProName>(ProAsmitemWrapper_GetName, &item)), Value(name));
}

TEST_F(Components, ConstraintsAreNeverWipedByANegativeCountOrAFailedAllocation) {
  const ProAsmcompconstraint constraint = p3;
  EXPECT_EQ(ProAsmcompWrapper_ConstraintsSet(p1, p2, &constraint, -1), -2);
  EXPECT_EQ(takeCalls(), "");
  checkFaults(
      [] {
        expect(ProAsmcompConstraintsSet, {p2, p1, arrayOf<void*>({p3})});
      },
      {{CALL(ProAsmcompWrapper_ConstraintsSet(p1, p2, &constraint, 1)), 0, kRefused}});
}

}  // namespace
}  // namespace hostlib::test
