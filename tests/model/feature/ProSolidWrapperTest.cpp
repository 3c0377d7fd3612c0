#include "source/model/feature/ProSolidWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Solids = LibraryTest;

TEST_F(Solids, EachExportReachesItsOperation) {
  using Corners = std::array<ProVector, 2>;
  const auto outline = [] {
    Corners corners = untouched<Corners>();
    const Flag result = ProSolidWrapper_OutlineGet(p1, &corners[0], &corners[1]);
    return std::pair(result, corners);
  };
  const Corners box{{{1, 2, 3}, {4, 5, 6}}};
  checkRows({
      {CALL(ProSolidWrapper_MdlnameCreate(p1, 2)), ProSolidMdlnameCreate, {p1, 2, out(p2)}, asLeftFrom(nullptr)},
      {CALL(ProSolidWrapper_AccuracySet(p1, 2, 0.5)), ProSolidAccuracySet, {p1, 2, 0.5}, kNothing},
      {CALL(ProSolidWrapper_AccuracyTypeGet(p1)), ProSolidAccuracyGet, {p1, out(2), dropped(0.5)}, asLeftFrom(-1)},
      {CALL(ProSolidWrapper_AccuracyValueGet(p1)), ProSolidAccuracyGet, {p1, dropped(2), out(0.5)}, asLeftFrom(0.0)},
      {CALL(ProSolidWrapper_ToleranceGet(p1, 2, 3)), ProSolidToleranceGet, {p1, 2, 3, out(0.5)}, orOnFailure(0.0)},
      {CALL(ProSolidWrapper_ToleranceSet(p1, 2, 3, 0.5)), ProSolidToleranceSet, {p1, 2, 3, 0.5}, kNothing},
      {CALL(outline()),
       ProSolidOutlineGet,
       {p1, out(box)},
       orOnFailure(std::pair(0, untouched<Corners>()), std::pair(1, Corners{})).giving(std::pair(1, box))},
  });
}

TEST_F(Solids, FixedSequencesRunToTheirEndWhateverFails) {
  expect(ProSolidRegenerate, {p1, 512}, kRefused);
  expect(ProWindowRepaint, {-1}, kRefused);
  expect(ProTreetoolRefresh, {p1});
  ProSolidWrapper_RegenerateAllowConfirms(p1);
  ProSolidWrapper_Free(p1);
  ProPartWrapper_Free(p1);
  EXPECT_EQ(takeCalls(), "ProSolidRegenerate ProWindowRepaint ProTreetoolRefresh");

  creo().on(ProSolidToleranceSet, [](auto... arguments) {
    noted(arguments...);
    return kRefused;
  });
  ProSolidWrapper_ToleranceTest(p1);
  EXPECT_EQ(takeCallbacks(),
            callbacks({{p1, 0, 1, 0.0001}, {p1, 0, 2, 0.0001}, {p1, 0, 3, 0.0001}, {p1, 0, 4, 0.0001}}));
}

}  // namespace
}  // namespace hostlib::test
