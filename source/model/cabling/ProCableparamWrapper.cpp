/*
 * Reads parameter records in place. The value pointers it returns lead into the collected arrays,
 * so they are valid only as long as those arrays are, and writing through them changes the record.
 */
#include "source/model/cabling/ProCableparamWrapper.h"

#include "source/support/Arrays.h"

namespace hostlib {

void ProCableparamWrapper_GetName(const CableParameterRecord* parameter, ProName* name) { *name = parameter->name; }

Flag ProCableparamWrapper_IsMultiple(const CableParameterRecord* parameter) { return parameter->isMultiple(); }

int32_t ProCableparamWrapper_MultipleSize(const CableParameterRecord* parameter) {
  return parameter->isMultiple() ? outputOr(0, ProArraySizeGet, parameter->values) : 1;
}

ProParamvalue* ProCableparamWrapper_ValueGet(CableParameterRecord* parameter) { return &parameter->value; }

ProParamvalue* ProCableparamWrapper_ValueGetSpecific(const CableParameterRecord* parameter, int32_t index,
                                                     ProName* name) {
  // `values` may be read as an array only after `isMultiple` has said so; a one-value parameter
  // has no such array.
  CableParameterValueEntry* const entry = parameter->isMultiple() ? elementAt(parameter->values, index) : nullptr;
  if (!entry) return nullptr;
  *name = entry->name;
  return &entry->value;
}

}  // namespace hostlib
