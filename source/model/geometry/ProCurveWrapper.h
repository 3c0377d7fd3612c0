// Curves. Their handles belong to Creo.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Null on failure.
HOSTLIB_API ProCurve ProCurveWrapper_Init(ProSolid solid, int32_t id);

/// Does nothing; the handle stays valid.
HOSTLIB_API void ProCurveWrapper_Free(ProCurve curve);

/// -1 on failure.
HOSTLIB_API int32_t ProCurveWrapper_IdGet(ProCurve curve);
HOSTLIB_API int32_t ProCurveWrapper_TypeGet(ProCurve curve);
HOSTLIB_API double ProCurveWrapper_LengthEval(ProCurve curve);
HOSTLIB_API double ProCurveWrapper_ParamEval(ProCurve curve, const ProVector* point);

/// The point at that parameter.
HOSTLIB_API void ProCurveWrapper_XyzdataEval(ProCurve curve, double parameter, ProVector* point);

/// A new record, or null on failure. Free it, and the data in it, with `ProCurveWrapper_DataFree`.
HOSTLIB_API ProGeomitemdata* ProCurveWrapper_DataGet(ProCurve curve);

HOSTLIB_API void ProCurveWrapper_DataFree(ProGeomitemdata* record);

/// The curve as B-spline data, or null on failure. No export frees it.
HOSTLIB_API ProCurvedata* ProCurveWrapper_ToNURBS(ProCurve curve);

}  // namespace hostlib
