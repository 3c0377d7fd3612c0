// Edges. Their handles belong to Creo.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Null on failure.
HOSTLIB_API ProEdge ProEdgeWrapper_Init(ProSolid solid, int32_t id);

/// Does nothing; the handle stays valid.
HOSTLIB_API void ProEdgeWrapper_Free(ProEdge edge);

/// -1 on failure.
HOSTLIB_API int32_t ProEdgeWrapper_IdGet(ProEdge edge);
HOSTLIB_API int32_t ProEdgeWrapper_TypeGet(ProEdge edge);

/// The two surfaces that meet in the edge, and the next edge on each.
HOSTLIB_API ProError ProEdgeWrapper_NeighborsGet(ProEdge edge, ProEdge* firstEdge, ProEdge* secondEdge,
                                                 ProSurface* firstSurface, ProSurface* secondSurface);

/// The point and the direction at that parameter.
HOSTLIB_API void ProEdgeWrapper_XyzdataEval(ProEdge edge, double parameter, ProVector* point, ProVector* direction);

/// A new record, or null on failure. Free it, and the data in it, with `ProEdgeWrapper_DataFree`.
HOSTLIB_API ProGeomitemdata* ProEdgeWrapper_DataGet(ProEdge edge);

HOSTLIB_API void ProEdgeWrapper_DataFree(ProGeomitemdata* record);

/// The edge as B-spline data, or null on failure. No export frees it.
HOSTLIB_API ProCurvedata* ProEdgeWrapper_ToNURBS(ProEdge edge);

}  // namespace hostlib
