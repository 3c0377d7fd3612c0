#include "source/model/appearance/SideAppearance.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using SideAppearance = LibraryTest;

ProTexturePlacement placement(double offset) {
  ProTexturePlacement record = untouched<ProTexturePlacement>();
  record.horizontalOffset = offset;
  return record;
}

const std::vector kPlacements{placement(1), placement(2)};

TEST_F(SideAppearance, EachExportReachesItsOperation) {
  const Expected none = arrayOf<ProTexturePlacement>({});
  checkRows({
      {CALL(ProMdlVisibleWrapper_SideAppearancepropsGet(p1, 1, p2)),
       ProMdlVisibleSideAppearancepropsGet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProMdlVisibleWrapper_SideAppearancepropsSet(p1, 1, p2)),
       ProMdlVisibleSideAppearancepropsSet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProMdlVisibleWrapper_SideTexturepropsGet(p1, 1, p2)),
       ProMdlVisibleSideTexturepropsGet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProMdlVisibleWrapper_SideTexturepropsSet(p1, 1, p2)),
       ProMdlVisibleSideTexturepropsSet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProMdlVisibleWrapper_SideTextureplacementpropsSet(p1, 1, nullptr, 0)),
       ProMdlVisibleSideTextureplacementpropsSet,
       {p1, 1, none},
       kStatus},
      {CALL(ProSurfaceWrapper_SideAppearancepropsGet(p1, 1, p2)),
       ProSurfaceSideAppearancepropsGet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProSurfaceWrapper_SideAppearancepropsSet(p1, 1, p2)),
       ProSurfaceSideAppearancepropsSet,
       {p1, 1, p2},
       kStatus},
      {CALL(ProSurfaceWrapper_SideTexturepropsGet(p1, 1, p2)), ProSurfaceSideTexturepropsGet, {p1, 1, p2}, kStatus},
      {CALL(ProSurfaceWrapper_SideTexturepropsSet(p1, 1, p2)), ProSurfaceSideTexturepropsSet, {p1, 1, p2}, kStatus},
      {CALL(ProSurfaceWrapper_SideTextureplacementpropsSet(p1, 1, nullptr, 0)),
       ProSurfaceSideTextureplacementpropsSet,
       {p1, 1, none},
       kStatus},
  });
  EXPECT_EQ(ProMdlVisibleWrapper_SideTextureplacementpropsSet(p1, 1, p2, -1), -2);
  EXPECT_EQ(ProSurfaceWrapper_SideTextureplacementpropsSet(p1, 1, p2, -1), -2);
  EXPECT_EQ(takeCalls(), "");
}

/// The status, the count and the caller's three records.
Arguments read(auto get, Fake target) {
  std::vector records(3, placement(9));
  int32_t count = -5;
  const ProError status = get(target, 1, records.data(), &count);
  return {status, count, records};
}

TEST_F(SideAppearance, SurviveFaults) {
  const auto arrange = [] {
    expectArray(ProMdlVisibleSideTextureplacementpropsGet, {p1, 1}, kPlacements);
    expectArray(ProSurfaceSideTextureplacementpropsGet, {p2, 1}, kPlacements);
    expect(ProMdlVisibleSideTextureplacementpropsSet, {p1, 1, arrayOf(kPlacements)});
    expect(ProSurfaceSideTextureplacementpropsSet, {p2, 1, arrayOf(kPlacements)});
  };
  const std::vector filled{placement(1), placement(2), placement(9)};
  const Value copied = Arguments{0, 2, filled};
  const Value leftAlone = Arguments{kRefused, -5, std::vector(3, placement(9))};
  const Step failedFree{ProArrayFree, Arguments{kRefused, 2, filled}};
  checkFaults(arrange,
              {
                  {CALL(read(ProMdlVisibleWrapper_SideTextureplacementGet, p1)), copied, leftAlone, {failedFree}},
                  {CALL(read(ProSurfaceWrapper_SideTextureplacementGet, p2)), copied, leftAlone, {failedFree}},
                  {CALL(ProMdlVisibleWrapper_SideTextureplacementpropsSet(p1, 1, kPlacements.data(), 2)), 0, kRefused},
                  {CALL(ProSurfaceWrapper_SideTextureplacementpropsSet(p2, 1, kPlacements.data(), 2)), 0, kRefused},
              });
}

}  // namespace
}  // namespace hostlib::test
