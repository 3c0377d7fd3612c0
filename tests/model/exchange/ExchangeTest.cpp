/*
 * Checks the exports for writing files, setting export options and importing features. Nearly all
 * forward to one operation, and the table also pins down how flags are normalised in both
 * directions. Import sources are records built inside the exports, so a helper looks into their
 * bytes while the operation is being called. Import data is read straight from a record, without
 * any operation.
 */
#include "source/model/exchange/ProExportWrapper.h"
#include "source/model/exchange/ProImportfeatWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Exchange = LibraryTest;

/// A source record: its type at byte 0 and its data at byte 8, from `offset` on.
Expected sourceAt(std::size_t offset, int32_t type, Fake data) {
  // The record is opened when the operation receives it, and the pair read from it is compared
  // with the expected type and data.
  return viewed(std::pair(type, data), [offset](const Value& record) {
    // The offset counts bytes and the pointer steps by words of eight, so an offset of 8 skips one
    // word. The type is then at byte 8 and the data at byte 16.
    const auto* const words = record.as<const std::uintptr_t*>() + offset / 8;
    // Only a record read from a later offset has something in front of the source, and that must
    // be 1.
    EXPECT_TRUE(offset == 0 || *record.as<const int32_t*>() == 1) << "The operation of a redefinition.";
    // The type takes four bytes, so the cast drops the upper half of its word, which is padding.
    return std::pair(static_cast<int32_t>(words[0]), Fake{words[1]});
  });
}

TEST_F(Exchange, EachExportReachesItsOperation) {
  const ProFeature feature{3, 40, p8};
  // The allocating exports share this form: the handle starts as null and is returned as the
  // operation left it.
  const Form handle = asLeftFrom(nullptr);
  // Flags given as 7 or -1 reach the operation as 1, and an answer of 5 comes back as 1. The two
  // inclusion rows set one flag each, which would show a swapped order. Creating a feature passes
  // the source at the start of the record, while redefining it passes the same source eight bytes
  // further on.
  checkRows({
      {CALL(ProExportWrapper_3DFileWrite(p1, 2, p3, 4, p5, p6, p7, p8)),
       ProIntf3DFileWrite,
       {p1, 2, p3, 4, p5, p6, p7, p8},
       kStatus},
      {CALL(ProExportWrapper_3DFileWriteWithDefaultProfile(p1, 2, p3)),
       ProIntf3DFileWriteWithDefaultProfile,
       {p1, 2, p3},
       kStatus},
      {CALL(ProExportWrapper_AssemblyConfigurationIsSupported(1, 2, p3)),
       ProOutputAssemblyConfigurationIsSupported,
       {1, 2, out(5)},
       orOnFailure(0).giving(1)},
      {CALL(ProExportWrapper_BrepRepresentationIsSupported(1, p2)),
       ProOutputBrepRepresentationIsSupported,
       {1, p2, out(5)},
       orOnFailure(0).giving(1)},
      {CALL(ProExportWrapper_BrepRepresentationAlloc()), ProOutputBrepRepresentationAlloc, {out(p1)}, handle},
      {CALL(ProExportWrapper_BrepRepresentationFlagsSet(p1, 7, 0, kTrue, 0)),
       ProOutputBrepRepresentationFlagsSet,
       {p1, 1, 0, 1, 0},
       kNothing},
      {CALL(ProExportWrapper_BrepRepresentationFlagsSet(p1, 0, 0, -1, kTrue)),
       ProOutputBrepRepresentationFlagsSet,
       {p1, 0, 0, 1, 1},
       kNothing},
      {CALL(ProExportWrapper_BrepRepresentationFree(p1)), ProOutputBrepRepresentationFree, {p1}, kNothing},
      {CALL(ProExportWrapper_InclusionAlloc()), ProOutputInclusionAlloc, {out(p1)}, handle},
      {CALL(ProExportWrapper_InclusionFlagsSet(p1, kTrue, 0, 0)), ProOutputInclusionFlagsSet, {p1, 1, 0, 0}, kNothing},
      {CALL(ProExportWrapper_InclusionFlagsSet(p1, 0, kTrue, 0)), ProOutputInclusionFlagsSet, {p1, 0, 1, 0}, kNothing},
      {CALL(ProExportWrapper_InclusionFree(p1)), ProOutputInclusionFree, {p1}, kNothing},
      {CALL(ProExportWrapper_LayerOptionsAlloc()), ProOutputLayerOptionsAlloc, {out(p1)}, handle},
      {CALL(ProExportWrapper_LayerOptionsAutoidSet(p1)), ProOutputLayerOptionsAutoidSet, {p1, 1}, kNothing},
      {CALL(ProExportWrapper_LayerOptionsSetupfileSet(p1, p2)), ProOutputLayerOptionsSetupfileSet, {p1, p2}, kNothing},
      {CALL(ProExportWrapper_LayerOptionsFree(p1)), ProOutputLayerOptionsFree, {p1}, kNothing},
      {CALL(take(ProImportfeatWrapper_CreateFromFile(p1, p2, 3, p4), ProImportfeatWrapper_Free)),
       ProImportfeatCreate,
       {p1, sourceAt(0, 3, p2), p4, nullptr, out(feature)},
       orOnFailure(nullptr, ProFeature{})},
      {CALL(ProImportfeatWrapper_RedefineSource(p1, p2, 3)), ProImportfeatRedefine, {p1, sourceAt(8, 3, p2)}, kNothing},
      {CALL(ProImportWrapper_ModelWithOptionsCreate(p1, p2, 3, 4, 5, p6)),
       ProIntfimportModelWithOptionsMdlnameCreate,
       {p1, p2, 3, 4, 5, p6, nullptr, nullptr, out(p7)},
       orOnFailure(nullptr)},
  });
}

TEST_F(Exchange, ImportDataIsReadInPlace) {
  // The zero inside the text ends the path, and what follows it must not reach the caller.
  ProImportfeatData data{7, {u"a.stp\0rubbish"}, p1, 0, {}};
  // The export takes no length. The buffer therefore has one unit more than the 260 of a path, and
  // that unit has to stay untouched.
  const auto path = [&] {
    return filled(261, [&](char16_t* buffer, int32_t) { ProImportfeatDataWrapper_PathGet(&data, buffer); });
  };
  EXPECT_EQ(ProImportfeatDataWrapper_IntfTypeGet(&data), 7);
  EXPECT_EQ(Value(ProImportfeatDataWrapper_CSysGet(&data)), Value(p1));
  // Five characters and 255 zeros make 260, so the rest of the buffer is cleared and not just
  // terminated.
  EXPECT_EQ(path(), "a.stp" + std::string(255, '0') + '#');
  // A path that uses all 260 units is copied whole, with no terminator after it.
  data.path.fill(u'p');
  EXPECT_EQ(path(), std::string(260, 'p') + '#');

  // Each getter looks at one bit: 1 for joining, 2 for making a solid and 4 for cut or add. In
  // 0xFA bit 2 is set and bits 1 and 4 are not, and the higher bits change nothing. The answer is
  // 1 and not the bit's own value.
  const std::pair<std::uint32_t, std::vector<Flag>> cases[] = {{0xF1, {1, 0, 0}}, {0xFA, {0, 1, 0}}, {4, {0, 0, 1}}};
  for (const auto& [bits, flags] : cases) {
    data.attributes = bits;
    EXPECT_EQ(
        (std::vector{ProImportfeatDataWrapper_JoinSurfacesGet(&data),
                     ProImportfeatDataWrapper_AttemptMakeSolidGet(&data), ProImportfeatDataWrapper_CutOrAddGet(&data)}),
        flags);
  }
}

}  // namespace
}  // namespace hostlib::test
