// Solids: parts and assemblies. Their handles belong to Creo.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// A new solid in the session; null if Creo gives none.
HOSTLIB_API ProSolid ProSolidWrapper_MdlnameCreate(const char16_t* name, ProMdlfileType type);

/// These do nothing; the handle stays valid.
HOSTLIB_API void ProSolidWrapper_Free(ProSolid solid);
HOSTLIB_API void ProPartWrapper_Free(ProPart part);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProSolidWrapper_AccuracyTypeGet(ProSolid solid);

/// 0.0 if Creo gives none.
HOSTLIB_API double ProSolidWrapper_AccuracyValueGet(ProSolid solid);

HOSTLIB_API void ProSolidWrapper_AccuracySet(ProSolid solid, int32_t type, double value);

/// The tolerance of dimensions with that many decimal places; 0.0 on failure.
HOSTLIB_API double ProSolidWrapper_ToleranceGet(ProSolid solid, int32_t type, int32_t decimals);

HOSTLIB_API void ProSolidWrapper_ToleranceSet(ProSolid solid, int32_t type, int32_t decimals, double value);

/// Sets the tolerances of type 0 for one to four decimal places to 0.0001.
HOSTLIB_API void ProSolidWrapper_ToleranceTest(ProSolid solid);

/// The two corners of the box around the solid, and 1; on failure 0, and the corners stay untouched.
HOSTLIB_API Flag ProSolidWrapper_OutlineGet(ProSolid solid, ProVector* minimum, ProVector* maximum);

/// Regenerates, letting Creo ask the user, then repaints the current window and refreshes the model tree.
HOSTLIB_API void ProSolidWrapper_RegenerateAllowConfirms(ProSolid solid);

HOSTLIB_API void ProSolidWrapper_VisitFeatures(ProSolid solid, ItemVisitCallback callback);

}  // namespace hostlib
