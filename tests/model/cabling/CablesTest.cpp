/*
 * Checks that the exports for cables, segments, locations and routing reach the right toolkit call
 * and turn its answer into the right result. Most tests are tables whose rows pair an export call
 * with the toolkit function, the arguments it must receive and the form of the result. Where an
 * export needs several toolkit calls, their answers are scripted with `expect` before the export
 * runs. Beyond plain forwarding, the tests cover array indexes, the expression built from a
 * cable's name, and results under faults.
 */
#include <climits>

#include "source/model/cabling/ProCableSegmentsWrapper.h"
#include "source/model/cabling/ProCableWrapper.h"
#include "source/model/cabling/ProCablelocationsWrapper.h"
#include "source/model/cabling/ProRoutingWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Cables = LibraryTest;

// The fields are not zero, so a cable handed through can be told from the empty `ProCable{}`.
const ProCable kCable{96, 40, p8};

// A one-byte result in place of a 32-bit one would leave the caller three bytes of rubbish, and the other way round.
static_assert(sizeof ProCableWrapper_IsComplete(p1) == 1 && sizeof ProCableSegmentsWrapper_IsNew(p1, 0) == 1 &&
              sizeof ProCableSegmentsWrapper_IsInBundle(p1, 0, p2) == 1 &&
              sizeof ProCableSegmentsInfoWrapper_IsNew(p1, 0) == 1 &&
              sizeof ProCableSegmentsInfoWrapper_IsInBundle(p1, 0, p2) == 1);

// Completeness needs an answer of exactly 1. 0x101 has a low byte of 1 but must give 0, so the
// export may neither cut the answer to a byte nor test it for non-zero. The two logical-end
// exports share one toolkit call and differ in which of its two outputs they return.
TEST_F(Cables, EachExportReachesItsOperation) {
  // Calling with a 32-bit flag lets the test set bits above the low byte. The low byte decides,
  // and it is passed on as 0 or 1: 0xFE arrives as 1, 0x100 as 0.
  const auto allocReference = calledAs<void*(int32_t, void*, int32_t, void*)>(ProRoutingWrapper_CablelocationrefAlloc);
  checkRows({
      {CALL(ProCableWrapper_NameGet(p1, p2)), ProCableNameGet, {p1, p2}, kStatus},
      {CALL(ProCableWrapper_TypeGet(p1)), ProCableTypeGet, {p1, out(7)}, asLeftFrom(0)},
      {CALL(ProCableWrapper_ColorGet(p1, p2)), ProCableColorGet, {p1, p2}, kStatus},
      {CALL(ProCableWrapper_LengthGet(p1)), ProCableLengthGet, {p1, out(2.5)}, asLeftFrom(0.0)},
      {CALL(ProCableWrapper_IsComplete(p1)), ProCableIsComplete, {p1, out(1)}, asLeftFrom(0)},
      {CALL(ProCableWrapper_IsComplete(p1)), ProCableIsComplete, {p1, out(0x101)}, asLeftFrom(0).giving(0)},
      {CALL(ProCableWrapper_LogicalEnd1Get(p1, p2)),
       ProCableLogicalEndsGet,
       {p1, p2, out(p3), dropped(p4)},
       orOnFailure(nullptr)},
      {CALL(ProCableWrapper_LogicalEnd2Get(p1, p2)),
       ProCableLogicalEndsGet,
       {p1, p2, dropped(p3), out(p4)},
       orOnFailure(nullptr)},
      {CALL(ProCableWrapper_SegmentsGet(p1)), ProCableSegmentsGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProCableWrapper_SegmentInfosGet(p1)), ProCablesegmentInfosGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(take(ProHarnessWrapper_CableByNameGet(p1, p2))),
       ProCableByNameGet,
       {p1, p2, out(kCable)},
       orOnFailure(nullptr, ProCable{})},
      {CALL(ProRoutingWrapper_Start(p1, p2)), ProCableRoutingStart, {p1, p2, out(p3)}, orOnFailure(nullptr)},
      {CALL(allocReference(3, p1, 0xFE, p2)), ProCablelocationrefAlloc, {3, p1, 1, p2, out(p3)}, orOnFailure(nullptr)},
      {CALL(allocReference(3, p1, 0x100, nullptr)),
       ProCablelocationrefAlloc,
       {3, p1, 0, nullptr, out(p3)},
       orOnFailure(nullptr)},
      {CALL(ProRoutingWrapper_ThruLocationRoute(p1, p2)),
       ProCableThruLocationRoute,
       {p1, p2, dropped(kCable), dropped(kCable)},
       kStatus},
      {CALL(ProRoutingWrapper_End(p1)), ProCableRoutingEnd, {p1}, kStatus},
  });
}

// A location reaches the toolkit by address, `locations + 1`, while a segment is a handle and goes
// by value, `p2`. An answer of 2 to IsNew counts as 0, because 1 alone means yes.
TEST_F(Cables, IndexedExportsWorkOnTheirElementAndNeverOutsideTheArray) {
  const ProCablelocation* const locations = newArray<ProCablelocation>({{}, kCable});
  const ProCablesegment* const segments = newArray<ProCablesegment>({p1, p2});
  // The segment array seen under the info type, not a second allocation, so freeing `segments`
  // covers both.
  const auto* const infos = reinterpret_cast<const ProCablesegmentInfo*>(segments);
  checkRows({
      {CALL(ProCablelocationsWrapper_CablesGet(locations, 1)),
       ProCablelocationCablesGet,
       {locations + 1, out(p3)},
       orOnFailure(nullptr)},
      {CALL(ProCablelocationsWrapper_TypeGet(locations, 1)),
       ProCablelocationTypeGet,
       {locations + 1, out(7)},
       orOnFailure(0, -1)},
      {CALL(ProCablelocationsWrapper_PointGet(locations, 1, p3)),
       ProCablelocationPointGet,
       {locations + 1, p3, dropped(ProVector{})},
       kStatus},
      {CALL(ProCableSegmentsWrapper_IsInBundle(segments, 1, p3)),
       ProCablesegmentIsInBundle,
       {p2, out(1), p3},
       orOnFailure(0)},
      {CALL(ProCableSegmentsWrapper_IsNew(segments, 1)), ProCablesegmentIsNew, {p2, out(1)}, orOnFailure(0)},
      {CALL(ProCableSegmentsWrapper_IsNew(segments, 0)), ProCablesegmentIsNew, {p1, out(2)}, orOnFailure(0).giving(0)},
      {CALL(ProCableSegmentsInfoWrapper_IsInBundle(infos, 1, p3)),
       ProCablesegmentInfoIsInBundle,
       {p2, out(1), p3},
       orOnFailure(0)},
      {CALL(ProCableSegmentsInfoWrapper_IsNew(infos, 1)), ProCablesegmentInfoIsNew, {p2, out(1)}, orOnFailure(0)},
  });

  // The nearest indexes outside an array of two: one below the start and one equal to the size.
  // Exports that return a value or an array answer 0 or null, while PointGet returns a status and
  // gives -2.
  for (const int32_t index : {-1, 2}) {
    EXPECT_EQ(ProCablelocationsWrapper_CablesGet(locations, index), nullptr);
    EXPECT_EQ(ProCablelocationsWrapper_TypeGet(locations, index), 0);
    EXPECT_EQ(ProCablelocationsWrapper_PointGet(locations, index, p3), -2);
    EXPECT_EQ(ProCableSegmentsWrapper_IsInBundle(segments, index, p3), 0);
    EXPECT_EQ(ProCableSegmentsWrapper_PointsGet(segments, index), nullptr);
    EXPECT_EQ(ProCableSegmentsInfoWrapper_IsNew(infos, index), 0);
    EXPECT_EQ(ProCableSegmentsInfoWrapper_PointsGet(infos, index), nullptr);
  }
  freeArray(locations);
  freeArray(segments);
}

// Scripts the name of cable `p2`. The field starts zeroed, so a short name is terminated, while
// one of 32 characters fills it and leaves no terminator.
void nameCable(std::u16string_view name) {
  ProName field{};
  name.copy(field.data(), field.size());
  expect(ProCableNameGet, {p2, out(field)});
}

TEST_F(Cables, TheLengthBetweenLocationsIsAnExpressionThatTheNameCannotChange) {
  nameCable(u"W1");
  checkRows({{CALL(ProCableWrapper_BetweenLocationsLengthGet(p1, p2, 3, -1, p3)),
              ProMathExpressionEvaluate,
              {p1, text(u"cable_len(\"W1\",3,-1)"), out(2.5), p3},
              orOnFailure(-1.0, 0.0)}});

  // The longest expression the export has to build: 11 characters up to the opening quote, 32 of
  // name, and 26 for the closing quote, commas, bracket and two numbers of 11 characters each, 69
  // in all. The name has no terminator, so it must be read by the size of its block.
  const std::u16string longest(32, u'x');
  nameCable(longest);
  expect(ProMathExpressionEvaluate,
         {p1, text((u"cable_len(\"" + longest + u"\",-2147483648,-2147483648)").c_str()), out(2.5), p3});
  EXPECT_EQ(ProCableWrapper_BetweenLocationsLengthGet(p1, p2, INT_MIN, INT_MIN, p3), 2.5);

  // Empties the call log, so that the comparison at the end sees the calls of the next export
  // alone.
  takeCalls();
  // Pasted in unchecked, this name would close the quotes and give `cable_len("W",0,0)+f("",3,7)`,
  // a different formula. The export must answer -1.0 before the evaluator is called.
  nameCable(u"W\",0,0)+f(\"");
  EXPECT_EQ(ProCableWrapper_BetweenLocationsLengthGet(p1, p2, 3, 7, p3), -1.0);
  EXPECT_EQ(takeCalls(), "ProCableNameGet");
}

TEST_F(Cables, SurviveFaults) {
  const auto arrange = [] {
    // Fills the outputs after the points with new empty arrays, one for a segment and two for a
    // segment info. The exports return the points alone, so the caller never sees these arrays and
    // cannot free them.
    const auto otherArrays = [](const Arguments& arguments) {
      for (std::size_t index = 2; index < arguments.size(); ++index) *arguments[index].as<void**>() = newArray<int>({});
    };
    // `segment` and `info` below are plain local variables, not toolkit arrays, so their size has
    // to be scripted. A size of 1 admits index 0.
    expect(ProArraySizeGet, {kAnything, out(1)});
    expectThen(ProCablesegmentPointsGet, {p1, out(p3), kAnything}, otherArrays);
    expectThen(ProCablesegmentInfoPointsGet, {p1, out(p3), kAnything, kAnything}, otherArrays);
    nameCable(u"W1");
    expect(ProMathExpressionEvaluate, {p1, kAnything, out(2.5), p3});
    expect(ProCableByNameGet, {p1, p2, out(kCable)});
  };
  const ProCablesegment segment = p1;
  const ProCablesegmentInfo info = p1;
  checkFaults(arrange, {
                           {CALL(ProCableSegmentsWrapper_PointsGet(&segment, 0)), p3, nullptr},
                           {CALL(ProCableSegmentsInfoWrapper_PointsGet(&info, 0)), p3, nullptr},
                           {CALL(ProCableWrapper_BetweenLocationsLengthGet(p1, p2, 3, 7, p3)), 2.5, -1.0},
                           {CALL(take(ProHarnessWrapper_CableByNameGet(p1, p2))), kCable, nullptr},
                       });
}

}  // namespace
}  // namespace hostlib::test
