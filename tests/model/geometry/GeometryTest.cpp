#include "source/model/geometry/ProCurveWrapper.h"
#include "source/model/geometry/ProCurvedataWrapper.h"
#include "source/model/geometry/ProEdgeWrapper.h"
#include "source/model/geometry/ProGeomitemWrapper.h"
#include "source/model/geometry/ProSurfaceDataWrapper.h"
#include "source/model/geometry/ProSurfaceWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Geometry = LibraryTest;

const Expected kDroppedVector = dropped(ProVector{7, 8, 9});

TEST_F(Geometry, EachCurveAndEdgeExportReachesItsOperation) {
  ProCurvedata composite{.composite = {0, p1}};
  checkRows({
      {CALL(ProCurvedataWrapper_TypeGet(p1)), ProCurvedataTypeGet, {p1, out(2)}, orOnFailure(-1)},
      {CALL(ProCurvedataWrapper_PointdataGet(p1, p2)), ProPointdataGet, {p1, p2}, kNothing},
      {CALL(ProCurvedataWrapper_LinedataGet(p1, p2, p3)), ProLinedataGet, {p1, p2, p3}, kNothing},
      {CALL(ProCurvedataWrapper_ArcdataGet(p1, p2, p3, p4, p5, p6, p7)),
       ProArcdataGet,
       {p1, p2, p3, p4, p5, p6, p7},
       kNothing},
      {CALL(ProCurvedataWrapper_EllipsedataGet(p1, p2, p3, p4, p5, p6, p7, p8)),
       ProEllipsedataGet,
       {p1, p2, p3, p4, p5, p6, p7, p8},
       kNothing},
      {CALL(ProCurvedataWrapper_CompositeCurvedataNumGet(&composite)), ProArraySizeGet, {p1, out(7)}, orOnFailure(0)},
      {CALL(ProCurveWrapper_Init(p1, 7)), ProCurveInit, {p1, 7, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProCurveWrapper_IdGet(p1)), ProCurveIdGet, {p1, out(7)}, orOnFailure(-1, 0)},
      {CALL(ProCurveWrapper_TypeGet(p1)), ProCurveTypeGet, {p1, out(7)}, orOnFailure(-1)},
      {CALL(ProCurveWrapper_DataGet(p1)), ProCurveDataGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProCurveWrapper_ToNURBS(p1)), ProCurveToNURBS, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProCurveWrapper_LengthEval(p1)), ProCurveLengthEval, {p1, out(2.5)}, orOnFailure(-1.0, 0.0)},
      {CALL(ProCurveWrapper_ParamEval(p1, p2)), ProCurveParamEval, {p1, p2, out(0.5)}, orOnFailure(-1.0, 0.0)},
      {CALL(ProCurveWrapper_XyzdataEval(p1, 0.5, p2)),
       ProCurveXyzdataEval,
       {p1, 0.5, p2, kDroppedVector, kDroppedVector},
       kNothing},
      {CALL(ProEdgeWrapper_Init(p1, 7)), ProEdgeInit, {p1, 7, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProEdgeWrapper_IdGet(p1)), ProEdgeIdGet, {p1, out(7)}, orOnFailure(-1, 0)},
      {CALL(ProEdgeWrapper_TypeGet(p1)), ProEdgeTypeGet, {p1, out(7)}, orOnFailure(-1)},
      {CALL(ProEdgeWrapper_DataGet(p1)), ProEdgeDataGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProEdgeWrapper_ToNURBS(p1)), ProEdgeToNURBS, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProEdgeWrapper_NeighborsGet(p1, p2, p3, p4, p5)), ProEdgeNeighborsGet, {p1, p2, p3, p4, p5}, kStatus},
      {CALL(ProEdgeWrapper_XyzdataEval(p1, 0.5, p2, p3)),
       ProEdgeXyzdataEval,
       {p1, 0.5, p2, kDroppedVector, kDroppedVector, p3},
       kNothing},
  });
}

TEST_F(Geometry, EachSurfaceAndItemExportReachesItsOperation) {
  const ProFeature feature{3, 40, p8};
  const Form handle = orOnFailure(nullptr);
  checkRows({
      {CALL(ProSurfaceWrapper_Init(p1, 7)), ProSurfaceInit, {p1, 7, out(p2)}, handle},
      {CALL(ProSurfaceWrapper_IdGet(p1)), ProSurfaceIdGet, {p1, out(7)}, orOnFailure(-1, 0)},
      {CALL(ProSurfaceWrapper_TypeGet(p1)), ProSurfaceTypeGet, {p1, out(7)}, orOnFailure(-1)},
      {CALL(ProSurfaceWrapper_DataGet(p1)), ProSurfaceDataGet, {p1, out(p2)}, handle},
      {CALL(ProSurfacedataWrapper_SurfaceNormalGet(p1, p2)),
       ProSurfaceXyzdataEval,
       {p1, pointsTo(std::array{0.0, 0.0}), kDroppedVector, dropped(std::array<double, 6>{}),
        dropped(std::array<double, 9>{}), p2},
       kStatus},
      {CALL(ProSurfacedataWrapper_Free(p1)), ProSurfacedataFree, {p1}, kStatus},
      {CALL(ProSurfacedataWrapper_MemoryFree(p1)), ProSurfacedataMemoryFree, {p1}, kStatus},
      {CALL(take(ProGeomitemWrapper_FeatureGet(p1))),
       ProGeomitemFeatureGet,
       {p1, out(feature)},
       orOnFailure(nullptr, ProFeature{})},
      {CALL(ProGeomitemWrapper_ToAxis(p1)), ProGeomitemToAxis, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToCsys(p1)), ProGeomitemToCsys, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToCurve(p1)), ProGeomitemToCurve, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToEdge(p1)), ProGeomitemToEdge, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToPoint(p1)), ProGeomitemToPoint, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToQuilt(p1)), ProGeomitemToQuilt, {p1, out(p2)}, handle},
      {CALL(ProGeomitemWrapper_ToSurface(p1)), ProGeomitemToSurface, {p1, out(p2)}, handle},
      {CALL(ProGeomitemdataWrapper_GeomitemdataGet(p1)), ProGeomitemdataGet, {p1, out(p2)}, handle},
      {CALL(ProGeomitemdataWrapper_Free(p1)), ProGeomitemdataFree, {pointsTo(p1)}, kNothing},
      {CALL(ProGeomitemdataWrapper_IsInactive(p1)), ProGeomitemIsInactive, {p1, out(5)}, asLeftFrom(0)},
  });
}

TEST_F(Geometry, TheEmptyExportsTouchNothing) {
  ProCurveWrapper_Free(p1);
  ProEdgeWrapper_Free(p1);
  ProSurfaceWrapper_Free(p1);
  ProCurvedataWrapper_EmptyFree(p1);
  ProSurfacedataWrapper_EmptyFree(p1);
  ProCurvedataWrapper_SplinedataGet(p1);
  ProCurvedataWrapper_CompositeCurvedataComponent(p1, -1);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(Geometry, BSplineArraysAreCopiedOnlyForTheExactCount) {
  using Doubles = std::array<double, 6>;
  const double knots[] = {0, 0.25, 0.5, 1};
  const double weights[] = {2, 3};
  const ProVector points[] = {{1, 2, 3}, {4, 5, 6}};
  ProCurvedata data{.bspline = {0, 3, knots, weights, points, 4, 2}};
  const auto copied = [&]<typename T>(void (*get)(const ProCurvedata*, T*, int32_t), int32_t count) {
    Doubles doubles{};
    get(&data, reinterpret_cast<T*>(&doubles), count);
    return doubles;
  };
  EXPECT_EQ(ProCurvedataWrapper_BSplinedataDegreeGet(&data), 3);
  EXPECT_EQ(ProCurvedataWrapper_BSplinedataNumKnotsGet(&data), 4);
  EXPECT_EQ(ProCurvedataWrapper_SplinedataNumPointsGet(&data), 4);
  EXPECT_EQ(ProCurvedataWrapper_BSplinedataNumCPointsGet(&data), 2);
  EXPECT_EQ(ProCurvedataWrapper_BSplinedataNumWeightsGet(&data), 2);
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataKnotsGet, 4), (Doubles{0, 0.25, 0.5, 1}));
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataKnotsGet, 5), Doubles{});
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataWeightsGet, 2), (Doubles{2, 3}));
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataWeightsGet, 1), Doubles{});
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataControlPointsGet, 6), (Doubles{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataControlPointsGet, 2), Doubles{});

  data.bspline.weights = nullptr;
  EXPECT_EQ(ProCurvedataWrapper_BSplinedataNumWeightsGet(&data), 0);
  EXPECT_EQ(copied(ProCurvedataWrapper_BSplinedataWeightsGet, 2), Doubles{});
}

TEST_F(Geometry, RecordsAreReadInPlaceAndOnlyAPlaneGivesItsAxes) {
  ProFrame frame{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  const ProGeomitemdata record{25, {.csys = &frame}};
  EXPECT_EQ(ProGeomitemdataWrapper_TypeGet(&record), 25);
  EXPECT_EQ(Value(ProGeomitemdataWrapper_CurveDataGet(&record)), Value(&frame));
  EXPECT_EQ(Value(ProGeomitemdataWrapper_SurfaceDataGet(&record)), Value(&frame));
  EXPECT_EQ(Value(written<ProFrame>(ProGeomitemdataWrapper_CsysDataGet, &record)), Value(frame));

  ProSurfacedata data{34, {0, -5}, {10, 5}, {}, -1, frame};
  const auto plane = [&](ProFrame* axes) {
    ProSurfacedataWrapper_SurfaceShapePlaneGet(&data, &axes->x, &axes->y, &axes->z, &axes->origin);
  };
  EXPECT_EQ(ProSurfacedataWrapper_TypeGet(&data), 34);
  EXPECT_EQ(ProSurfacedataWrapper_SurfaceOrientGet(&data), -1);
  EXPECT_EQ(written<ProUvParam>(ProSurfacedataWrapper_UVMinGet, &data), (ProUvParam{0, -5}));
  EXPECT_EQ(written<ProUvParam>(ProSurfacedataWrapper_UVMaxGet, &data), (ProUvParam{10, 5}));
  EXPECT_EQ(Value(written<ProFrame>(plane)), Value(frame));

  data.type = 36;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Value(written<ProFrame>(plane)), Value(untouched<ProFrame>()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Assertion failed: data->type == PRO_SRF_PLANE, file ProSurfaceDataWrapper, line 70\n");
}

/// A record whose data is of that kind in the ledger, so that only the right free takes it.
ProGeomitemdata* newDataRecord(const char* kind) {
  auto* const record = static_cast<ProGeomitemdata*>(creo().ledger.issue("record", {}, sizeof(ProGeomitemdata)));
  record->data.curve = static_cast<ProCurvedata*>(creo().ledger.issue(kind));
  return record;
}

TEST_F(Geometry, SurviveFaults) {
  const auto arrange = [] {
    creo().on(ProCurveDataFree, [](ProCurvedata** data) { creo().ledger.takeBack(*data, "curve"); });
    creo().on(ProCurvedataFree, [](ProCurvedata* data) { creo().ledger.takeBack(data, "edge"); });
    creo().on(ProSurfacedataFree, [](ProSurfacedata* data) { creo().ledger.takeBack(data, "surface"); });
    creo().on(ProGeomitemdataFree, [](ProGeomitemdata** record) {
      EXPECT_EQ((*record)->data.curve, nullptr) << "The toolkit would free it again.";
      creo().ledger.takeBack(*record, "record");
    });
    expect(ProGeomitemToPoint, {p1, out(p2)});
    expect(ProPointCoordGet, {p2, p3});
  };
  checkFaults(arrange, {
                           {CALL(ProCurveWrapper_DataFree(newDataRecord("curve"))), {}, {}},
                           {CALL(ProEdgeWrapper_DataFree(newDataRecord("edge"))), {}, {}},
                           {CALL(ProSurfaceWrapper_DataFree(newDataRecord("surface"))), {}, {}},
                           {CALL(ProGeomitemWrapper_ToPointCoords(p1, p3)), 0, kRefused},
                       });
}

}  // namespace
}  // namespace hostlib::test
