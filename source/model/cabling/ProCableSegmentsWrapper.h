// One element of a toolkit array of cable segments, or of segment infos. An index out of range counts as a failure.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// 0 on failure. Only an answer of 1 is true. Creo also tells which bundle it is.
HOSTLIB_API ByteFlag ProCableSegmentsWrapper_IsInBundle(const ProCablesegment* segments, int32_t index,
                                                        ProBundle* bundle);
HOSTLIB_API ByteFlag ProCableSegmentsInfoWrapper_IsInBundle(const ProCablesegmentInfo* infos, int32_t index,
                                                            ProBundle* bundle);

/// 0 on failure. Only an answer of 1 is true.
HOSTLIB_API ByteFlag ProCableSegmentsWrapper_IsNew(const ProCablesegment* segments, int32_t index);
HOSTLIB_API ByteFlag ProCableSegmentsInfoWrapper_IsNew(const ProCablesegmentInfo* infos, int32_t index);

/// The points along the segment, or null on failure. Free the array with `ProArrayWrapper_Free`.
HOSTLIB_API ProVector* ProCableSegmentsWrapper_PointsGet(const ProCablesegment* segments, int32_t index);
HOSTLIB_API ProVector* ProCableSegmentsInfoWrapper_PointsGet(const ProCablesegmentInfo* infos, int32_t index);

}  // namespace hostlib
