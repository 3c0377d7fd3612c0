// The constraints of a section.
#pragma once

#include <cstddef>

#include "source/model/section/ProSectionWrapper.h"
#include "source/support/Export.h"

namespace hostlib {

struct SectionConstraintRecord {
  int32_t type;
  int32_t status;
  int32_t referenceCount;
  int32_t* referenceIds;  ///< A toolkit array, like the next.
  int32_t* referenceSenses;
};
static_assert(sizeof(SectionConstraintRecord) == 32 && offsetof(SectionConstraintRecord, status) == 4 &&
              offsetof(SectionConstraintRecord, referenceCount) == 8 &&
              offsetof(SectionConstraintRecord, referenceIds) == 16 &&
              offsetof(SectionConstraintRecord, referenceSenses) == 24);

/// The id of a new constraint of that type; -1 on failure.
HOSTLIB_API int32_t ProSecConstrWrapper_CreateOne(const SectionBox* box, ProSelection reference, int32_t type);
HOSTLIB_API int32_t ProSecConstrWrapper_CreateTwo(const SectionBox* box, ProSelection first, ProSelection second,
                                                  int32_t type);

HOSTLIB_API void ProSecConstrWrapper_Delete(const SectionBox* box, int32_t constraint);
HOSTLIB_API void ProSecConstrWrapper_Deny(const SectionBox* box, int32_t constraint);

/// One constraint as a new record, or null on failure. Free it, and its arrays, with `ProSecConstrWrapper_Free`.
HOSTLIB_API SectionConstraintRecord* ProSecConstrWrapper_ConstraintsGet(const SectionBox* box, int32_t constraint);

HOSTLIB_API void ProSecConstrWrapper_Free(SectionConstraintRecord* record);
HOSTLIB_API int32_t ProSecConstrWrapper_TypeGet(const SectionConstraintRecord* record);
HOSTLIB_API int32_t ProSecConstrWrapper_StatusGet(const SectionConstraintRecord* record);
HOSTLIB_API int32_t ProSecConstrWrapper_NumRefsGet(const SectionConstraintRecord* record);

/// -1 for an index out of range.
HOSTLIB_API int32_t ProSecConstrWrapper_RefIdGet(const SectionConstraintRecord* record, int32_t index);
HOSTLIB_API int32_t ProSecConstrWrapper_RefSenseGet(const SectionConstraintRecord* record, int32_t index);

}  // namespace hostlib
