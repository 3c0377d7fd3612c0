/*
 * Reads type, orientation, parameter range and plane axes straight from the surface data, and
 * passes the normal and the freeing on to Creo.
 */
#include "source/model/geometry/ProSurfaceDataWrapper.h"

#include <cstdio>

namespace hostlib {

int32_t ProSurfacedataWrapper_TypeGet(const ProSurfacedata* data) { return data->type; }

int32_t ProSurfacedataWrapper_SurfaceOrientGet(const ProSurfacedata* data) { return data->orientation; }

void ProSurfacedataWrapper_UVMinGet(const ProSurfacedata* data, ProUvParam* minimum) { *minimum = data->uvMin; }

void ProSurfacedataWrapper_UVMaxGet(const ProSurfacedata* data, ProUvParam* maximum) { *maximum = data->uvMax; }

void ProSurfacedataWrapper_SurfaceShapePlaneGet(const ProSurfacedata* data, ProVector* x, ProVector* y, ProVector* z,
                                                ProVector* origin) {
  // The plane fields have meaning only for a plane, so the test comes before the first output is
  // written, and the caller's old values survive a refusal.
  if (data->type != PRO_SRF_PLANE) {
    // A fixed text in the form of an assertion report. A real assertion would end the user's session.
    std::fputs("Assertion failed: data->type == PRO_SRF_PLANE, file ProSurfaceDataWrapper, line 70\n", stderr);
    return;
  }
  *x = data->plane.x;
  *y = data->plane.y;
  *z = data->plane.z;
  *origin = data->plane.origin;
}

ProError ProSurfacedataWrapper_SurfaceNormalGet(ProSurface surface, ProVector* normal) {
  // The parameters are fixed, so a curved surface gives the normal of one spot only; on a plane it
  // is the same everywhere. The point and the derivatives are just places for Creo to write to,
  // and are dropped.
  const ProUvParam parameters{0.0, 0.0};
  ProVector point{};
  ProFirstDerivatives firstDerivatives{};
  ProSecondDerivatives secondDerivatives{};
  return ProSurfaceXyzdataEval(surface, &parameters, &point, &firstDerivatives, &secondDerivatives, normal);
}

ProError ProSurfacedataWrapper_Free(ProSurfacedata* data) { return ProSurfacedataFree(data); }

ProError ProSurfacedataWrapper_MemoryFree(ProSurfacedata* data) { return ProSurfacedataMemoryFree(data); }

void ProSurfacedataWrapper_EmptyFree(ProSurfacedata* /*data*/) {}

}  // namespace hostlib
