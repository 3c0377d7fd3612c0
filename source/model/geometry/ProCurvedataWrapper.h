// The exact shape of a curve or an edge.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// 1 for a point, 2 a line, 3 an arc, 30 an ellipse, and so on; -1 on failure.
HOSTLIB_API int32_t ProCurvedataWrapper_TypeGet(const ProCurvedata* data);

/// Does nothing. Data that came in a `ProGeomitemdata` record is freed with that record.
HOSTLIB_API void ProCurvedataWrapper_EmptyFree(ProCurvedata* data);

/// Creo refuses data of another kind, and the outputs then stay untouched.
HOSTLIB_API void ProCurvedataWrapper_PointdataGet(const ProCurvedata* data, ProVector* position);
HOSTLIB_API void ProCurvedataWrapper_LinedataGet(const ProCurvedata* data, ProVector* start, ProVector* end);
HOSTLIB_API void ProCurvedataWrapper_ArcdataGet(const ProCurvedata* data, ProVector* firstAxis, ProVector* secondAxis,
                                                ProVector* center, double* startAngle, double* endAngle,
                                                double* radius);
HOSTLIB_API void ProCurvedataWrapper_EllipsedataGet(const ProCurvedata* data, ProVector* center, ProVector* majorAxis,
                                                    ProVector* normal, double* majorLength, double* minorLength,
                                                    double* startAngle, double* endAngle);

// The rest read the record without looking at its type: the data must be of the kind that the export names.

HOSTLIB_API int32_t ProCurvedataWrapper_BSplinedataDegreeGet(const ProCurvedata* data);
HOSTLIB_API int32_t ProCurvedataWrapper_BSplinedataNumKnotsGet(const ProCurvedata* data);
HOSTLIB_API int32_t ProCurvedataWrapper_BSplinedataNumCPointsGet(const ProCurvedata* data);

/// One for each control point, or 0 for a curve without weights.
HOSTLIB_API int32_t ProCurvedataWrapper_BSplinedataNumWeightsGet(const ProCurvedata* data);

/// These write nothing unless `count` is exactly the number of doubles there are: three for each control point.
HOSTLIB_API void ProCurvedataWrapper_BSplinedataKnotsGet(const ProCurvedata* data, double* knots, int32_t count);
HOSTLIB_API void ProCurvedataWrapper_BSplinedataWeightsGet(const ProCurvedata* data, double* weights, int32_t count);
HOSTLIB_API void ProCurvedataWrapper_BSplinedataControlPointsGet(const ProCurvedata* data, ProVector* points,
                                                                 int32_t count);

HOSTLIB_API int32_t ProCurvedataWrapper_SplinedataNumPointsGet(const ProCurvedata* data);

/// The number of components; 0 on failure.
HOSTLIB_API int32_t ProCurvedataWrapper_CompositeCurvedataNumGet(const ProCurvedata* data);

/// These two have no way to hand anything back, so they read nothing either. The add-in binds to their names.
HOSTLIB_API void ProCurvedataWrapper_SplinedataGet(const ProCurvedata* data);
HOSTLIB_API void ProCurvedataWrapper_CompositeCurvedataComponent(const ProCurvedata* data, int32_t index);

}  // namespace hostlib
