// Components of an assembly. Mind the order of component and path: it differs between the exports.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// Puts a model into an assembly. The new record is all zeros if Creo gives no component. Free it with
/// `ProModelitemWrapper_Free`.
HOSTLIB_API ProAsmcomp* ProAsmcompWrapper_Assemble(ProAssembly assembly, ProSolid model, const ProMatrix* position);

HOSTLIB_API void ProAsmcompWrapper_FillFromMdl(const ProAsmcomp* component, ProMdl model);
HOSTLIB_API void ProAsmcompWrapper_Regenerate(const ProAsmcomp* component, Flag updateSoft);
HOSTLIB_API void ProAsmcompWrapper_SetPlaced(const ProAsmcomp* component, Flag placed);

/// The model that the component stands for; null on failure.
HOSTLIB_API ProMdl ProAsmcompWrapper_MdlGet(const ProAsmcomp* component);

/// On failure the matrix stays untouched.
HOSTLIB_API void ProAsmcompWrapper_PositionGet(const ProAsmcomp* component, ProMatrix* position);

HOSTLIB_API void ProAsmcompWrapper_PositionSet(const ProAsmcomp* component, const ProAsmcomppath* path,
                                               const ProMatrix* position);

/// 0 on failure.
HOSTLIB_API int32_t ProAsmcompWrapper_TypeGet(const ProAsmcomp* component, ProAssembly owner);

HOSTLIB_API void ProAsmcompWrapper_TypeSet(const ProAsmcomp* component, ProAssembly owner, int32_t type);

/// 0 on failure.
HOSTLIB_API Flag ProAsmcompWrapper_IsBulkitem(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsFlexible(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsFrozen(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsPackaged(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsPlaced(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsSubstitute(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsUnderconstrained(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_IsUnplaced(const ProAsmcomp* component);
HOSTLIB_API Flag ProAsmcompWrapper_VisibilityGet(const ProAsmcomppath* path, const ProAsmcomp* component);

/// Calls back for each constraint, and never on failure. Free each with `ProAsmcompconstraintWrapper_Free`.
/// The builds for releases before 7.0 ignore the path.
HOSTLIB_API void ProAsmcompWrapper_ConstraintsGet(const ProAsmcomp* component, const ProAsmcomppath* path,
                                                  ElementCallback<ProAsmcompconstraint> callback);

/// Replaces all constraints of the component; the handles stay the caller's. -2 for a negative count.
HOSTLIB_API ProError ProAsmcompWrapper_ConstraintsSet(const ProAsmcomp* component, const ProAsmcomppath* path,
                                                      const ProAsmcompconstraint* constraints, int32_t count);

HOSTLIB_API void ProAsmcompWrapper_ConstrRemove(const ProAsmcomp* component, int32_t index);

}  // namespace hostlib
