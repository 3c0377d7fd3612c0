#include "source/session/WrapperUtilities.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Utilities = LibraryTest;

const ProGeomitem kItem{25, 60, p1};

void offerCoordinateSystems(const std::vector<ProCsys>& systems) {
  creo().on(ProSolidCsysVisit, [systems](ProSolid solid, auto action, auto filter, ProAppData data) {
    EXPECT_EQ(Value(solid), Value(p1));
    for (const ProCsys csys : systems) {
      if (const ProError status = action(csys, filter(csys, data), data); failed(status)) return status;
      EXPECT_EQ(filter(csys, data), 0);
    }
    return PRO_TK_NO_ERROR;
  });
  expect(ProAsmcomppathMdlGet, {p5, out(p1)});
  expect(ProCsysIdGet, {p2, out(60)});
  expect(ProCsysToGeomitem, {p1, p2, out(kItem)});
}

TEST_F(Utilities, TheFileExportsPassSevenValuesOn) {
  checkRows({
      {CALL(Wrapper_ProFileRead(p1, p2, 3, p4, p5, p6, p7)), ProInputFileRead, {p1, p2, 3, p4, p5, p6, p7}, kStatus},
      {CALL(Wrapper_ProFileWrite(p1, p2, 3, p4, p5, p6, p7)),
       ProOutputFileMdlnameWrite,
       {p1, p2, 3, p4, p5, p6, p7},
       kStatus},
  });
}

TEST_F(Utilities, ASolidWithoutCoordinateSystemsHasNoDefault) {
  offerCoordinateSystems({});
  EXPECT_EQ(Wrapper_GetDefaultCSGeomItem(p1), nullptr);
}

TEST_F(Utilities, SurviveFaults) {
  checkFaults(
      [] {
        offerCoordinateSystems({p2, p3, p4});
      },
      {
          {CALL(take(Wrapper_GetDefaultCSGeomItem(p1))), kItem, nullptr},
          {CALL(take(Wrapper_ProCsysToGeomitem(p5, p2))), kItem, nullptr},
      });
}

}  // namespace
}  // namespace hostlib::test
