/*
 * Tests the exports that collect, create and list the parts of a cabling assembly. Plain
 * forwarding is checked by a table of calls, arguments and results. Lists of names are written
 * into a caller's buffer, which `listed` prepares and shows as text together with the returned
 * count. Creation from logical data often takes two steps, where names from one toolkit call must
 * arrive as the argument of the next, so those tests script both calls.
 */
#include "source/model/cabling/ProAssemblyWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Assemblies = LibraryTest;

const ProCable kCable{96, 40, p8};
const ProName kName = nameBlock(u"W1");
const std::vector kNames{nameBlock(u"W1"), nameBlock(u"W2")};
// Whole spool records, while the list export must write just their names.
const std::vector<ProSpool> kSpools{{nameBlock(u"S1"), p1}, {nameBlock(u"S2"), p1}};

TEST_F(Assemblies, EachExportReachesItsOperation) {
  const Form handle = orOnFailure(nullptr);
  const Form record = orOnFailure(nullptr, ProCable{});
  // The name and the assembly `p1` are joined into one record inside the export, so the match is
  // by content. For a bundle, `p1` appears only in this record and `p2` becomes the first
  // argument.
  const Expected spool = pointsTo(ProSpool{kName, p1});
  // The 32-bit flag shows that the low byte decides and is passed on as 0 or 1: 0xFF arrives as 1
  // and 0x100 as 0.
  const auto createBundle =
      calledAs<ProBundle*(void*, void*, const void*, void*, void*, int32_t)>(ProAssemblyWrapper_BundleCreate);
  checkRows({
      {CALL(ProAssemblyWrapper_HarnessesCollect(p1)), ProAssemblyHarnessesCollect, {p1, out(p2)}, handle},
      {CALL(ProAssemblyWrapper_ConnectorsGet(p1)), ProAssemblyConnectorsGet, {p1, out(p2)}, handle},
      {CALL(ProAssemblyWrapper_HarnessLocationsCollect(p1, p2)), ProHarnessLocationsCollect, {p1, p2, out(p3)}, handle},
      {CALL(ProAssemblyWrapper_CableLocationsCollect(p1, p2)), ProCableLocationsCollect, {p1, p2, out(p3)}, handle},
      {CALL(ProAssemblyWrapper_BundleCablesCollect(p1)), ProBundleCablesCollect, {p1, -1, out(p2)}, handle},
      {CALL(ProAssemblyWrapper_HarnessCreate(p1, p2)), ProHarnessCreate, {p1, p2, out(p3)}, handle},
      {CALL(ProAssemblyWrapper_SpoolCreate(p1, p2, 3, 4)),
       ProSpoolCreate,
       {p1, p2, 3, 4, dropped(kSpools[0])},
       kStatus},
      {CALL(take(ProAssemblyWrapper_CableCreate(p1, &kName, p2))),
       ProCableCreate,
       {p1, spool, p2, out(kCable)},
       record},
      {CALL(take(createBundle(p1, p2, &kName, p3, p4, 0xFF))),
       ProBundleCreate,
       {p2, spool, p3, p4, 1, out(kCable)},
       record},
      {CALL(take(createBundle(p1, p2, &kName, p3, p4, 0x100))),
       ProBundleCreate,
       {p2, spool, p3, p4, 0, out(kCable)},
       record},
      {CALL(ProAssemblyWrapper_CablesFromLogicalCreate(p1, p2, &kName)),
       ProCablesFromLogicalCreate,
       {p1, p2, arrayOf<ProName>({kName})},
       kStatus},
      {CALL(ProAssemblyWrapper_NeutralwirelistImport(p1, p2)), ProCablingNeutralwirelistImport, {p1, p2}, kStatus},
  });
  ProAssemblyWrapper_Free(p1);
}

// With no current model the answer is null. This is checked first, before a model and its type are
// scripted. The model `p1` is then returned for type 1 and withheld for type 2.
TEST_F(Assemblies, OnlyAnAssemblyIsTheCurrentAssembly) {
  expect(ProMdlCurrentGet, {out(nullptr)});
  EXPECT_EQ(ProAssemblyWrapper_CurrentGet(), nullptr);
  expect(ProMdlCurrentGet, {out(p1)});
  checkRows({
      {CALL(ProAssemblyWrapper_CurrentGet()), ProMdlTypeGet, {p1, out(1)}, asLeftFrom(nullptr).giving(p1)},
      {CALL(ProAssemblyWrapper_CurrentGet()), ProMdlTypeGet, {p1, out(2)}, asLeftFrom(nullptr).giving(nullptr)},
  });
}

/// The count and the buffer after a name list is appended to `start`; '0' in either text is a terminator.
std::string listed(auto function, std::string_view start, int32_t length) {
  // The start text is copied without an added terminator, so it must bring its own as '0' and must
  // fit in the buffer. A '#' in the result is a cell that was not written.
  return answered(length, [&](char16_t* buffer, int32_t) {
    std::ranges::replace_copy(start, buffer, '0', char{});
    return function(p1, buffer, length);
  });
}

// Each name takes its letters and a colon, and one cell must remain for the terminator: W1 and W2
// need 3 + 3 + 1 = 7. With 6 cells W1 stays in the buffer, but the count is 0. A start text with
// no terminator within the length is left as it is.
TEST_F(Assemblies, ANameListAppendsOnlyWhatFitsWithItsColonAndTerminator) {
  const auto list = ProAssemblyWrapper_CablesFromLogicalGet;
  expectArray(ProCablesFromLogicalGet, {p1}, kNames);
  EXPECT_EQ(listed(list, "0", 7), "2 W1:W2:0"s);
  EXPECT_EQ(listed(list, "0", 6), "0 W1:0##"s);
  EXPECT_EQ(listed(list, "X0", 8), "2 XW1:W2:0"s);
  EXPECT_EQ(listed(list, "X0", 7), "0 XW1:0##"s);
  EXPECT_EQ(listed(list, "unended", 7), "0 unended"s);
  EXPECT_EQ(listed(list, "", 0), "0 #"s);
  EXPECT_EQ(listed(list, "", -1), "0 #"s);

  // A name that fills its block has no terminator, so reading must stop after 32 characters. With
  // the colon and the terminator that makes exactly 34 cells.
  ProName unended;
  unended.fill(u'n');
  expectArray<ProName>(ProCablesFromLogicalGet, {p1}, {unended});
  EXPECT_EQ(listed(list, "0", 34), "1 " + std::string(32, 'n') + ":0");
}

// The name starts zeroed, so a test can see whether the export wrote to it.
std::pair<int32_t, ProName> createSpool(const char16_t* name) {
  ProName created{};
  const int32_t result = ProAssemblyWrapper_SpoolFromLogicalCreate(p1, name, &created);
  return {result, created};
}

TEST_F(Assemblies, CreatingNothingFromLogicalDataHandsNothingOut) {
  // 32 characters leave no room for a terminator in a name block, so the export refuses with -2.
  // From the second character on there are 31, which just fit, and the call goes through.
  const std::u16string tooLong(32, u'x');
  EXPECT_EQ(createSpool(tooLong.c_str()).first, -2);

  expectArray<ProSpool>(ProSpoolsFromLogicalCreate, {p1, kAnything}, {});
  EXPECT_EQ(createSpool(&tooLong[1]).first, 0);
  // Here the toolkit succeeds without handing out an array, which must count as no spools, just
  // like the empty array above.
  expect(ProSpoolsFromLogicalCreate, {p1, kAnything, kAnything});
  EXPECT_EQ(createSpool(u"S").first, 0);

  expectArray<ProCable>(ProCablesFromLogicalAllCreate, {p1, p2, kAnything}, {});
  EXPECT_EQ(ProAssemblyWrapper_CableFromLogicalAllCreate(p1, p2, &kName), nullptr);
  expect(ProSpoolsFromLogicalGet, {p1, kAnything});
  EXPECT_EQ(ProAssemblyWrapper_SpoolsCreateAllLogical(p1), 0);
}

TEST_F(Assemblies, SurviveFaults) {
  const auto offerAll = [] {
    expectArray(ProCablesFromLogicalGet, {p1}, kNames);
    expectArray<ProName>(ProConnectorsFromLogicalGet, {p1}, {nameBlock(u"J1")});
    expectArray<ProName>(ProSpoolsFromLogicalGet, {p1}, {nameBlock(u"L1")});
    expectArray(ProAssemblySpoolsCollect, {p1}, kSpools);
    // Two names go in and three cables come out, so the expected 3 can only be the number created.
    // Likewise one spool name below yields two spools.
    expectArray<ProCable>(ProCablesFromLogicalAllCreate, {p1, p2, arrayOf(kNames)}, {kCable, {}, {}});
    expectArray(ProSpoolsFromLogicalCreate, {p1, arrayOf<ProName>({nameBlock(u"L1")})}, kSpools);
  };
  // After a fault the count is 0 and the buffer still holds just its first terminator, so no part
  // of a list is left behind.
  const Value empty = "0 0######"s;
  checkFaults(offerAll, {
                            {CALL(listed(ProAssemblyWrapper_CablesFromLogicalGet, "0", 7)), "2 W1:W2:0"s, empty},
                            {CALL(listed(ProAssemblyWrapper_ConnectorsFromLogicalGet, "0", 7)), "1 J1:0###"s, empty},
                            {CALL(listed(ProAssemblyWrapper_SpoolsFromLogicalGet, "0", 7)), "1 L1:0###"s, empty},
                            {CALL(listed(ProAssemblyWrapper_SpoolsCollect, "0", 7)), "2 S1:S2:0"s, empty},
                            {CALL(ProAssemblyWrapper_CablesCreateAllLogical(p1, p2)), 3, 0},
                            {CALL(ProAssemblyWrapper_SpoolsCreateAllLogical(p1)), 2, 0},
                        });

  const auto offerOne = [] {
    expect(ProCablesFromLogicalCreate, {p1, p2, arrayOf<ProName>({kName})});
    // Two cables come back for one name, and the export hands out the first. The spool export
    // likewise reports the count 2 together with the name of the first spool.
    expectArray<ProCable>(ProCablesFromLogicalAllCreate, {p1, p2, arrayOf<ProName>({kName})}, {kCable, {}});
    expectArray(ProSpoolsFromLogicalCreate, {p1, arrayOf<ProName>({ProName{u"L1"}})}, kSpools);
    expect(ProCableCreate, {p1, kAnything, p2, out(kCable)});
    expect(ProBundleCreate, {p2, kAnything, p3, p4, 0, out(kCable)});
    expect(ProMdlCurrentGet, {out(p1)});
    expect(ProMdlTypeGet, {p1, out(1)});
  };
  // Under a fault, exports that return a status or a count give `kRefused`, and those that return
  // a record or a handle give null. The created spool's name must then still be zeroed.
  checkFaults(offerOne, {
                            {CALL(ProAssemblyWrapper_CablesFromLogicalCreate(p1, p2, &kName)), 0, kRefused},
                            {CALL(take(ProAssemblyWrapper_CableFromLogicalAllCreate(p1, p2, &kName))), kCable, nullptr},
                            {CALL(createSpool(u"L1")), std::pair(2, kSpools[0].name), std::pair(kRefused, ProName{})},
                            {CALL(take(ProAssemblyWrapper_CableCreate(p1, &kName, p2))), kCable, nullptr},
                            {CALL(take(ProAssemblyWrapper_BundleCreate(p1, p2, &kName, p3, p4, 0))), kCable, nullptr},
                            {CALL(ProAssemblyWrapper_CurrentGet()), p1, nullptr},
                        });
}

}  // namespace
}  // namespace hostlib::test
