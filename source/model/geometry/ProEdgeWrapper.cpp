/*
 * Forwards questions about an edge to Creo, with failures folded into null or -1; only the
 * neighbours query returns Creo's own status.
 */
#include "source/model/geometry/ProEdgeWrapper.h"

#include "source/model/geometry/GeometryData.h"
#include "source/support/Results.h"

namespace hostlib {

ProEdge ProEdgeWrapper_Init(ProSolid solid, int32_t id) { return outputOr(nullptr, ProEdgeInit, solid, id); }

void ProEdgeWrapper_Free(ProEdge /*edge*/) {}

int32_t ProEdgeWrapper_IdGet(ProEdge edge) { return ask(0, ProEdgeIdGet, edge).valueOr(-1); }

int32_t ProEdgeWrapper_TypeGet(ProEdge edge) { return outputOr(-1, ProEdgeTypeGet, edge); }

ProError ProEdgeWrapper_NeighborsGet(ProEdge edge, ProEdge* firstEdge, ProEdge* secondEdge, ProSurface* firstSurface,
                                     ProSurface* secondSurface) {
  return ProEdgeNeighborsGet(edge, firstEdge, secondEdge, firstSurface, secondSurface);
}

void ProEdgeWrapper_XyzdataEval(ProEdge edge, double parameter, ProVector* point, ProVector* direction) {
  // Creo fills in the derivatives as well, and they are dropped here. The direction is a separate
  // output and goes back to the caller with the point.
  ProVector firstDerivative{};
  ProVector secondDerivative{};
  ProEdgeXyzdataEval(edge, parameter, point, &firstDerivative, &secondDerivative, direction);
}

ProGeomitemdata* ProEdgeWrapper_DataGet(ProEdge edge) { return outputOr(nullptr, ProEdgeDataGet, edge); }

void ProEdgeWrapper_DataFree(ProGeomitemdata* record) {
  // This call takes the pointer by value, so the record still holds it afterwards. The helper
  // clears it before releasing the record, or the data would be freed twice.
  ProCurvedataFree(record->data.curve);
  freeEmptiedRecord(record);
}

ProCurvedata* ProEdgeWrapper_ToNURBS(ProEdge edge) { return outputOr(nullptr, ProEdgeToNURBS, edge); }

}  // namespace hostlib
