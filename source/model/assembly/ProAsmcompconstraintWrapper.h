// Placement constraints. Each ties a reference in the assembly to a reference on the component.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// A new constraint; null if Creo gives none. Free it with `ProAsmcompconstraintWrapper_Free`.
HOSTLIB_API ProAsmcompconstraint ProAsmcompconstraintWrapper_Alloc();

HOSTLIB_API void ProAsmcompconstraintWrapper_Free(ProAsmcompconstraint constraint);

/// Takes the toolkit array itself, not the address of its variable.
HOSTLIB_API void ProAsmcompconstraintWrapper_ArrayFree(ProAsmcompconstraint* constraints);

/// -1 on failure.
HOSTLIB_API int32_t ProAsmcompconstraintWrapper_TypeGet(ProAsmcompconstraint constraint);

/// 0 if Creo gives none.
HOSTLIB_API double ProAsmcompconstraintWrapper_OffsetGet(ProAsmcompconstraint constraint);
HOSTLIB_API int32_t ProAsmcompconstraintWrapper_AttributesGet(ProAsmcompconstraint constraint);

HOSTLIB_API void ProAsmcompconstraintWrapper_TypeSet(ProAsmcompconstraint constraint, int32_t type);
HOSTLIB_API void ProAsmcompconstraintWrapper_OffsetSet(ProAsmcompconstraint constraint, double offset);
HOSTLIB_API void ProAsmcompconstraintWrapper_AttributesSet(ProAsmcompconstraint constraint, int32_t attributes);

/// These call back once, with the reference as Creo hands it out, and never on failure.
HOSTLIB_API void ProAsmcompconstraintWrapper_AsmreferenceGet(ProAsmcompconstraint constraint,
                                                             ReferenceCallback callback);
HOSTLIB_API void ProAsmcompconstraintWrapper_CompreferenceGet(ProAsmcompconstraint constraint,
                                                              ReferenceCallback callback);

HOSTLIB_API void ProAsmcompconstraintWrapper_AsmreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                                             int32_t orientation);

/// Sets the component's reference. The add-in binds to this spelling.
HOSTLIB_API void ProAsmcompconstraintWrapper_ComreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                                             int32_t orientation);

}  // namespace hostlib
