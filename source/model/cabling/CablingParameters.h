// What the parameter exports of cables, connectors and spools share.
#pragma once

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

/// Copies the type and the value; -2, and nothing is changed, when the source holds no valid value.
ProError assignValue(ProParamvalue& destination, const ProParamvalue& source);

/// Makes the record a one-value parameter.
ProError assignParameter(CableParameterRecord& parameter, const ProName& name, const ProParamvalue& value);

/// Frees the array of a multiple parameter.
void freeValues(const CableParameterRecord& parameter);

/// The value of the one parameter that the operation gets. A multiple parameter has none: its value is all zeros.
Answer<ProParamvalue> parameterValue(auto operation, auto... arguments) {
  const auto [status, parameter] = ask({}, operation, arguments...);
  if (failed(status)) return {status, {}};
  freeValues(parameter);
  return {status, parameter.isMultiple() ? ProParamvalue{} : parameter.value};
}

/// A new record with that value, all zeros if it is not valid; null for a failed get.
ProParamvalue* newValueRecord(const Answer<ProParamvalue>& answer);

/// Owns an array of parameters that is collected in order to be changed and set back, and the arrays inside it.
class ParameterList {
 public:
  ~ParameterList() { std::ranges::for_each(records(), freeValues); }

  ProError collect(auto operation, auto owner) { return array_.receive(operation, owner); }

  /// Until this has succeeded, the list seems empty.
  ProError readSize();

  ProError prepend(const CableParameterRecord& parameter);

  /// Grows the list by a record of zeros.
  ProError grow();

  const CableParameterRecord* array() const { return array_.get(); }
  std::span<CableParameterRecord> records() const { return counted(array_.get(), count_); }

 private:
  Array<CableParameterRecord> array_;
  int32_t count_ = 0;
};

}  // namespace hostlib
