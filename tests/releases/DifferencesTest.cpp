#include "source/model/assembly/ProAsmcompWrapper.h"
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

}  // namespace
}  // namespace hostlib::test
