// One location of a toolkit array of cable locations. An index out of range gives null, 0, or the status -2.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The cables that pass the location, or null on failure. Free the array with `ProArrayWrapper_Free`.
HOSTLIB_API ProCable* ProCablelocationsWrapper_CablesGet(const ProCablelocation* locations, int32_t index);

/// 0 on failure.
HOSTLIB_API int32_t ProCablelocationsWrapper_TypeGet(const ProCablelocation* locations, int32_t index);

HOSTLIB_API ProError ProCablelocationsWrapper_PointGet(const ProCablelocation* locations, int32_t index,
                                                       ProVector* point);

/// Releases before 7.0 do not know it: their builds return 0 at once and leave the diameter untouched.
HOSTLIB_API ProError ProCablelocationsWrapper_MaxDiameterGet(const ProCablelocation* locations, int32_t index,
                                                             double* diameter);

}  // namespace hostlib
