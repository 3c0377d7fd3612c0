// The toolkit's functions on a parameter value record. They do not call Creo, and each answers -2 for null.
#pragma once

#include "toolkit/records/Parameter.h"

namespace toolkit {

/// Stores the type and the value that `value` points to. An unknown type, or a text of more than 83 characters, gives
/// -2 and leaves the record as it was.
ProError setParamValue(ProParamvalue* record, const void* value, ProParamvalueType type);

/// Copies the value out, a text with its terminator; -2 when the record holds another type.
ProError getParamValue(const ProParamvalue* record, ProParamvalueType type, void* value);

ProError getParamValueType(const ProParamvalue* record, ProParamvalueType* type);

}  // namespace toolkit
