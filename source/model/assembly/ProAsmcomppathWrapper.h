// Component paths, and assembly items: an item of a component together with the path that leads to it.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new, empty path. Free it with `ProAsmcomppathWrapper_Free`.
HOSTLIB_API ProAsmcomppath* ProAsmcomppathWrapper_Alloc();

HOSTLIB_API void ProAsmcomppathWrapper_Free(ProAsmcomppath* path);

/// Fills the path from the ids of its components, top first. A negative count, or more than 25 ids, leaves it as it
/// was: a cut path would name another component.
HOSTLIB_API void ProAsmcomppathWrapper_Init(ProAssembly top, ProAsmcomppath* path, const int32_t* ids, int32_t count);

HOSTLIB_API int32_t ProAsmcomppathWrapper_Length(const ProAsmcomppath* path);

/// The id at that level; -1 outside the entries in use.
HOSTLIB_API int32_t ProAsmcomppathWrapper_Item(const ProAsmcomppath* path, int32_t index);

/// 0 on failure.
HOSTLIB_API Flag ProAsmcomppathWrapper_IsConnector(const ProAsmcomppath* path);
HOSTLIB_API Flag ProAsmcomppathWrapper_IsHarness(const ProAsmcomppath* path);

/// A new assembly item without a name; all zeros if Creo gives none. Free it with `ProAsmitemWrapper_Free`.
HOSTLIB_API ProAsmitem* ProAsmitemWrapper_Alloc(const ProModelitem* item, const ProAsmcomppath* path);

HOSTLIB_API void ProAsmitemWrapper_Free(ProAsmitem* item);

/// These copy all 32 characters, however long the name is.
HOSTLIB_API void ProAsmitemWrapper_GetName(const ProAsmitem* item, ProName* name);
HOSTLIB_API void ProAsmitemWrapper_SetName(ProAsmitem* item, const ProName* name);

}  // namespace hostlib
