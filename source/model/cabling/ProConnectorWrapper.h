// Connectors and their parameters. An array that an export returns is the caller's: free it with
// `ProArrayWrapper_Free`.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// An array, or null on failure.
HOSTLIB_API ProCsys* ProConnectorWrapper_EntryPortsGet(const ProConnector* connector);

/// An array, or null on failure. `ProCableparamWrapper.h` tells how to read and free it.
HOSTLIB_API CableParameterRecord* ProConnectorWrapper_ParametersCollect(const ProConnector* connector);

/// Makes a component a connector.
HOSTLIB_API ProError ProConnectorWrapper_WithAllParamsDesignate(const ProAsmcomppath* component, const char16_t* name,
                                                                ByteFlag withAllParameters);

/// A new record, all zeros for a multiple parameter; null on failure. Free it with `ProParamValueWrapper_Free`.
HOSTLIB_API ProParamvalue* ProConnectorWrapper_ParameterGet(const ProConnector* connector, const char16_t* name);

/// Changes the first parameter of that name and sets them all back, even when none has the name.
/// -2, and nothing is set, when that parameter is multiple or the value for it is not valid.
HOSTLIB_API ProError ProConnectorWrapper_ParameterSet(const ProConnector* connector, const char16_t* name,
                                                      const ProParamvalue* value);

/// Adds a last parameter. Reads all 32 characters of the name. -2, and nothing is set, for a value that is not valid.
HOSTLIB_API ProError ProConnectorWrapper_ParameterAdd(const ProConnector* connector, const ProName* name,
                                                      const ProParamvalue* value);

HOSTLIB_API ProError ProConnectorWrapper_ParameterDelete(const ProConnector* connector, const char16_t* name);

}  // namespace hostlib
