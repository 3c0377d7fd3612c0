// The exact shape of a surface.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

HOSTLIB_API int32_t ProSurfacedataWrapper_TypeGet(const ProSurfacedata* data);
HOSTLIB_API int32_t ProSurfacedataWrapper_SurfaceOrientGet(const ProSurfacedata* data);

/// The two ends of the range of the parameters.
HOSTLIB_API void ProSurfacedataWrapper_UVMinGet(const ProSurfacedata* data, ProUvParam* minimum);
HOSTLIB_API void ProSurfacedataWrapper_UVMaxGet(const ProSurfacedata* data, ProUvParam* maximum);

/// The axes and the origin of a plane. Any other surface is reported on standard error, and the outputs stay untouched.
HOSTLIB_API void ProSurfacedataWrapper_SurfaceShapePlaneGet(const ProSurfacedata* data, ProVector* x, ProVector* y,
                                                            ProVector* z, ProVector* origin);

/// The normal at the parameters (0, 0). It takes a surface, not surface data.
HOSTLIB_API ProError ProSurfacedataWrapper_SurfaceNormalGet(ProSurface surface, ProVector* normal);

/// The first frees the data; the second, as our toolkit layer assumes, only what it points to. After the first, do not
/// free the `ProGeomitemdata` record that the data came in: that would free the data again.
HOSTLIB_API ProError ProSurfacedataWrapper_Free(ProSurfacedata* data);
HOSTLIB_API ProError ProSurfacedataWrapper_MemoryFree(ProSurfacedata* data);

/// Does nothing.
HOSTLIB_API void ProSurfacedataWrapper_EmptyFree(ProSurfacedata* data);

}  // namespace hostlib
