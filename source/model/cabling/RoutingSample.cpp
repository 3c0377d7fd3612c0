/*
 * Builds a complete cabling example from what the current assembly already contains. `PTC_Sample`
 * collects spools and harnesses and picks the first of each; `routeNewCable` creates the cable,
 * gathers connector ports into a `Route` and passes it on to `routeCable`. A failure at any step
 * skips the rest, but a cable already created is not removed.
 */
#include "source/model/cabling/RoutingSample.h"

#include "source/model/cabling/Routing.h"

namespace hostlib {

namespace {

constexpr ProName kCableName{u"Cable_Test"};

/// A connector without ports is passed over.
ProError selectFirstPort(Waypoint& waypoint, const ProConnector& connector) {
  Array<ProCsys> ports;
  if (const ProError status = ports.receive(ProConnectorEntryPortsGet, &connector); failed(status)) return status;
  // A failed lookup leaves null, which the check below then has to judge; the lookup's own status
  // is not kept.
  const ProMdl model = outputLeft(nullptr, ProAsmcomppathMdlGet, &connector);
  if (const ProError status = checkModel(model); failed(status)) return status;

  const ProCsys* const port = elementAt(ports.get(), 0);
  if (!port) return PRO_TK_NO_ERROR;
  const auto [status, item] = ask({}, ProCsysToGeomitem, model, *port);
  return failed(status) ? status : waypoint.add(&connector, item);
}

ProError selectPorts(Route& route, ProAssembly assembly) {
  Array<ProConnector> array;
  if (const ProError status = array.receive(ProAssemblyConnectorsGet, assembly); failed(status)) return status;
  auto [status, connectors] = elementsOf(array.get());
  for (std::size_t index = 0; succeeded(status) && index < connectors.size(); ++index) {
    // The first connector alone fills the first waypoint. With three connectors, index 0 goes to
    // `first`, and 1 and 2 both go to `second`; with one, `second` stays empty.
    status = selectFirstPort(index == 0 ? route.first : route.second, connectors[index]);
  }
  return status;
}

ProError routeNewCable(ProAssembly assembly, ProHarness harness, const ProSpool* spool) {
  Route route;
  ProCable cable{};
  // Both arrays are allocated before the cable is created, so a failed allocation leaves no cable
  // behind.
  ProError status = route.first.allocate();
  if (succeeded(status)) status = route.second.allocate();
  if (succeeded(status)) status = ProCableCreate(harness, spool, kCableName.data(), &cable);
  if (succeeded(status)) status = selectPorts(route, assembly);
  return succeeded(status) ? routeCable(assembly, harness, cable, route, nullptr) : status;
}

}  // namespace

ProError PTC_Sample() {
  ProAssembly assembly = nullptr;
  Array<ProSpool> spools;
  Array<ProHarness> harnesses;
  ProError status = ProMdlCurrentGet(&assembly);
  if (succeeded(status)) status = spools.receive(ProAssemblySpoolsCollect, assembly);
  if (succeeded(status)) status = harnesses.receive(ProAssemblyHarnessesCollect, assembly);
  if (failed(status)) return status;

  // Both answers point into their arrays, which must therefore live until the cable is routed. If
  // both are missing, the harness's status is reported.
  const auto harness = firstOf(harnesses);
  const auto spool = firstOf(spools);
  status = firstFailure(harness.status, spool.status);
  if (succeeded(status)) status = routeNewCable(assembly, *harness.value, spool.value);
  return succeeded(status) ? ProSolidRegenerate(assembly, kNoFlags) : status;
}

}  // namespace hostlib
