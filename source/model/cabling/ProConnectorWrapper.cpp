/*
 * Reads, changes, adds and deletes connector parameters, and lists entry ports. Creo takes a
 * connector's parameters back as a whole list, so setting and adding both collect the current
 * list, edit that local copy and hand it to `ProConnectorParamsSet`. Each step runs only if the
 * one before succeeded, so a failed edit never reaches the connector.
 */
#include "source/model/cabling/ProConnectorWrapper.h"

#include "source/model/cabling/CablingParameters.h"
#include "source/support/Text.h"

namespace hostlib {

namespace {

ProError collect(ParameterList& parameters, const ProConnector* connector) {
  const ProError status = parameters.collect(ProConnectorParamsCollect, connector);
  return failed(status) ? status : parameters.readSize();
}

// Stops at the first match: in a list A, B, B, the name B changes only the second record. A name
// that is not found is no error, and the list stays as it was.
ProError changeValue(std::span<CableParameterRecord> parameters, const char16_t* name, const ProParamvalue& value) {
  for (CableParameterRecord& parameter : parameters) {
    if (!isNamed(parameter.name, name)) continue;
    return parameter.isMultiple() ? PRO_TK_BAD_INPUTS : assignValue(parameter.value, value);
  }
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProCsys* ProConnectorWrapper_EntryPortsGet(const ProConnector* connector) {
  return outputOr(nullptr, ProConnectorEntryPortsGet, connector);
}

CableParameterRecord* ProConnectorWrapper_ParametersCollect(const ProConnector* connector) {
  return outputOr(nullptr, ProConnectorParamsCollect, connector);
}

ProError ProConnectorWrapper_WithAllParamsDesignate(const ProAsmcomppath* component, const char16_t* name,
                                                    ByteFlag withAllParameters) {
  return ProConnectorWithAllParamsDesignate(component, name, toBoolean(withAllParameters));
}

ProParamvalue* ProConnectorWrapper_ParameterGet(const ProConnector* connector, const char16_t* name) {
  return newValueRecord(parameterValue(ProConnectorParamGet, connector, name));
}

ProError ProConnectorWrapper_ParameterSet(const ProConnector* connector, const char16_t* name,
                                          const ProParamvalue* value) {
  ParameterList parameters;
  ProError status = collect(parameters, connector);
  if (succeeded(status)) status = changeValue(parameters.records(), name, *value);
  return succeeded(status) ? ProConnectorParamsSet(connector, parameters.array()) : status;
}

ProError ProConnectorWrapper_ParameterAdd(const ProConnector* connector, const ProName* name,
                                          const ProParamvalue* value) {
  ParameterList parameters;
  ProError status = collect(parameters, connector);
  // The list must grow before `back()` is taken, so that the new record is filled and not the last
  // existing one: 3 parameters become 4, and the fourth gets the name and value. There is no
  // search for a parameter that already has the name.
  if (succeeded(status)) status = parameters.grow();
  if (succeeded(status)) status = assignParameter(parameters.records().back(), *name, *value);
  return succeeded(status) ? ProConnectorParamsSet(connector, parameters.array()) : status;
}

ProError ProConnectorWrapper_ParameterDelete(const ProConnector* connector, const char16_t* name) {
  return ProConnectorParamDelete(connector, name);
}

}  // namespace hostlib
