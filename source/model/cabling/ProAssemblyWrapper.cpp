/*
 * Wraps Creo's assembly-level cabling calls as exports: collecting harnesses, connectors,
 * locations and names, creating harnesses, spools, cables and bundles, and routing a cable between
 * two named ports. The name lists share `appendNames`, the two create-all exports share
 * `createAllLogical`, and routing goes through `routeByNames`, which fills a waypoint for each end
 * before it calls `routeCable`. Nothing is kept between calls; local `Array` objects hold the
 * arrays that a call needs only for itself.
 */
#include "source/model/cabling/ProAssemblyWrapper.h"

#include "source/model/cabling/Routing.h"
#include "source/support/Records.h"
#include "source/support/Text.h"

namespace hostlib {

namespace {

const ProName& nameOf(const ProName& name) { return name; }
const ProName& nameOf(const ProSpool& spool) { return spool.name; }

/// An owner for the array that the operation hands out.
template <typename Operation>
using ArrayFrom = Array<std::remove_pointer_t<OutputOf<Operation>>>;

// Serves operations that hand out names and those that hand out spools, since `nameOf` accepts
// both. The buffer is input as well as output: `room` starts behind the text already there and
// shrinks with each name, so several calls can build one list.
template <typename Operation>
int32_t appendNames(Operation operation, ProAssembly assembly, char16_t* buffer, int32_t length) {
  ArrayFrom<Operation> array;
  array.receive(operation, assembly);
  if (!array) return 0;
  const auto elements = elementsOf(array.get()).value;

  std::span<char16_t> room = counted(buffer, length);
  // The search for the end of the old text is bounded by the buffer's length. A buffer that is
  // already full leaves no room, and the first name is refused.
  room = room.subspan(toolkit::textWithin(buffer, room.size()).size());
  for (const auto& element : elements) {
    const std::u16string_view name = toolkit::textOf(nameOf(element));
    // A name needs its own characters, a colon and a terminator. With 4 left, a name of 2 passes
    // (3 < 4) and fills the room exactly; a name of 3 gives 4 >= 4 and ends the call.
    if (name.size() + 1 >= room.size()) return 0;
    room = room.subspan(name.copy(room.data(), name.size()));
    toolkit::copyTerminated({u":"}, room.data());
    // Steps over the colon but not over the terminator, which the next name overwrites.
    room = room.subspan(1);
  }
  return static_cast<int32_t>(elements.size());
}

/// Hands all names that `list` gives to `create`, after its other arguments, and counts what it made.
template <typename Create>
int32_t createAllLogical(auto list, Create create, ProAssembly assembly, auto... further) {
  // The presence of an array decides each step, not a status: without names `create` is not
  // called, `created` stays empty and the count is 0.
  Array<ProName> names;
  ArrayFrom<Create> created;
  names.receive(list, assembly);
  // `further` holds what goes between the assembly and the names: the harness for cables, nothing
  // for spools.
  if (names) created.receive(create, assembly, further..., names.get());
  return created ? outputOr(0, ProArraySizeGet, created.get()) : 0;
}

// Takes the first entry port with the name, in the order of the collected array; a later port of
// the same name is not reached. A port whose name cannot be read is passed over, but one that
// cannot be turned into a model item ends the search with false.
bool selectPortByName(Waypoint& waypoint, const ProConnector* connector, const char16_t* portName) {
  Array<ProCsys> ports;
  if (failed(ports.receive(ProConnectorEntryPortsGet, connector))) return false;
  const ProMdl model = outputLeft(nullptr, ProAsmcomppathMdlGet, connector);
  if (failed(waypoint.allocate())) return false;

  for (const ProCsys port : elementsOf(ports.get()).value) {
    const auto [status, item] = ask({}, ProCsysToGeomitem, model, port);
    if (failed(status)) return false;
    ProName name{};
    if (succeeded(ProModelitemNameGet(&item, name.data())) && isNamed(name, portName)) {
      return succeeded(waypoint.add(connector, item));
    }
  }
  return false;
}

bool routeByNames(ProAssembly assembly, const char16_t* cableName, const ProConnector* firstConnector,
                  const ProConnector* secondConnector, const char16_t* firstPort, const char16_t* secondPort) {
  Array<ProSpool> spools;  // Collected only to learn whether Creo takes this for a cabling assembly.
  Array<ProHarness> harnesses;
  if (failed(spools.receive(ProAssemblySpoolsCollect, assembly))) return false;
  if (failed(harnesses.receive(ProAssemblyHarnessesCollect, assembly))) return false;
  // Only the first harness is used, so an assembly without one ends here, before anything is
  // selected.
  const auto [status, harness] = firstOf(harnesses);
  if (failed(status)) return false;

  ProCable cable{};
  Route route;
  // The chain fixes the order: the cable is looked up first, then each port, and `routeCable` runs
  // only when both waypoints are filled. An unknown cable name therefore ends the call before a
  // port is selected.
  return succeeded(ProCableByNameGet(*harness, cableName, &cable)) &&
         selectPortByName(route.first, firstConnector, firstPort) &&
         selectPortByName(route.second, secondConnector, secondPort) &&
         succeeded(routeCable(assembly, *harness, cable, route, &kNoOffset));
}

}  // namespace

ProAssembly ProAssemblyWrapper_CurrentGet() {
  const ProMdl model = outputOr(nullptr, ProMdlCurrentGet);
  return model && outputLeft(0, ProMdlTypeGet, model) == kAssemblyModelType ? model : nullptr;
}

void ProAssemblyWrapper_Free(ProAssembly /*assembly*/) {}

ProHarness* ProAssemblyWrapper_HarnessesCollect(ProAssembly assembly) {
  return outputOr(nullptr, ProAssemblyHarnessesCollect, assembly);
}

ProConnector* ProAssemblyWrapper_ConnectorsGet(ProAssembly assembly) {
  return outputOr(nullptr, ProAssemblyConnectorsGet, assembly);
}

ProCablelocation* ProAssemblyWrapper_HarnessLocationsCollect(ProAssembly assembly, ProHarness harness) {
  return outputOr(nullptr, ProHarnessLocationsCollect, assembly, harness);
}

ProCablelocation* ProAssemblyWrapper_CableLocationsCollect(ProAssembly assembly, const ProCable* cable) {
  return outputOr(nullptr, ProCableLocationsCollect, assembly, cable);
}

ProCable* ProAssemblyWrapper_BundleCablesCollect(const ProBundle* bundle) {
  constexpr int32_t kEveryType = -1;
  return outputOr(nullptr, ProBundleCablesCollect, bundle, kEveryType);
}

ProHarness ProAssemblyWrapper_HarnessCreate(ProAssembly assembly, const char16_t* name) {
  return outputOr(nullptr, ProHarnessCreate, assembly, name);
}

ProError ProAssemblyWrapper_SpoolCreate(ProAssembly assembly, const char16_t* name, int32_t cableType,
                                        int32_t sheathType) {
  return ask({}, ProSpoolCreate, assembly, name, cableType, sheathType).status;
}

ProCable* ProAssemblyWrapper_CableCreate(ProMdl owner, const ProName* spoolName, const char16_t* name) {
  // The spool is described by its name and owning model without a look-up, so whether such a spool
  // exists is left to `ProCableCreate`.
  const ProSpool spool{*spoolName, owner};
  return recordAfterSuccess(ProCableCreate, owner, &spool, name);
}

ProBundle* ProAssemblyWrapper_BundleCreate(ProAssembly assembly, ProHarness harness, const ProName* spoolName,
                                           const char16_t* name, const ProCable* cables, ByteFlag flat) {
  const ProSpool spool{*spoolName, assembly};
  return recordAfterSuccess(ProBundleCreate, harness, &spool, name, cables, toBoolean(flat));
}

int32_t ProAssemblyWrapper_CablesFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length) {
  return appendNames(ProCablesFromLogicalGet, assembly, buffer, length);
}

int32_t ProAssemblyWrapper_ConnectorsFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length) {
  return appendNames(ProConnectorsFromLogicalGet, assembly, buffer, length);
}

int32_t ProAssemblyWrapper_SpoolsFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length) {
  return appendNames(ProSpoolsFromLogicalGet, assembly, buffer, length);
}

int32_t ProAssemblyWrapper_SpoolsCollect(ProAssembly assembly, char16_t* buffer, int32_t length) {
  return appendNames(ProAssemblySpoolsCollect, assembly, buffer, length);
}

ProError ProAssemblyWrapper_NeutralwirelistImport(ProAssembly assembly, const char16_t* file) {
  return ProCablingNeutralwirelistImport(assembly, file);
}

ProError ProAssemblyWrapper_CablesFromLogicalCreate(ProAssembly assembly, ProHarness harness, const ProName* name) {
  return callWithArray(name, 1, ProCablesFromLogicalCreate, assembly, harness);
}

ProCable* ProAssemblyWrapper_CableFromLogicalAllCreate(ProAssembly assembly, ProHarness harness, const ProName* name) {
  Array<ProName> names;
  Array<ProCable> cables;
  // If the name cannot be copied into an array, nothing is created and `cables` stays empty, which
  // leads to null below.
  if (succeeded(names.allocateCopy(name, 1))) {
    cables.receive(ProCablesFromLogicalAllCreate, assembly, harness, names.get());
  }
  const auto [status, cable] = firstOf(cables);
  // `cables` is local, so the caller gets a separate copy of the record and, through `release`,
  // its ownership.
  return succeeded(status) ? copyRecord(*cable).release() : nullptr;
}

int32_t ProAssemblyWrapper_CablesCreateAllLogical(ProAssembly assembly, ProHarness harness) {
  return createAllLogical(ProCablesFromLogicalGet, ProCablesFromLogicalAllCreate, assembly, harness);
}

int32_t ProAssemblyWrapper_SpoolsCreateAllLogical(ProAssembly assembly) {
  return createAllLogical(ProSpoolsFromLogicalGet, ProSpoolsFromLogicalCreate, assembly);
}

int32_t ProAssemblyWrapper_SpoolFromLogicalCreate(ProAssembly assembly, const char16_t* name, ProName* createdName) {
  ProName block{};
  // One of the 32 characters is for the terminator: a name of 31 fits, one of 32 does not. Zeroing
  // the block first gives the characters after the name a defined value.
  if (!toolkit::copyIfFits(toolkit::textWithin(name, kNameSize), block.data(), kNameSize)) return PRO_TK_BAD_INPUTS;
  Array<ProSpool> spools;
  const auto create = [&](const ProName* names) { return spools.receive(ProSpoolsFromLogicalCreate, assembly, names); };
  // Checked before the array, so that a failure is reported as its status and not as a count of 0.
  if (const ProError status = callWithArray(&block, 1, create); failed(status)) return status;
  if (!spools) return 0;

  const auto [status, created] = elementsOf(spools.get());
  if (failed(status)) return status;
  // `createdName` stays untouched when no spool was created.
  if (!created.empty()) *createdName = created.front().name;
  return static_cast<int32_t>(created.size());
}

ByteFlag ProAssemblyWrapper_RouteCablesThruCSYSWithoutUserSel(ProAssembly assembly, const char16_t* cableName,
                                                              const ProConnector* firstConnector,
                                                              const ProConnector* secondConnector,
                                                              const char16_t* firstPort, const char16_t* secondPort) {
  if (!routeByNames(assembly, cableName, firstConnector, secondConnector, firstPort, secondPort)) return false;
  ProSolidRegenerate(assembly, kNoFlags);
  return true;
}

}  // namespace hostlib
