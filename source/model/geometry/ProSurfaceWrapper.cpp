/*
 * Forwards questions about a surface to Creo and folds a failed status into null or -1.
 */
#include "source/model/geometry/ProSurfaceWrapper.h"

#include "source/model/geometry/GeometryData.h"
#include "source/support/Results.h"

namespace hostlib {

ProSurface ProSurfaceWrapper_Init(ProSolid solid, int32_t id) { return outputOr(nullptr, ProSurfaceInit, solid, id); }

void ProSurfaceWrapper_Free(ProSurface /*surface*/) {}

int32_t ProSurfaceWrapper_IdGet(ProSurface surface) { return ask(0, ProSurfaceIdGet, surface).valueOr(-1); }

int32_t ProSurfaceWrapper_TypeGet(ProSurface surface) { return outputOr(-1, ProSurfaceTypeGet, surface); }

ProGeomitemdata* ProSurfaceWrapper_DataGet(ProSurface surface) { return outputOr(nullptr, ProSurfaceDataGet, surface); }

void ProSurfaceWrapper_DataFree(ProGeomitemdata* record) {
  // The surface data is freed while the record still points to it. The helper then clears that
  // pointer, so that releasing the record does not free the data again.
  ProSurfacedataFree(record->data.surface);
  freeEmptiedRecord(record);
}

}  // namespace hostlib
