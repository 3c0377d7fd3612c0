/*
 * Runs cable routing through connector ports against a simulated Creo, whose operations are
 * scripted before each call. The fixture derives port ids from connector ids, so a port found in a
 * result can be traced back to its connector. Each location made for a routing goes into `passed`,
 * and each one routed is written as text into `route`, which the tests compare. Both the export
 * that routes between two named ports and the sample that routes across the whole assembly run on
 * this same setup.
 */
#include "source/model/cabling/ProAssemblyWrapper.h"
#include "source/model/cabling/RoutingSample.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

constexpr Fake kAssembly = p1, kHarness = p2;
const ProCable kCable{96, 40, kHarness};
const ProSpool kSpool{nameBlock(u"S1"), kAssembly};

// A path of depth 1 below the assembly; the scripts below read its single id from ids[0].
ProConnector connector(int32_t id) { return {kAssembly, {id}, 1}; }

/// Connector n has the ports 10n+1, 10n+2 and 10n+3, named "cs0", "CS0" and "CS0"; connector 9 has none.
class Routing : public LibraryTest {
 protected:
  void furnish() override {
    // A test may call furnish() again halfway, so what an earlier routing recorded has to go
    // first.
    route.clear();
    passed.clear();
    expect(ProMdlCurrentGet, {out(kAssembly)});
    expectArray<ProSpool>(ProAssemblySpoolsCollect, {kAssembly}, {kSpool, {}});
    expectArray<ProHarness>(ProAssemblyHarnessesCollect, {kAssembly}, {kHarness, p3});
    expectArray<ProConnector>(ProAssemblyConnectorsGet, {kAssembly},
                              {connector(1), connector(2), connector(9), connector(3)});
    expect(ProCableByNameGet, {kHarness, text(u"W1"), out(kCable)});
    expect(ProCableCreate, {kHarness, pointsTo(kSpool), pointsTo(ProName{u"Cable_Test"}), out(kCable)});
    expect(ProMdlNameGet, {kAnything, dropped(ProName{})});
    expect(ProSolidRegenerate, {kAssembly, 0});
    offerPorts();
    offerRouting();
  }

  static void offerPorts() {
    creo().on(ProConnectorEntryPortsGet, [](const ProConnector* path, ProCsys** ports) {
      // The port's id is kept in the handle's own bits: connector 2 hands out 21, 22 and 23.
      const std::uintptr_t first = path->ids[0] * 10 + 1;
      *ports = path->ids[0] == 9 ? newArray<ProCsys>({})
                                 : newArray<ProCsys>({Fake{first}, Fake{first + 1}, Fake{first + 2}});
    });
    creo().on(ProAsmcomppathMdlGet, [](const ProConnector* path, ProMdl* model) { *model = fake(100 + path->ids[0]); });
    // Dividing by ten leads back to the connector, so port 21 is accepted only in model 102. A
    // port looked up in the model of another connector is refused.
    creo().on(ProCsysToGeomitem, [](ProMdl model, ProCsys port, ProGeomitem* item) {
      const auto id = Value(port).as<int32_t>();
      *item = {25, id, model};
      return Value(model) == fake(100 + id / 10) ? PRO_TK_NO_ERROR : kRefused;
    });
    // Ids ending in 1 get the lower-case name and the other two share the upper-case one, so both
    // letter case and duplicates matter to a search.
    creo().on(ProModelitemNameGet, [](const ProGeomitem* item, char16_t* name) {
      toolkit::copyTerminated({item->id % 10 == 1 ? u"cs0" : u"CS0"}, name);
    });
    expect(ProSelectionHighlight, {kAnything, 1});
  }

  /// A routing is in the ledger until it is ended, and uses its arrays and selections up to that moment.
  void offerRouting() {
    expectThen(ProCableRoutingStart, {kAssembly, arrayOf<ProCable>({kCable}), kAnything},
               [](const Arguments& arguments) { *arguments[2].as<void**>() = creo().ledger.issue("routing"); });
    // The selections are kept as a pointer and not copied. The handle given back is the position
    // in `passed` counted from 1, so that the first reference is not null.
    creo().on(ProCablelocationrefAlloc, [this](int32_t type, const ProSelection* selections, ProBoolean withAxis,
                                               const ProVector* offset, ProCablelocationref* reference) {
      EXPECT_EQ(type, 0);
      EXPECT_EQ(withAxis, 0);
      passed.emplace_back(selections, offset ? Value(*offset) : Value(nullptr));
      *reference = Fake{passed.size()};
    });
    creo().on(ProCableThruLocationRoute, [this](ProRouting, ProCablelocationref reference, auto* first, auto* second) {
      // Takes off the 1 that was added when the reference was made; at() throws for a handle that
      // was never given out.
      const auto& [selections, offset] = passed.at(Value(reference).as<std::size_t>() - 1);
      route += portsIn(selections) + " offset " + offset.shown() + "; ";
      *first = *second = {};
    });
    creo().on(ProCableRoutingEnd, [this](ProRouting routing) {
      // The text is dropped here. The call is made to read every selection array once more while
      // the routing is being ended.
      for (const auto& [selections, offset] : passed) portsIn(selections);
      creo().ledger.takeBack(routing, "routing");
    });
  }

  static std::string portsIn(const ProSelection* selections) {
    std::vector<int32_t> ids;
    for (const ProSelection selection : contentsOf(selections)) {
      ids.push_back(itemOf(selection).id);
      // A selection must carry the path of the connector that owns its port: item 21 needs a path
      // whose first id is 2.
      EXPECT_EQ(simulator::pathOf(selection).ids[0], ids.back() / 10);
    }
    return Value(ids).shown();
  }

  static int32_t routeBetween(int32_t first, const char16_t* firstPort, int32_t second, const char16_t* secondPort) {
    const ProConnector from = connector(first), to = connector(second);
    const auto routed =
        ProAssemblyWrapper_RouteCablesThruCSYSWithoutUserSel(kAssembly, u"W1", &from, &to, firstPort, secondPort);
    // Callers receive a flag of one byte, and a wider return type stops the build here.
    static_assert(sizeof routed == 1);
    return routed;
  }

  std::string route;
  std::vector<std::pair<const ProSelection*, Value>> passed;
};

// On connector 1 the name "CS0" fits ports 12 and 13, and 12 is taken. On connector 2 "cs0" gives
// 21 and not 22, so the case of the letters counts.
TEST_F(Routing, ACablePassesTheFirstPortOfExactlyEachName) {
  EXPECT_EQ(routeBetween(1, u"CS0", 2, u"cs0"), 1);
  EXPECT_EQ(route, "[ 12 ] offset [ 0.0 0.0 0.0 ]; [ 21 ] offset [ 0.0 0.0 0.0 ]; ");
  const std::string calls = takeCalls();
  // Both location references exist before the first is routed, and the routing ends after the
  // second. Regeneration has to be the last call of all.
  EXPECT_NE(
      calls.find("ProArrayAlloc ProMdlNameGet ProArrayObjectAdd ProCableRoutingStart ProCablelocationrefAlloc "
                 "ProCablelocationrefAlloc ProCableThruLocationRoute ProCableThruLocationRoute ProCableRoutingEnd"),
      std::string::npos);
  EXPECT_TRUE(calls.ends_with("ProSolidRegenerate"));
}

TEST_F(Routing, AMissingPortOrHarnessStartsNothing) {
  // "CS" is only the beginning of a port name and must not match. Connector 9, in the next call,
  // has no ports to search.
  EXPECT_EQ(routeBetween(1, u"CS0", 2, u"CS"), 0);
  EXPECT_EQ(routeBetween(9, u"CS0", 2, u"CS0"), 0);

  expectArray<ProSpool>(ProAssemblySpoolsCollect, {kAssembly}, {});
  EXPECT_EQ(PTC_Sample(), -4);
  // Brings the spools back, so that the missing harness is the only reason for the results that
  // follow.
  furnish();
  expectArray<ProHarness>(ProAssemblyHarnessesCollect, {kAssembly}, {});
  EXPECT_EQ(routeBetween(1, u"CS0", 2, u"CS0"), 0);
  EXPECT_EQ(PTC_Sample(), -4);
  // This time the operation succeeds without a scripted array, and the sample still has to end
  // with -4.
  expect(ProAssemblyHarnessesCollect, {kAssembly, kAnything});
  EXPECT_EQ(PTC_Sample(), -4);
  EXPECT_FALSE(reached(ProCableCreate) || reached(ProCableRoutingStart) || reached(ProSolidRegenerate));
}

// The first location is port 11 with a zero offset. The second holds ports 21 and 31 together with
// a null offset, and connector 9 adds nothing although it stands between them in the list.
TEST_F(Routing, TheSampleRunsFromTheFirstConnectorToAllOthersTogether) {
  EXPECT_EQ(PTC_Sample(), 0);
  EXPECT_EQ(route, "[ 11 ] offset [ 0.0 0.0 0.0 ]; [ 21 31 ] offset null; ");
  EXPECT_TRUE(reached(ProSolidRegenerate));
}

TEST_F(Routing, SurviveFaults) {
  // A row holds the call, its result when all goes well, its result when an operation fails, and
  // the steps that are exempt from that. Ports 12 and 13 share the name asked for, as do 22 and
  // 23, so one unreadable name still leaves a match at each end.
  checkFaults({
      {CALL(routeBetween(1, u"CS0", 2, u"CS0")), 1, 0, {ignores(ProModelitemNameGet), ignores(ProSolidRegenerate)}},
      // The third connector has no ports, so its model is never used; ports that cannot be counted are passed over.
      {CALL(PTC_Sample()),
       0,
       kRefused,
       {ignores(ProAsmcomppathMdlGet, 3), ignores(ProArraySizeGet, 4), ignores(ProArraySizeGet, 5),
        ignores(ProArraySizeGet, 6), ignores(ProArraySizeGet, 7)}},
  });
}

}  // namespace
}  // namespace hostlib::test
