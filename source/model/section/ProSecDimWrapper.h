// The dimensions of a section.
#pragma once

#include "source/model/section/ProSectionWrapper.h"
#include "source/support/Export.h"

namespace hostlib {

/// The id of a new dimension between `count` entities; -1 on failure.
HOSTLIB_API int32_t ProSecDimWrapper_Create(const SectionBox* box, const int32_t* entities, const int32_t* senses,
                                            int32_t count, int32_t type, const ProPoint2d* location);

HOSTLIB_API void ProSecDimWrapper_Delete(const SectionBox* box, int32_t dimension);

/// Calls back for each dimension, and never on failure.
HOSTLIB_API void ProSecDimWrapper_IdsGet(const SectionBox* box, ElementIdCallback callback);

/// Calls back with each entity of the dimension and its sense, and never on failure.
HOSTLIB_API void ProSecDimWrapper_ReferencesGet(const SectionBox* box, int32_t dimension, ElementPairCallback callback);

/// -1 on failure.
HOSTLIB_API int32_t ProSecDimWrapper_TypeGet(const SectionBox* box, int32_t dimension);

/// 0 if Creo gives none.
HOSTLIB_API double ProSecDimWrapper_ValueGet(const SectionBox* box, int32_t dimension);
HOSTLIB_API Flag ProSecDimWrapper_IsLocked(const SectionBox* box, int32_t dimension);
HOSTLIB_API Flag ProSecDimWrapper_DiameterInquire(const SectionBox* box, int32_t dimension);

HOSTLIB_API void ProSecDimWrapper_LocationGet(const SectionBox* box, int32_t dimension, ProPoint2d* location);
HOSTLIB_API void ProSecDimWrapper_ValueSet(const SectionBox* box, int32_t dimension, double value);
HOSTLIB_API void ProSecDimWrapper_LockSet(const SectionBox* box, int32_t dimension, Flag locked);
HOSTLIB_API void ProSecDimWrapper_Strengthen(const SectionBox* box, int32_t dimension);
HOSTLIB_API void ProSecDimWrapper_DiameterSet(const SectionBox* box, int32_t dimension);
HOSTLIB_API void ProSecDimWrapper_DiameterClear(const SectionBox* box, int32_t dimension);

}  // namespace hostlib
