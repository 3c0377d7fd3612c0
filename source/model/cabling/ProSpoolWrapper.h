// Spools and their parameters. A spool is named by its assembly and a name, of which all 32 characters are read.
//
// A position numbers the values of a spool from 0: one number for a one-value parameter, and one for each value of a
// multiple parameter. -1 is no position. Each of the three exports that take one counts in its own way, and the add-in
// relies on that.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The length of the harness's cables from this spool; 0.0 if Creo gives none.
HOSTLIB_API double ProSpoolWrapper_CablesLengthGet(ProAssembly assembly, const ProName* spoolName, ProHarness harness);

/// An array, or null on failure. `ProCableparamWrapper.h` tells how to read and free it.
HOSTLIB_API CableParameterRecord* ProSpoolWrapper_ParametersCollect(ProAssembly assembly, const ProName* spoolName);

/// The value of that name at that position inside a multiple parameter, or else the one-value parameter of that name.
/// A new record, or null when there is neither, or on failure. Free it with `ProParamValueWrapper_Free`.
HOSTLIB_API ProParamvalue* ProSpoolWrapper_ParameterGet(ProAssembly assembly, const ProName* spoolName,
                                                        const char16_t* name, int32_t position);

/// Changes the first value of that name and sets all parameters back, even when nothing matches. With a position, only
/// the value there is tried; but one-value parameters of other names pass their number on to the value after them.
/// -2, and nothing is set, when there is a match and the new value is not valid; -1 when Creo hands out no array.
HOSTLIB_API ProError ProSpoolWrapper_ParameterSet(ProAssembly assembly, const ProName* spoolName, const char16_t* name,
                                                  const ProParamvalue* value, int32_t position);

/// Without a position, adds a first parameter. With one, appends the value to the first multiple parameter that has a
/// value beyond it; -2 when there is none. It is also -2 for an invalid value, and -1 without an array.
/// Reads all 32 characters of the name. The add-in binds to this spelling.
HOSTLIB_API ProError ProSoolWrapper_ParameterAdd(ProAssembly assembly, const ProName* spoolName, const ProName* name,
                                                 const ProParamvalue* value, int32_t position);

HOSTLIB_API ProError ProSpoolWrapper_ParameterDelete(ProAssembly assembly, const ProName* spoolName,
                                                     const char16_t* name);

}  // namespace hostlib
