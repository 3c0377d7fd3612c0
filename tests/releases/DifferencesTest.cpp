#include "source/model/assembly/ProAsmcompWrapper.h"
#include "source/model/cabling/ProCablelocationsWrapper.h"
#include "source/model/exchange/ProImportfeatWrapper.h"
#include "source/model/parameter/ProParameterWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Differences = LibraryTest;

TEST_F(Differences, OnlyRelease9PassesTheUnitOfAValue) {
  checkRows({
#if CREO_RELEASE == 9
    {CALL(ProParameterWrapper_ValueWithUnitsGet(p1, p2, p3)), ProParameterValueWithUnitsGet, {p1, p2, p3}, kNothing},
        {CALL(ProParameterWrapper_ValueWithUnitsSet(p1, p2, p3)),
         ProParameterValueWithUnitsSet,
         {p1, p2, p3},
         kNothing},
        {CALL(ProParameterWrapper_ValueGet(p1, p2)), ProParameterValueWithUnitsGet, {p1, p2, nullptr}, kNothing},
        {CALL(ProParameterWrapper_ValueSet(p1, p2)), ProParameterValueWithUnitsSet, {p1, p2, nullptr}, kNothing},
#else
    {CALL(ProParameterWrapper_ValueWithUnitsGet(p1, p2, p3)), ProParameterValueGet, {p1, p2}, kNothing},
        {CALL(ProParameterWrapper_ValueWithUnitsSet(p1, p2, p3)), ProParameterValueSet, {p1, p2}, kNothing},
        {CALL(ProParameterWrapper_ValueGet(p1, p2)), ProParameterValueGet, {p1, p2}, kNothing},
        {CALL(ProParameterWrapper_ValueSet(p1, p2)), ProParameterValueSet, {p1, p2}, kNothing},
#endif
  });
}

TEST_F(Differences, ConstraintsAreReadWithThePathFromRelease7On) {
  const auto arrange = [] {
#if CREO_RELEASE >= 7
    expectArray<ProAsmcompconstraint>(ProAsmcompConstraintsWithComppathGet, {p1, p2}, {p3, p4, p5});
#else
    expectArray<ProAsmcompconstraint>(ProAsmcompConstraintsGet, {p1}, {p3, p4, p5});
#endif
  };
  checkFaults(arrange, {{CALL(ProAsmcompWrapper_ConstraintsGet(p1, p2, noted), takeCallbacks()),
                         callbacks({{p3}, {p4}, {p5}}), callbacks({})}});
}

TEST_F(Differences, AMaximumDiameterIsKnownFromRelease7On) {
#if CREO_RELEASE >= 7
  expect(ProArraySizeGet, {p1, out(2)});
  const Fake second{p1.bits + 16};
  checkRows({{CALL(ProCablelocationsWrapper_MaxDiameterGet(p1, 1, p2)),
              ProCablelocationMaxDiameterGet,
              {second, p2},
              kStatus}});
  EXPECT_EQ(ProCablelocationsWrapper_MaxDiameterGet(p1, 2, p2), -2);
#else
  EXPECT_EQ(ProCablelocationsWrapper_MaxDiameterGet(p1, -1, p2), 0);
  EXPECT_EQ(takeCalls(), "");
#endif
}

TEST_F(Differences, TheImportDataRecordGrewInRelease7) {
  using Bytes = std::array<char, (CREO_RELEASE >= 7 ? 552 : 544)>;
  const auto bytesOf = [](ProImportfeatData* data) {
    const Value bytes = data ? Value::ofBytes(data, heap::sizeOf(data)) : nullptr;
    ProImportfeatDataWrapper_Free(data);
    return bytes;
  };
  const Bytes zeros{}, full = untouched<Bytes>();
  EXPECT_EQ(bytesOf(ProImportfeatDataWrapper_Create()), Value::ofBytes(&zeros, sizeof zeros));
  checkRows({{CALL(bytesOf(ProImportfeatWrapper_DataGet(p1))),
              ProImportfeatDataGet,
              {p1, dropped(full)},
              orOnFailure(nullptr, Value::ofBytes(&zeros, sizeof zeros)).giving(Value::ofBytes(&full, sizeof full))}});
}

}  // namespace
}  // namespace hostlib::test
