// Reads one parameter of a cable, a connector or a spool, in the array that it was collected in.
//
// The values of a multiple parameter are an array of their own, which `ProArrayWrapper_Free` on the collected array
// does not reach. Free them first: `ProArrayWrapper_Free(ProCableparamWrapper_ValueGet(parameter))`.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Copies all 32 characters, however long the name is.
HOSTLIB_API void ProCableparamWrapper_GetName(const CableParameterRecord* parameter, ProName* name);

HOSTLIB_API Flag ProCableparamWrapper_IsMultiple(const CableParameterRecord* parameter);

/// The number of values: 1 unless the parameter is multiple; 0 on failure.
HOSTLIB_API int32_t ProCableparamWrapper_MultipleSize(const CableParameterRecord* parameter);

/// An address inside the record: the value of a one-value parameter, or the variable that holds the array of a multiple
/// one.
HOSTLIB_API ProParamvalue* ProCableparamWrapper_ValueGet(CableParameterRecord* parameter);

/// One value of a multiple parameter, likewise, and all 32 characters of its name. Null, and the name stays untouched,
/// for an index out of range or a one-value parameter.
HOSTLIB_API ProParamvalue* ProCableparamWrapper_ValueGetSpecific(const CableParameterRecord* parameter, int32_t index,
                                                                 ProName* name);

}  // namespace hostlib
