/*
 * Checks the entity exports against records built from literal sizes and byte offsets, so the
 * expected layout comes from the test and not from the library's own struct definitions. An
 * expected record is compared with the real one over its full length, which makes a stray write
 * beside the right field show up too. The later tests work on behaviour: which records have a
 * second point, when a text is accepted, and how point arrays are replaced. For those arrays a
 * PointFamily creates an entity, sets points, reads them back and frees the entity within one
 * call.
 */
#include <cstring>

#include "source/model/section/ProEntityWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Entities = LibraryTest;

/// A record as the caller knows it: so many bytes, with values at fixed offsets.
class Bytes {
 public:
  // Size has to be a multiple of 8, because size / 8 rounds down. The 64-bit words start at zero
  // and give the record the alignment its doubles need; the type then fills the first four bytes.
  Bytes(std::size_t size, int32_t type) : words_(size / 8) { put(0, type); }

  // The static type of the value decides how many bytes are written: Number{3} takes 4 as an
  // int32_t and 8 as a double, and u"abc" takes 8 with its terminator. Nothing checks the range,
  // so offset plus size must stay within the record.
  Bytes& put(std::size_t offset, const auto& value) {
    std::memcpy(reinterpret_cast<char*>(words_.data()) + offset, &value, sizeof value);
    return *this;
  }

  // Entity is deduced from the parameter, so one Bytes can be passed to exports of different
  // families. The pointer leads into words_ and is valid only as long as this object lives.
  template <typename Entity>
  operator Entity*() {
    return reinterpret_cast<Entity*>(words_.data());
  }

  Value content() const { return Value::ofBytes(words_.data(), words_.size() * 8); }

 private:
  std::vector<std::uint64_t> words_;
};

// Comparing the block's heap size together with its content catches a record that is too short or
// too long as well as one with stray values.
template <typename Entity>
void checkCreate(Entity* (*create)(), void (*free)(Entity*), int32_t type, std::size_t size) {
  Entity* const entity = create();
  EXPECT_EQ(Value::ofBytes(entity, heap::sizeOf(entity)), Bytes(size, type).content()) << type;
  EXPECT_EQ(Value(ProEntityWrapper_TypeGet(reinterpret_cast<Entity2DRecord*>(entity))), Value(type));
  free(entity);
  // A null pointer has to be accepted by the free function of each family.
  free(nullptr);
}

TEST_F(Entities, EachFamilyCreatesAZeroedRecordOfItsTypeAndSize) {
  // A point record is the type padded to 8 bytes plus two doubles, 8 + 16 = 24; a line has a
  // second point, 8 + 2 * 16 = 40.
  checkCreate(ProEntityPoint2DWrapper_Create, ProEntityPoint2DWrapper_Free, 1, 24);
  checkCreate(ProEntityLine2DWrapper_Create, ProEntityLine2DWrapper_Free, 2, 40);
  checkCreate(ProEntityCLine2DWrapper_Create, ProEntityCLine2DWrapper_Free, 3, 40);
  checkCreate(ProEntityArc2DWrapper_Create, ProEntityArc2DWrapper_Free, 4, 48);
  checkCreate(ProEntityCircle2DWrapper_Create, ProEntityCircle2DWrapper_Free, 5, 32);
  checkCreate(ProEntity2dCoordSysWrapper_Create, ProEntity2dCoordSysWrapper_Free, 6, 24);
  checkCreate(ProEntityPolyline2DWrapper_Create, ProEntityPolyline2DWrapper_Free, 7, 16);
  checkCreate(ProEntitySpline2DWrapper_Create, ProEntitySpline2DWrapper_Free, 8, 40);
  checkCreate(ProEntityText2DWrapper_Create, ProEntityText2DWrapper_Free, 9, 1064);
  checkCreate(ProEntityEllipse2DWrapper_Create, ProEntityEllipse2DWrapper_Free, 12, 40);
  checkCreate(ProEntityConic2DWrapper_Create, ProEntityConic2DWrapper_Free, 13, 64);
  // Creating and freeing these records must not reach the toolkit.
  EXPECT_EQ(takeCalls(), "");
}

// The two coordinates differ, so swapping x and y would be noticed.
constexpr ProPoint2d kPoint{1.5, -2};

// 64 bytes hold the furthest field tested below, a double at offset 56. Type 2 is one whose second
// point may be accessed, which SetPoint1 depends on.
Bytes line() { return {64, 2}; }

// The getter's signature selects the overload: this one takes getters that return a number, the
// next one those that write a point.
template <typename Entity, typename Number>
void checkField(Number (*get)(const Entity*), void (*set)(Entity*, Number), std::size_t offset) {
  Bytes record = line();
  set(record, 3);
  EXPECT_EQ(record.content(), line().put(offset, Number{3}).content()) << offset;
  EXPECT_EQ(get(record), 3) << offset;
}

/// For both forms of setter: with two doubles, and with their address.
template <typename Entity, typename... Point>
void checkField(void (*get)(const Entity*, ProPoint2d*), void (*set)(Entity*, Point...), std::size_t offset) {
  Bytes record = line();
  // Two trailing parameters mean the setter takes x and y; a single one means it takes the point's
  // address.
  if constexpr (sizeof...(Point) == 2) {
    set(record, kPoint.x, kPoint.y);
  } else {
    set(record, &kPoint);
  }
  EXPECT_EQ(record.content(), line().put(offset, kPoint).content()) << offset;
  EXPECT_EQ(Value(written<ProPoint2d>(get, record)), Value(kPoint)) << offset;
}

TEST_F(Entities, EachAccessorReachesItsOwnOffsetAndNoOther) {
  checkField(ProEntityPoint2DWrapper_GetPoint, ProEntityPoint2DWrapper_SetPoint, 8);
  checkField(ProEntityPoint2DWrapper_GetPoint0, ProEntityPoint2DWrapper_SetPoint0, 8);
  checkField(ProEntityPoint2DWrapper_GetPoint1, ProEntityPoint2DWrapper_SetPoint1, 24);
  checkField(ProEntityArc2DWrapper_GetCenter, ProEntityArc2DWrapper_SetCenter, 8);
  checkField(ProEntityArc2DWrapper_GetStartAngle, ProEntityArc2DWrapper_SetStartAngle, 24);
  checkField(ProEntityArc2DWrapper_GetEndAngle, ProEntityArc2DWrapper_SetEndAngle, 32);
  checkField(ProEntityArc2DWrapper_GetRadius, ProEntityArc2DWrapper_SetRadius, 40);
  checkField(ProEntityCircle2DWrapper_GetCenter, ProEntityCircle2DWrapper_SetCenter, 8);
  checkField(ProEntityCircle2DWrapper_GetRadius, ProEntityCircle2DWrapper_SetRadius, 24);
  checkField(ProEntity2dCoordSysWrapper_GetPoint, ProEntity2dCoordSysWrapper_SetPoint, 8);
  checkField(ProEntitySpline2DWrapper_GetTanType, ProEntitySpline2DWrapper_SetTanType, 4);
  checkField(ProEntitySpline2DWrapper_GetStartTangentAngle, ProEntitySpline2DWrapper_SetStartTangentAngle, 24);
  checkField(ProEntitySpline2DWrapper_GetEndTangentAngle, ProEntitySpline2DWrapper_SetEndTangentAngle, 32);
  checkField(ProEntityEllipse2DWrapper_GetOrigin, ProEntityEllipse2DWrapper_SetOrigin, 8);
  checkField(ProEntityEllipse2DWrapper_GetXRadius, ProEntityEllipse2DWrapper_SetXRadius, 24);
  checkField(ProEntityEllipse2DWrapper_GetYRadius, ProEntityEllipse2DWrapper_SetYRadius, 32);
  checkField(ProEntityConic2DWrapper_GetEnd0, ProEntityConic2DWrapper_SetEnd0, 8);
  checkField(ProEntityConic2DWrapper_GetEnd1, ProEntityConic2DWrapper_SetEnd1, 24);
  checkField(ProEntityConic2DWrapper_GetShoulder, ProEntityConic2DWrapper_SetShoulder, 40);
  checkField(ProEntityConic2DWrapper_GetParameter, ProEntityConic2DWrapper_SetParameter, 56);

  // Four different numbers, written by one put over bytes 8 to 39, reveal swapped corners as well
  // as swapped coordinates.
  const std::array<ProPoint2d, 2> corners{{{1, 2}, {3, 4}}};
  std::array<ProPoint2d, 2> copies{};
  Bytes text(1064, 9);
  ProEntityText2DWrapper_SetCorners(text, &corners[0], &corners[1]);
  ProEntityText2DWrapper_GetCorners(text, &copies[0], &copies[1]);
  EXPECT_EQ(text.content(), Bytes(1064, 9).put(8, corners).content());
  EXPECT_EQ(Value(copies), Value(corners));
}

TEST_F(Entities, TheSecondPointIsOutOfReachInShortRecords) {
  for (int32_t type = 0; type <= 15; ++type) {
    // The second point fills bytes 24 to 39, so types with records under 40 bytes must refuse it;
    // a circle, type 5, ends at 32. Types 0 and 15 are expected to be written like the long ones.
    const bool isShort = type == 1 || type == 5 || type == 6 || type == 7 || type == 10 || type == 11 || type == 14;
    // The buffer has 40 bytes whatever the type, so a write that should have been refused lands
    // inside it and is seen.
    Bytes record(40, type);
    ProEntityPoint2DWrapper_SetPoint1(record, &kPoint);
    EXPECT_EQ(record.content() == Bytes(40, type).content(), isShort) << type;
    EXPECT_EQ(Value(written<ProPoint2d>(ProEntityPoint2DWrapper_GetPoint1, record)),
              Value(isShort ? untouched<ProPoint2d>() : kPoint))
        << type;
  }
}

TEST_F(Entities, ATextIsCopiedOnlyWhereItReallyFits) {
  // The longest text that is accepted: 255 characters and a terminator.
  const std::u16string longest(255, u'a');
  Bytes record(1064, 9);
  ProEntityText2DWrapper_SetText(record, longest.c_str(), 255);
  // The next three calls must leave the stored text alone. Lengths 256 and -1 are out of range,
  // and the last call states 1 for a string that really has 256 characters, so the real length
  // counts too.
  ProEntityText2DWrapper_SetText(record, u"b", 256);
  ProEntityText2DWrapper_SetText(record, u"b", -1);
  ProEntityText2DWrapper_SetText(record, std::u16string(256, u'b').c_str(), 1);
  // In the shown text 0 is the terminator and # a place not written. A buffer of 256 just holds
  // the text; with 255 nothing is written, not even a shortened copy.
  EXPECT_EQ(filled(256, ProEntityText2DWrapper_GetText, record), std::string(255, 'a') + '0');
  EXPECT_EQ(filled(255, ProEntityText2DWrapper_GetText, record), std::string(255, '#'));

  Bytes other(1064, 9);
  // The stated length does not cut the text: with 0, all of abc and its terminator are still
  // stored at offset 40.
  ProEntityText2DWrapper_SetText(other, u"abc", 0);
  EXPECT_EQ(other.content(), Bytes(1064, 9).put(40, u"abc").content());
  EXPECT_EQ(filled(5, ProEntityText2DWrapper_GetText, other), "abc0#");
}

// Three values in each array, so no count above 3 may be given to a PointFamily.
constexpr double kXs[] = {1, 2, 3};
constexpr double kYs[] = {5, 6, 7};

/// Gives a new record points, once for each count, and tells how many it then has and what `get` writes for `asked`.
template <typename Entity>
struct PointFamily {
  Entity* (*create)();
  void (*free)(Entity*);
  int32_t (*count)(const Entity*);
  void (*get)(const Entity*, double*, double*, int32_t);
  void (*set)(Entity*, const double*, const double*, int32_t);

  std::string operator()(const std::vector<int32_t>& counts, int32_t asked) const {
    Entity* const entity = create();
    for (const int32_t number : counts) set(entity, kXs, kYs, number);
    // The buffers start at zero, so 0.0 in the outcome means that the getter wrote nothing there.
    std::vector<double> xs(asked), ys(asked);
    get(entity, xs.data(), ys.data(), asked);
    const Value outcome = Arguments{count(entity), xs, ys};
    free(entity);
    return outcome.shown();
  }
};

const PointFamily<PolylineEntity> polyline{ProEntityPolyline2DWrapper_Create, ProEntityPolyline2DWrapper_Free,
                                           ProEntityPolyline2DWrapper_GetNumPoints,
                                           ProEntityPolyline2DWrapper_GetPoints, ProEntityPolyline2DWrapper_SetPoints};
const PointFamily<SplineEntity> spline{ProEntitySpline2DWrapper_Create, ProEntitySpline2DWrapper_Free,
                                       ProEntitySpline2DWrapper_GetNumPoints, ProEntitySpline2DWrapper_GetPoints,
                                       ProEntitySpline2DWrapper_SetPoints};

TEST_F(Entities, NewPointsReplaceTheOldEvenAnEmptyArrayOfThem) {
  // The steps are 3 points, none, 2 points, and then -1, which is ignored and leaves the 2 in
  // place.
  EXPECT_EQ(polyline({3, 0, 2, -1}, 2), "[ 2 [ 1.0 2.0 ] [ 5.0 6.0 ] ]");
  EXPECT_EQ(spline({3, 0, 2, -1}, 2), "[ 2 [ 1.0 2.0 ] [ 5.0 6.0 ] ]");
  EXPECT_EQ(polyline({3, 0}, 0), "[ 0 [ ] [ ] ]");
  // Asking for a number of points other than the stored one, 1 of 3 here and 2 of 1 below, writes
  // nothing at all.
  EXPECT_EQ(polyline({3}, 1), "[ 3 [ 0.0 ] [ 0.0 ] ]");
  EXPECT_EQ(spline({1}, 2), "[ 1 [ 0.0 0.0 ] [ 0.0 0.0 ] ]");

  // If the new points cannot be stored, the old ones must stay: the change from 1 to 3 points
  // leaves a count of 1 with 1.0 and 5.0.
  creo().failCall(2);
  EXPECT_EQ(spline({1, 3}, 1), "[ 1 [ 1.0 ] [ 5.0 ] ]");
}

// When the first points cannot be stored, the entity stays usable and empty, with a count of 0.
TEST_F(Entities, SurviveFaults) {
  checkFaults({
      {CALL(polyline({1}, 1)), "[ 1 [ 1.0 ] [ 5.0 ] ]"s, "[ 0 [ 0.0 ] [ 0.0 ] ]"s},
      {CALL(spline({1}, 1)), "[ 1 [ 1.0 ] [ 5.0 ] ]"s, "[ 0 [ 0.0 ] [ 0.0 ] ]"s},
  });
}

}  // namespace
}  // namespace hostlib::test
