// Creo's configuration options and its version. Numbers are written with a decimal point, whatever the process's
// locale.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// 0 when the option cannot be read or does not start with a number.
HOSTLIB_API double GetAccuracyLowerBound();
HOSTLIB_API int32_t GetDefaultDecimalPlaces();

// These three refresh the display of the current model after a successful set.

/// Written with six decimals, or with more if six would make it zero. -2 when that takes more than 127 characters.
HOSTLIB_API ProError SetAccuracyLowerBound(double bound);

HOSTLIB_API ProError SetDefaultDecimalPlaces(int32_t places);

/// Raises the option to 7 if it is less, or cannot be read.
HOSTLIB_API ProError UpdateDefaultDecimalPlacesOption();

// Any option, and the version

/// -65, and the buffer stays untouched, when the value and its terminator do not fit.
HOSTLIB_API ProError GetParameterAsString(const char16_t* option, char16_t* buffer, int32_t length);

HOSTLIB_API ProError ProConfigOptionSet(const char16_t* option, const char16_t* value);

/// Creo's date code. -65, and the buffer stays untouched, unless `length` is more than its size in bytes.
HOSTLIB_API ProError GetVersionString(char16_t* buffer, int32_t length);

}  // namespace hostlib
