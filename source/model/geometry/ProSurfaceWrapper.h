// Surfaces. Their handles belong to Creo. The exports for their appearance are in `SideAppearance.h`.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Null on failure.
HOSTLIB_API ProSurface ProSurfaceWrapper_Init(ProSolid solid, int32_t id);

/// Does nothing; the handle stays valid.
HOSTLIB_API void ProSurfaceWrapper_Free(ProSurface surface);

/// -1 on failure.
HOSTLIB_API int32_t ProSurfaceWrapper_IdGet(ProSurface surface);
HOSTLIB_API int32_t ProSurfaceWrapper_TypeGet(ProSurface surface);

/// A new record, or null on failure. Free it, and the data in it, with `ProSurfaceWrapper_DataFree`.
HOSTLIB_API ProGeomitemdata* ProSurfaceWrapper_DataGet(ProSurface surface);

HOSTLIB_API void ProSurfaceWrapper_DataFree(ProGeomitemdata* record);

}  // namespace hostlib
