/*
 * Copies parameter values and keeps a list of parameters that can grow before it is set back.
 * After collecting, `readSize` must succeed before `records` shows anything; `prepend` and `grow`
 * then keep `count_` in step with the array.
 */
#include "source/model/cabling/CablingParameters.h"

#include "toolkit/ParamValue.h"

namespace hostlib {

ProError assignValue(ProParamvalue& destination, const ProParamvalue& source) {
  return toolkit::setParamValue(&destination, &source.value, source.type);
}

ProError assignParameter(CableParameterRecord& parameter, const ProName& name, const ProParamvalue& value) {
  parameter.name = name;
  parameter.kind = CableParameterRecord::kOneValue;
  // Name and kind are already changed if this fails.
  return assignValue(parameter.value, value);
}

void freeValues(const CableParameterRecord& parameter) {
  if (parameter.isMultiple() && parameter.values) freeArray(parameter.values);
}

ProParamvalue* newValueRecord(const Answer<ProParamvalue>& answer) {
  if (failed(answer.status)) return nullptr;
  Record<ProParamvalue> record = newRecord<ProParamvalue>();
  assignValue(*record, answer.value);
  return record.release();
}

ProError ParameterList::readSize() {
  const auto size = ask(0, ProArraySizeGet, array_.get());
  count_ = size.valueOr(0);
  return size.status;
}

ProError ParameterList::prepend(const CableParameterRecord& parameter) {
  const ProError status = array_.insert(0, parameter);
  if (succeeded(status)) ++count_;
  return status;
}

ProError ParameterList::grow() {
  const ProError status = ProArraySizeSet(arrayVariable(*array_.variable()), count_ + 1);
  // With two records, index 2 is cleared and the count becomes 3. The destructor examines each
  // counted record, so none may hold leftover data.
  if (succeeded(status)) array_.get()[count_++] = {};
  return status;
}

}  // namespace hostlib
