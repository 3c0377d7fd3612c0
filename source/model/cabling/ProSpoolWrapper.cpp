/*
 * Reads and changes the parameters of a spool. Nothing is kept between calls: each export builds
 * its `ProSpool` key anew from the assembly and the name. Setting and adding share one path:
 * collect all parameters into an array, change that array, and hand the whole of it back with
 * `ProSpoolParametersSet`, so a failure on the way sets nothing. Getting asks for the value
 * directly and turns to the array only for a position or a name that was not found.
 */
#include "source/model/cabling/ProSpoolWrapper.h"

#include "source/model/cabling/CablingParameters.h"
#include "source/support/Text.h"

namespace hostlib {

namespace {

constexpr int32_t kNoPosition = -1;

using Parameters = std::span<CableParameterRecord>;

// A successful call that yields no array becomes an error here, so callers may go on to the
// records without testing for null.
ProError collect(ParameterList& parameters, const ProSpool& spool) {
  if (const ProError status = parameters.collect(ProSpoolParametersCollect, &spool); failed(status)) return status;
  return parameters.array() ? parameters.readSize() : PRO_TK_GENERAL_ERROR;
}

/// Finds only values of multiple parameters. Null, with a status of 0, when there is no such value.
Answer<const ProParamvalue*> valueToGet(Parameters parameters, const char16_t* name, int32_t position) {
  // Counting starts below 0 because the number is raised before each comparison. With a one-value
  // parameter followed by a multiple one of two values, these get 0, 1 and 2. Position -1
  // therefore matches nothing here.
  int32_t number = -1;
  for (const CableParameterRecord& parameter : parameters) {
    if (!parameter.isMultiple()) {
      ++number;
      continue;
    }
    const auto [status, entries] = elementsOf(parameter.values);
    if (failed(status)) return {status, nullptr};
    for (const CableParameterValueEntry& entry : entries) {
      // Position and name must both match. A value of that name at another position is passed
      // over, and so is another name at this position.
      if (++number == position && isNamed(entry.name, name)) return {status, &entry.value};
    }
  }
  return {PRO_TK_NO_ERROR, nullptr};
}

/// A one-value parameter at the position that has another name does not use the number up.
ProParamvalue* valueToSet(Parameters parameters, const char16_t* name, int32_t position) {
  int32_t number = 0;
  // Without a position this holds for every value, so the name alone decides and the first match
  // wins.
  const auto atPosition = [&] { return position == kNoPosition || number == position; };
  for (CableParameterRecord& parameter : parameters) {
    if (parameter.isMultiple()) {
      for (CableParameterValueEntry& entry : elementsOf(parameter.values).value) {
        if (atPosition() && isNamed(entry.name, name)) return &entry.value;
        ++number;
      }
    } else if (!atPosition()) {
      ++number;
    } else if (isNamed(parameter.name, name)) {
      return &parameter.value;
    }
  }
  return nullptr;
}

/// The first multiple parameter with a value beyond the position.
CableParameterRecord* parameterToExtend(Parameters parameters, int32_t position) {
  // The number of the last value seen so far. After a one-value parameter and a multiple one of
  // two values it is 0, then 2: position 1 selects the multiple parameter, but position 2 does
  // not, since 2 is not beyond 2.
  std::ptrdiff_t lastNumber = -1;
  for (CableParameterRecord& parameter : parameters) {
    const std::ptrdiff_t count = parameter.isMultiple() ? std::ssize(elementsOf(parameter.values).value) : 1;
    lastNumber += count;
    if (parameter.isMultiple() && count > 0 && lastNumber > position) return &parameter;
  }
  return nullptr;
}

// The new parameter goes to the front, so the values already there move up by one position.
ProError addParameter(ParameterList& parameters, const ProName& name, const ProParamvalue& value) {
  CableParameterRecord parameter{};
  const ProError status = assignParameter(parameter, name, value);
  return failed(status) ? status : parameters.prepend(parameter);
}

ProError addValue(CableParameterRecord* parameter, const ProName& name, const ProParamvalue& value) {
  if (!parameter) return PRO_TK_BAD_INPUTS;
  CableParameterValueEntry entry{name, {}};
  int32_t count = 0;
  // The entry is completed before the array grows, so an invalid value leaves the array as it was.
  ProError status = assignValue(entry.value, value);
  if (succeeded(status)) status = ProArraySizeGet(parameter->values, &count);
  // Growing may move the array, so its variable is passed and `values` is read again below. The
  // old count is the index of the new element: with 2 entries the size becomes 3 and index 2 is
  // filled.
  if (succeeded(status)) status = ProArraySizeSet(arrayVariable(parameter->values), count + 1);
  if (succeeded(status)) parameter->values[count] = entry;
  return status;
}

// Ownership passes to the caller only once the value has been assigned.
ProParamvalue* newValueOrNull(const ProParamvalue& value) {
  Record<ProParamvalue> record = newRecord<ProParamvalue>();
  return succeeded(assignValue(*record, value)) ? record.release() : nullptr;
}

}  // namespace

double ProSpoolWrapper_CablesLengthGet(ProAssembly assembly, const ProName* spoolName, ProHarness harness) {
  const ProSpool spool{*spoolName, assembly};
  return outputLeft(0.0, ProSpoolCablesLengthGet, &spool, harness);
}

CableParameterRecord* ProSpoolWrapper_ParametersCollect(ProAssembly assembly, const ProName* spoolName) {
  const ProSpool spool{*spoolName, assembly};
  return outputOr(nullptr, ProSpoolParametersCollect, &spool);
}

ProParamvalue* ProSpoolWrapper_ParameterGet(ProAssembly assembly, const ProName* spoolName, const char16_t* name,
                                            int32_t position) {
  const ProSpool spool{*spoolName, assembly};
  const Answer<ProParamvalue> direct = parameterValue(ProSpoolParameterGet, &spool, name);
  // A position always leads to the array, even when the direct call succeeded, because a match
  // inside a multiple parameter takes precedence. Without such a match the direct answer decides.
  if (direct.status == PRO_TK_E_NOT_FOUND || position != kNoPosition) {
    ParameterList parameters;
    if (failed(collect(parameters, spool))) return nullptr;
    const auto [status, value] = valueToGet(parameters.records(), name, position);
    if (failed(status)) return nullptr;
    if (value) return newValueOrNull(*value);
  }
  return succeeded(direct.status) ? newValueOrNull(direct.value) : nullptr;
}

ProError ProSpoolWrapper_ParameterSet(ProAssembly assembly, const ProName* spoolName, const char16_t* name,
                                      const ProParamvalue* value, int32_t position) {
  const ProSpool spool{*spoolName, assembly};
  ParameterList parameters;
  ProError status = collect(parameters, spool);
  if (failed(status)) return status;
  // The target points into the collected array, so assigning to it changes what is set back below.
  if (ProParamvalue* const target = valueToSet(parameters.records(), name, position)) {
    status = assignValue(*target, *value);
  }
  return succeeded(status) ? ProSpoolParametersSet(&spool, parameters.array()) : status;
}

ProError ProSoolWrapper_ParameterAdd(ProAssembly assembly, const ProName* spoolName, const ProName* name,
                                     const ProParamvalue* value, int32_t position) {
  const ProSpool spool{*spoolName, assembly};
  ParameterList parameters;
  ProError status = collect(parameters, spool);
  if (failed(status)) return status;
  status = position == kNoPosition ? addParameter(parameters, *name, *value)
                                   : addValue(parameterToExtend(parameters.records(), position), *name, *value);
  return succeeded(status) ? ProSpoolParametersSet(&spool, parameters.array()) : status;
}

ProError ProSpoolWrapper_ParameterDelete(ProAssembly assembly, const ProName* spoolName, const char16_t* name) {
  const ProSpool spool{*spoolName, assembly};
  return ProSpoolParameterDelete(&spool, name);
}

}  // namespace hostlib
