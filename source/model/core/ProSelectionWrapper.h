// Selections, and the selection buffer: what the user has selected just now.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new selection; null if Creo gives none. Free it with `ProSelectionWrapper_Free`. The path may be null.
HOSTLIB_API ProSelection ProSelectionWrapper_Alloc(const ProAsmcomppath* path, const ProModelitem* item);
HOSTLIB_API ProSelection ProSelectionWrapper_Copy(ProSelection selection);

HOSTLIB_API ProError ProSelectionWrapper_Free(ProSelection selection);

/// A new record, or null on failure. Free it with `ProModelitemWrapper_Free`.
HOSTLIB_API ProModelitem* ProSelectionWrapper_ModelitemGet(ProSelection selection);

/// A new record, or null on failure. Free it with `ProAsmcomppathWrapper_Free`.
HOSTLIB_API ProAsmcomppath* ProSelectionWrapper_AsmcomppathGet(ProSelection selection);

/// A new reference; null if Creo gives none. Free it with `ProReferenceWrapper_Free`, unless an element takes it.
HOSTLIB_API ProReference ProSelectionWrapper_ToReference(ProSelection selection);

/// 1 on success, 0 on failure.
HOSTLIB_API Flag ProSelectionWrapper_Highlight(ProSelection selection, int32_t color);
HOSTLIB_API Flag ProSelectionWrapper_Unhighlight(ProSelection selection);
HOSTLIB_API Flag ProSelectionWrapper_Display(ProSelection selection);
HOSTLIB_API Flag ProSelectionWrapper_Verify(ProSelection selection);
HOSTLIB_API Flag ProSelectionBufferWrapper_Add(ProSelection selection);
HOSTLIB_API Flag ProSelectionBufferWrapper_Remove(int32_t index);
HOSTLIB_API Flag ProSelectionBufferWrapper_Clear();

/// Fills `copies` with new selections and returns how many; free each with `ProSelectionWrapper_Free`.
/// Returns -1, and stores the number needed in `capacity`, when that is too small. Returns 0 for an empty buffer and on
/// failure, and there is then nothing to free.
HOSTLIB_API int32_t ProSelectionBufferWrapper_Get(ProSelection* copies, int32_t* capacity);

}  // namespace hostlib
