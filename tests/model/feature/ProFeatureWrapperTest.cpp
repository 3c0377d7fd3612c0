#include "source/model/feature/ProFeatureWrapper.h"
#include "source/model/feature/ProPatternWrapper.h"
#include "source/model/feature/ProSolidWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Features = LibraryTest;

const ProFeature kFeature{3, 40, p8};
const ProFeature kOther{5, 41, p7};

TEST_F(Features, EachExportReachesItsOperation) {
  const int32_t ids[] = {10, 12, 15};
  const Expected one = arrayOf<int32_t>({40});
  const Expected noOption = arrayOf<int32_t>({0});
  checkRows({
      {CALL(ProFeatureWrapper_Delete(&kFeature)), ProFeatureWithoptionsDelete, {p8, one, noOption, 0}, kNothing},
      {CALL(ProFeatureWrapper_DeleteMany(p1, ids, 3)),
       ProFeatureWithoptionsDelete,
       {p1, arrayOf<int32_t>({10, 12, 15}), arrayOf<int32_t>({0, 0, 0}), 0},
       kNothing},
      {CALL(ProFeatureWrapper_Suppress(&kFeature, 6)), ProFeatureWithoptionsSuppress, {p8, one, noOption, 6}, kStatus},
      {CALL(ProFeatureWrapper_Resume(&kFeature, 6)), ProFeatureWithoptionsResume, {p8, one, noOption, 6}, kStatus},
      {CALL(ProFeatureWrapper_ElemtreeExtract(p1)),
       ProFeatureElemtreeExtract,
       {p1, nullptr, 0, out(p2)},
       asLeftFrom(nullptr)},
      {CALL(ProFeatureWrapper_FreeExtractedElemtree(p1, p2)), ProFeatureElemtreeFree, {p1, p2}, kNothing},
      {CALL(ProFeatureWrapper_NumSectionsGet(p1)), ProFeatureNumSectionsGet, {p1, out(7)}, asLeftFrom(0)},
      {CALL(ProFeatureWrapper_SectionCopy(p1, 2, p2)), ProFeatureSectionCopy, {p1, 2, p2}, kNothing},
      {CALL(ProFeatureWrapper_FeattypeGet(p1)), ProFeatureTypeGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProFeatureWrapper_TypenameGet(p1, p2)), ProFeatureTypenameGet, {p1, p2}, kNothing},
      {CALL(ProFeatureWrapper_SubtypeGet(p1, p2)), ProFeatureSubtypeGet, {p1, p2}, kNothing},
      {CALL(ProFeatureWrapper_StatusGet(p1)), ProFeatureStatusGet, {p1, out(7)}, orOnFailure(-1)},
      {CALL(ProFeatureWrapper_StatusflagsGet(p1)), ProFeatureStatusflagsGet, {p1, out(7)}, orOnFailure(0)},
      {CALL(ProFeatureWrapper_GroupStatusGet(p1)), ProFeatureGroupStatusGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProFeatureWrapper_PatternStatusGet(p1)), ProFeaturePatternStatusGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProFeatureWrapper_IsEmbedded(p1)), ProFeatureIsEmbedded, {p1, out(1)}, orOnFailure(0)},
      {CALL(ProFeatureWrapper_IsIncomplete(p1)), ProFeatureIsIncomplete, {p1, out(1)}, orOnFailure(0)},
      {CALL(ProFeatureWrapper_IsReadonly(p1)), ProFeatureIsReadonly, {p1, out(1)}, orOnFailure(0)},
      {CALL(ProFeatureWrapper_ReadonlySet(p1)), ProFeatureReadonlySet, {p1}, kNothing},
      {CALL(ProFeatureWrapper_ReadonlyUnset(p1)), ProFeatureReadonlyUnset, {p1}, kNothing},
      {CALL(ProPatternWrapper_HeaderGet(p1, p2)), ProPatternHeaderGet, {p1, p2}, kNothing},
      {CALL(ProPatternWrapper_LeaderGet(p1, p2)), ProPatternLeaderGet, {p1, p2}, kNothing},
  });
  EXPECT_EQ(take(ProPatternWrapper_Alloc(), ProPattern_Free), Value(ProPattern{}));

  ProFeatureWrapper_DeleteMany(p1, ids, 0);
  ProFeatureWrapper_DeleteMany(p1, ids, -1);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(Features, CreationAndRedefinitionGoThroughASelectionOfTheModel) {
  const ProAsmcomppath path{p7, {12}, 1};
  const Expected model = viewed(std::pair(itemOf(ProMdl{p1}), path), [](const Value& selection) {
    return std::pair(itemOf(selection.as<ProSelection>()), simulator::pathOf(selection.as<ProSelection>()));
  });
  const Expected option = arrayOf<int32_t>({6});
  checkRows({{CALL(take(ProFeatureWrapper_WithoptionsCreate(p1, p2, 6, &path), ProFeatureWrapper_Free)),
              ProFeatureWithoptionsCreate,
              {model, p2, option, 0, out(kFeature), dropped(ProErrorlist{})},
              asLeftFrom(ProFeature{})}});

  expect(ProFeatureSolidGet, {p3, out(p1)});
  expect(ProMdlToModelitem, {p1, out(kOther)});
  expect(ProSelectionAsmcomppathGet, {kAnything, out(path)});
  expect(ProFeatureWithoptionsRedefine, {pointsTo(path), p3, p2, option, 0, dropped(ProErrorlist{})});
  ProFeatureWrapper_WithoptionsRedefine(p3, p2, 6);
  EXPECT_EQ(takeCalls(),
            "ProFeatureSolidGet ProMdlToModelitem ProSelectionAlloc ProSelectionAsmcomppathGet ProArrayAlloc "
            "ProFeatureWithoptionsRedefine ProArrayFree ProSelectionFree");
}

void offerFourChildren() {
  expectThen(ProFeatureChildrenGet, {p1, kAnything, out(4)}, [](const Arguments& arguments) {
    *arguments[1].as<int32_t**>() = newArray<int32_t>({1, 2, 3, 4});
  });
}

/// The result, then the caller's array.
std::vector<int32_t> children(int32_t capacity) {
  std::vector<int32_t> outcome(1 + std::max(capacity, 0));
  outcome[0] = ProFeatureWrapper_ChildrenGet(p1, outcome.data() + 1, capacity);
  return outcome;
}

TEST_F(Features, ChildrenAreCopiedAsFarAsThereIsRoom) {
  offerFourChildren();
  EXPECT_EQ(children(2), (std::vector{2, 1, 2}));
  EXPECT_EQ(children(5), (std::vector{4, 1, 2, 3, 4, 0}));
  EXPECT_EQ(children(0), std::vector{0});
  EXPECT_EQ(children(-1), std::vector{0});
}

TEST_F(Features, ItemVisitsHandOverOwnerTypeAndId) {
  const std::vector<const ProFeature*> items{&kFeature, &kOther};
  const std::string both = callbacks({{p8, 3, 40}, {p7, 5, 41}});

  expectVisit(ProSolidFeatVisit, {p1}, items);
  ProSolidWrapper_VisitFeatures(p1, noted);
  EXPECT_EQ(takeCallbacks(), both);

  expectVisit(ProFeatureGeomitemVisit, {p1, 5}, items);
  ProFeatureWrapper_GeomitemVisit(p1, 5, noted);
  EXPECT_EQ(takeCallbacks(), both);

  expectVisit(ProPatternMemberVisit, {p1}, items);
  ProPatternWrapper_MemberVisit(p1, noted);
  EXPECT_EQ(takeCallbacks(), both);
}

TEST_F(Features, TheContourVisitReachesEveryEdgeEvenPastAContourThatFails) {
  expectVisit<ProContour>(ProSurfaceContourVisit, {p1}, {p2, p3, p3});
  expectVisit<ProEdge>(ProContourEdgeVisit, {p1, p3}, {p4, p5});
  creo().failCall(2);
  ProFeatureWrapper_ContourVisit(p1, noted);
  EXPECT_EQ(takeCallbacks(), callbacks({{p4}, {p5}, {p4}, {p5}}));
}

TEST_F(Features, SurviveFaults) {
  const auto arrange = [] {
    offerFourChildren();
    expect(ProFeatureWithoptionsCreate, {kAnything, p2, kAnything, 0, out(kFeature), kAnything});
    expect(ProFeatureSolidGet, {p3, out(p1)});
    expect(ProFeatureWithoptionsRedefine, {kAnything, p3, p2, kAnything, 0, kAnything});
    expect(ProFeatureWithoptionsSuppress, {p8, kAnything, kAnything, 0});
    expect(ProFeatureWithoptionsDelete, {p8, kAnything, kAnything, 0});
    expect(ProFeatureGroupStatusGet, {p1, out(2)});
    expect(ProFeaturePatternGet, {p1, 2, p2});
  };
  checkFaults(arrange,
              {
                  {CALL(take(ProFeatureWrapper_WithoptionsCreate(p1, p2, 0, nullptr))),
                   kFeature,
                   ProFeature{},
                   {ignores(ProMdlToModelitem), ignores(ProSelectionAlloc)}},
                  {CALL(ProFeatureWrapper_WithoptionsRedefine(p3, p2, 0), reached(ProFeatureWithoptionsRedefine)),
                   true,
                   false,
                   {ignores(ProFeatureSolidGet), ignores(ProMdlToModelitem), ignores(ProSelectionAlloc),
                    ignores(ProSelectionAsmcomppathGet)}},
                  {CALL(ProFeatureWrapper_Suppress(&kFeature, 0)), 0, kRefused},
                  {CALL(ProFeatureWrapper_Delete(&kFeature), reached(ProFeatureWithoptionsDelete)), true, false},
                  {CALL(ProFeatureWrapper_PatternGet(p1, p2), reached(ProFeaturePatternGet)), true, false},
                  {CALL(children(1)), std::vector{1, 1}, std::vector{0, 0}},
              });
}

}  // namespace
}  // namespace hostlib::test
