// References: how an element tree names an item.
//
// The caller frees a reference. Our toolkit layer makes one exception, which has not been checked against Creo: a
// reference that is set on an element is freed with the tree.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new, empty reference; null if Creo gives none. Free it with `ProReferenceWrapper_Free`.
HOSTLIB_API ProReference ProReferenceWrapper_Alloc();

HOSTLIB_API ProError ProReferenceWrapper_Free(ProReference reference);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProReferenceWrapper_IdGet(ProReference reference);
HOSTLIB_API ProType ProReferenceWrapper_TypeGet(ProReference reference);

/// Null on failure.
HOSTLIB_API ProMdl ProReferenceWrapper_OwnerGet(ProReference reference);

/// A new selection; null if Creo gives none. Free it with `ProSelectionWrapper_Free`.
HOSTLIB_API ProSelection ProReferenceWrapper_ToSelection(ProReference reference);

}  // namespace hostlib
