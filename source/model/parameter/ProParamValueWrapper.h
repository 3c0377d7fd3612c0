// Parameter value records. None of these exports calls Creo. A setter changes the record's type along with its value.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new record of that type, which is not checked, with a value of zeros. Free it with `ProParamValueWrapper_Free`.
HOSTLIB_API ProParamvalue* ProParamValueWrapper_Create(ProParamvalueType type);

HOSTLIB_API void ProParamValueWrapper_Free(ProParamvalue* record);

/// -1 for null.
HOSTLIB_API ProParamvalueType ProParamValueWrapper_ValueTypeGet(const ProParamvalue* record);

/// 0 for a record of another type, or null.
HOSTLIB_API double ProParamValueWrapper_GetDouble(const ProParamvalue* record);
HOSTLIB_API int32_t ProParamValueWrapper_GetInt(const ProParamvalue* record);

/// The buffer needs room for 84 characters. It stays untouched for a record of another type.
HOSTLIB_API void ProParamValueWrapper_GetString(const ProParamvalue* record, char16_t* buffer);

HOSTLIB_API void ProParamValueWrapper_SetDouble(ProParamvalue* record, double value);
HOSTLIB_API void ProParamValueWrapper_SetInt(ProParamvalue* record, int32_t value);

/// A text of more than 83 characters leaves the record as it was.
HOSTLIB_API void ProParamValueWrapper_SetString(ProParamvalue* record, const char16_t* text);

}  // namespace hostlib
