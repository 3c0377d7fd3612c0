// Geometry items: model items that stand for a piece of geometry, and the records that hold their data.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The feature that made the item, as a new record; null on failure. Free it with `ProFeatureWrapper_Free`.
HOSTLIB_API ProFeature* ProGeomitemWrapper_FeatureGet(const ProGeomitem* item);

/// Creo's handle for the item; null on failure, which includes an item of another kind.
HOSTLIB_API ProAxis ProGeomitemWrapper_ToAxis(const ProGeomitem* item);
HOSTLIB_API ProCsys ProGeomitemWrapper_ToCsys(const ProGeomitem* item);
HOSTLIB_API ProCurve ProGeomitemWrapper_ToCurve(const ProGeomitem* item);
HOSTLIB_API ProEdge ProGeomitemWrapper_ToEdge(const ProGeomitem* item);
HOSTLIB_API ProPoint ProGeomitemWrapper_ToPoint(const ProGeomitem* item);
HOSTLIB_API ProQuilt ProGeomitemWrapper_ToQuilt(const ProGeomitem* item);
HOSTLIB_API ProSurface ProGeomitemWrapper_ToSurface(const ProGeomitem* item);

/// The coordinates of a datum point.
HOSTLIB_API ProError ProGeomitemWrapper_ToPointCoords(const ProGeomitem* item, ProVector* coordinates);

/// The answer as Creo wrote it; 0 if it gives none. It takes an item, not a data record.
HOSTLIB_API int32_t ProGeomitemdataWrapper_IsInactive(const ProGeomitem* item);

/// A new record, or null on failure. Free it, and the data in it, with `ProGeomitemdataWrapper_Free`.
HOSTLIB_API ProGeomitemdata* ProGeomitemdataWrapper_GeomitemdataGet(const ProGeomitem* item);

HOSTLIB_API void ProGeomitemdataWrapper_Free(ProGeomitemdata* record);

/// The item's type, which tells which of the next three applies; they do not check.
HOSTLIB_API ProType ProGeomitemdataWrapper_TypeGet(const ProGeomitemdata* record);
HOSTLIB_API ProCurvedata* ProGeomitemdataWrapper_CurveDataGet(const ProGeomitemdata* record);
HOSTLIB_API ProSurfacedata* ProGeomitemdataWrapper_SurfaceDataGet(const ProGeomitemdata* record);
HOSTLIB_API void ProGeomitemdataWrapper_CsysDataGet(const ProGeomitemdata* record, ProFrame* csys);

}  // namespace hostlib
