/*
 * Exposes cable routing to callers as four thin calls that keep no state: the caller holds the
 * routing and the references between them. Starting and allocating report failure as null, so the
 * toolkit's status is not passed on.
 */
#include "source/model/cabling/ProRoutingWrapper.h"

#include "source/support/Results.h"

namespace hostlib {

ProRouting ProRoutingWrapper_Start(ProAssembly assembly, const ProCable* cables) {
  return outputOr(nullptr, ProCableRoutingStart, assembly, cables);
}

ProCablelocationref ProRoutingWrapper_CablelocationrefAlloc(int32_t type, const ProSelection* selections,
                                                            ByteFlag withAxis, const ProVector* offset) {
  return outputOr(nullptr, ProCablelocationrefAlloc, type, selections, toBoolean(withAxis), offset);
}

// Both locations are outputs that the toolkit requires; they are dropped here.
ProError ProRoutingWrapper_ThruLocationRoute(ProRouting routing, ProCablelocationref reference) {
  ProCablelocation location{};
  ProCablelocation secondLocation{};
  return ProCableThruLocationRoute(routing, reference, &location, &secondLocation);
}

ProError ProRoutingWrapper_End(ProRouting routing) { return ProCableRoutingEnd(routing); }

}  // namespace hostlib
