// Reads one parameter of a cable, a connector or a spool, in the array that it was collected in.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Copies all 32 characters, however long the name is.
HOSTLIB_API void ProCableparamWrapper_GetName(const CableParameterRecord* parameter, ProName* name);

HOSTLIB_API Flag ProCableparamWrapper_IsMultiple(const CableParameterRecord* parameter);

/// The number of values: 1 unless the parameter is multiple; 0 on failure.
HOSTLIB_API int32_t ProCableparamWrapper_MultipleSize(const CableParameterRecord* parameter);

/// The value of a one-value parameter: an address inside the record, not to be freed.
HOSTLIB_API ProParamvalue* ProCableparamWrapper_ValueGet(CableParameterRecord* parameter);

/// One value of a multiple parameter, likewise, and all 32 characters of its name. Null, and the name stays untouched,
/// for an index out of range or a one-value parameter.
HOSTLIB_API ProParamvalue* ProCableparamWrapper_ValueGetSpecific(const CableParameterRecord* parameter, int32_t index,
                                                                 ProName* name);

}  // namespace hostlib
