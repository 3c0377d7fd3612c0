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

}  // namespace
}  // namespace hostlib::test
