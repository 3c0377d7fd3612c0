/*
 * Turns a geometry item into the handle or the data record behind it. The conversions ask Creo and
 * give null on failure, while the record accessors read fields directly. Read a record's type
 * before its data, because each accessor takes the member it is named for without a test.
 */
#include "source/model/geometry/ProGeomitemWrapper.h"

#include "source/support/Records.h"

namespace hostlib {

ProFeature* ProGeomitemWrapper_FeatureGet(const ProGeomitem* item) { return recordOrNull(ProGeomitemFeatureGet, item); }

ProAxis ProGeomitemWrapper_ToAxis(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToAxis, item); }

ProCsys ProGeomitemWrapper_ToCsys(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToCsys, item); }

ProCurve ProGeomitemWrapper_ToCurve(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToCurve, item); }

ProEdge ProGeomitemWrapper_ToEdge(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToEdge, item); }

ProPoint ProGeomitemWrapper_ToPoint(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToPoint, item); }

ProQuilt ProGeomitemWrapper_ToQuilt(const ProGeomitem* item) { return outputOr(nullptr, ProGeomitemToQuilt, item); }

ProSurface ProGeomitemWrapper_ToSurface(const ProGeomitem* item) {
  return outputOr(nullptr, ProGeomitemToSurface, item);
}

ProError ProGeomitemWrapper_ToPointCoords(const ProGeomitem* item, ProVector* coordinates) {
  // The item first becomes a point handle, and only a good handle is asked for its coordinates. If
  // the first step fails, its status is returned and the coordinates stay untouched.
  const auto [status, point] = ask(nullptr, ProGeomitemToPoint, item);
  return failed(status) ? status : ProPointCoordGet(point, coordinates);
}

int32_t ProGeomitemdataWrapper_IsInactive(const ProGeomitem* item) {
  // False is the start value, so an item about which Creo says nothing counts as active.
  return outputLeft(PRO_B_FALSE, ProGeomitemIsInactive, item);
}

ProGeomitemdata* ProGeomitemdataWrapper_GeomitemdataGet(const ProGeomitem* item) {
  return outputOr(nullptr, ProGeomitemdataGet, item);
}

// The toolkit wants the address of the pointer. That is the address of this function's own copy,
// so the caller's pointer keeps its old value and must not be used again.
void ProGeomitemdataWrapper_Free(ProGeomitemdata* record) { ProGeomitemdataFree(&record); }

ProType ProGeomitemdataWrapper_TypeGet(const ProGeomitemdata* record) { return record->type; }

// The pointer handed out still belongs to the record and ends with it, whereas the coordinate
// system below is copied out.
ProCurvedata* ProGeomitemdataWrapper_CurveDataGet(const ProGeomitemdata* record) { return record->data.curve; }

ProSurfacedata* ProGeomitemdataWrapper_SurfaceDataGet(const ProGeomitemdata* record) { return record->data.surface; }

void ProGeomitemdataWrapper_CsysDataGet(const ProGeomitemdata* record, ProFrame* csys) { *csys = *record->data.csys; }

}  // namespace hostlib
