// Routing step by step: start, make a reference for each place to pass, route through each in turn, end.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Starts to route a toolkit array of cables; null on failure. End it with `ProRoutingWrapper_End`.
HOSTLIB_API ProRouting ProRoutingWrapper_Start(ProAssembly assembly, const ProCable* cables);

/// A place to pass, from a toolkit array of selections; null on failure. The offset may be null.
HOSTLIB_API ProCablelocationref ProRoutingWrapper_CablelocationrefAlloc(int32_t type, const ProSelection* selections,
                                                                        ByteFlag withAxis, const ProVector* offset);

HOSTLIB_API ProError ProRoutingWrapper_ThruLocationRoute(ProRouting routing, ProCablelocationref reference);
HOSTLIB_API ProError ProRoutingWrapper_End(ProRouting routing);

}  // namespace hostlib
