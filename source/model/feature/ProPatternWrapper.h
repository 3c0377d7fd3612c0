// Patterns of features.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// A new record for `ProFeatureWrapper_PatternGet` to fill. Free it with `ProPattern_Free`.
HOSTLIB_API ProPattern* ProPatternWrapper_Alloc();

HOSTLIB_API void ProPattern_Free(ProPattern* pattern);

/// These fill the caller's feature record.
HOSTLIB_API void ProPatternWrapper_HeaderGet(const ProPattern* pattern, ProFeature* header);
HOSTLIB_API void ProPatternWrapper_LeaderGet(const ProPattern* pattern, ProFeature* leader);

HOSTLIB_API void ProPatternWrapper_MemberVisit(const ProPattern* pattern, ItemVisitCallback callback);

}  // namespace hostlib
