/*
 * Unpacks curve data into plain outputs, along two paths. Points, lines, arcs and ellipses go
 * through toolkit calls, which check the kind; B-splines, splines and composites are read straight
 * from the record, so the caller must ask for the type first. For the B-spline arrays the order is
 * count, then buffer, then copy.
 */
#include "source/model/geometry/ProCurvedataWrapper.h"

#include "source/support/Arrays.h"

namespace hostlib {

int32_t ProCurvedataWrapper_TypeGet(const ProCurvedata* data) { return outputOr(-1, ProCurvedataTypeGet, data); }

void ProCurvedataWrapper_EmptyFree(ProCurvedata* /*data*/) {}

void ProCurvedataWrapper_PointdataGet(const ProCurvedata* data, ProVector* position) {
  ProPointdataGet(data, position);
}

void ProCurvedataWrapper_LinedataGet(const ProCurvedata* data, ProVector* start, ProVector* end) {
  ProLinedataGet(data, start, end);
}

void ProCurvedataWrapper_ArcdataGet(const ProCurvedata* data, ProVector* firstAxis, ProVector* secondAxis,
                                    ProVector* center, double* startAngle, double* endAngle, double* radius) {
  ProArcdataGet(data, firstAxis, secondAxis, center, startAngle, endAngle, radius);
}

void ProCurvedataWrapper_EllipsedataGet(const ProCurvedata* data, ProVector* center, ProVector* majorAxis,
                                        ProVector* normal, double* majorLength, double* minorLength, double* startAngle,
                                        double* endAngle) {
  ProEllipsedataGet(data, center, majorAxis, normal, majorLength, minorLength, startAngle, endAngle);
}

int32_t ProCurvedataWrapper_BSplinedataDegreeGet(const ProCurvedata* data) { return data->bspline.degree; }

int32_t ProCurvedataWrapper_BSplinedataNumKnotsGet(const ProCurvedata* data) { return data->bspline.knotCount; }

int32_t ProCurvedataWrapper_BSplinedataNumCPointsGet(const ProCurvedata* data) {
  return data->bspline.controlPointCount;
}

int32_t ProCurvedataWrapper_BSplinedataNumWeightsGet(const ProCurvedata* data) {
  // The null test is what tells a curve without weights. The control point count alone would let
  // the copy below read from null.
  return data->bspline.weights ? data->bspline.controlPointCount : 0;
}

void ProCurvedataWrapper_BSplinedataKnotsGet(const ProCurvedata* data, double* knots, int32_t count) {
  // The count must match exactly, as it stands for the size of the caller's buffer: with 8 knots,
  // a count of 7 or 9 copies nothing.
  if (count == data->bspline.knotCount) std::copy_n(data->bspline.knots, count, knots);
}

void ProCurvedataWrapper_BSplinedataWeightsGet(const ProCurvedata* data, double* weights, int32_t count) {
  if (count == ProCurvedataWrapper_BSplinedataNumWeightsGet(data)) std::copy_n(data->bspline.weights, count, weights);
}

void ProCurvedataWrapper_BSplinedataControlPointsGet(const ProCurvedata* data, ProVector* points, int32_t count) {
  const ProBsplinedata& curve = data->bspline;
  // The count is in doubles, but the copy runs in whole points: 4 control points need a count of
  // 12 and move 4 vectors. The product is formed in 64 bits, since three times a large point count
  // could overflow 32.
  if (count == std::int64_t{3} * curve.controlPointCount) {
    std::copy_n(curve.controlPoints, curve.controlPointCount, points);
  }
}

int32_t ProCurvedataWrapper_SplinedataNumPointsGet(const ProCurvedata* data) { return data->spline.pointCount; }

int32_t ProCurvedataWrapper_CompositeCurvedataNumGet(const ProCurvedata* data) {
  // The components lie in a toolkit array, which is asked for its own size.
  return outputOr(0, ProArraySizeGet, data->composite.components);
}

void ProCurvedataWrapper_SplinedataGet(const ProCurvedata* /*data*/) {}

void ProCurvedataWrapper_CompositeCurvedataComponent(const ProCurvedata* /*data*/, int32_t /*index*/) {}

}  // namespace hostlib
