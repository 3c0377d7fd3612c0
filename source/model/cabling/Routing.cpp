/*
 * Routes one cable through two places in a fixed order. The caller fills the waypoints first;
 * `routeCable` then checks the harness, starts the routing and hands it to `passThrough`, which
 * does the actual routing. Each step runs only if those before it succeeded.
 */
#include "source/model/cabling/Routing.h"

namespace hostlib {
namespace {

constexpr int32_t kHighlightColor = 1;
constexpr int32_t kLocationAtConnector = 0;

Answer<ProCablelocationref> locate(const Waypoint& waypoint, const ProVector* offset) {
  return ask(nullptr, ProCablelocationrefAlloc, kLocationAtConnector, waypoint.selections(), PRO_B_FALSE, offset);
}

ProError passThrough(ProRouting routing, const Route& route, const ProVector* secondOffset) {
  const auto first = locate(route.first, &kNoOffset);
  if (failed(first.status)) return first.status;
  // Both references are made before any routing, so a bad second waypoint fails before the cable
  // has passed the first.
  const auto second = locate(route.second, secondOffset);
  if (failed(second.status)) return second.status;

  ProCablelocation location{};
  ProCablelocation secondLocation{};
  const ProError status = ProCableThruLocationRoute(routing, first.value, &location, &secondLocation);
  return failed(status) ? status : ProCableThruLocationRoute(routing, second.value, &location, &secondLocation);
}

}  // namespace

ProError Waypoint::add(const ProConnector* connector, const ProGeomitem& port) {
  // The selection is stored first, so it is still owned here if a later step fails; the array only
  // receives its handle.
  Selection& selection = owned_.emplace_back();
  ProError status = selection.receive(ProSelectionAlloc, connector, &port);
  if (succeeded(status)) status = ProSelectionHighlight(selection.get(), kHighlightColor);
  return succeeded(status) ? array_.append(selection.get()) : status;
}

ProError routeCable(ProAssembly assembly, ProHarness harness, const ProCable& cable, const Route& route,
                    const ProVector* secondOffset) {
  Array<ProCable> cables;
  ProError status = cables.allocate(0);
  if (succeeded(status)) status = checkModel(harness);
  if (succeeded(status)) status = cables.append(cable);
  if (failed(status)) return status;

  // Declared after `cables`, so on return the routing is ended before the array it was started
  // with is freed.
  Owner<ProRouting, ProCableRoutingEnd> routing;
  status = routing.receive(ProCableRoutingStart, assembly, cables.get());
  return failed(status) ? status : passThrough(routing.get(), route, secondOffset);
}

ProError checkModel(ProMdl model) {
  ProName name{};
  return ProMdlNameGet(model, name.data());
}

}  // namespace hostlib
