// A fixed sample of cabling.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// In the current assembly, creates the cable "Cable_Test" in the first harness from the first spool, routes it from
/// the first port of the first connector to those of all others, and regenerates. The status is that of the first step
/// that fails; -4 when there is no harness or no spool. The ports stay highlighted.
HOSTLIB_API ProError PTC_Sample();

}  // namespace hostlib
