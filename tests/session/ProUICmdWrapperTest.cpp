#include "source/session/ProUICmdWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Commands = LibraryTest;

TEST_F(Commands, EachExportReachesItsOperation) {
  const std::string name = std::string(300, 'm') + "ü.txt";
  const char* const file = name.c_str();
  const Expected wide = text((std::u16string(300, u'm') + u"ü.txt").c_str());
  checkRows({
      {CALL(ProMenubarWrapper_MenuAdd(p1, p2, p3, kTrue, file)), ProMenubarMenuAdd, {p1, p2, p3, 1, wide}, kNothing},
      {CALL(ProMenubarmenuWrapper_MenuAdd(p1, p2, p3, p4, kTrue, file)),
       ProMenubarmenuMenuAdd,
       {p1, p2, p3, p4, 1, wide},
       kNothing},
      {CALL(ProMenubarmenuWrapper_PushbuttonAdd(p1, p2, p3, p4, p5, kTrue, p6, file)),
       ProMenubarmenuPushbuttonAdd,
       {p1, p2, p3, p4, p5, 1, p6, wide},
       kNothing},
      {CALL(ProUICmdWrapper_ActionAdd(p1, p2, p3, kTrue, 0)),
       ProCmdActionAdd,
       {p1, p2, 0, p3, 1, 0, out(p4)},
       orOnFailure(nullptr)},
      {CALL(ProUICmdWrapper_Designate(p1, p2, p3, p4, file)), ProCmdDesignate, {p1, p2, p3, p4, wide}, kNothing},
      {CALL(ProUICmdWrapper_IconSet(p1, p2)), ProCmdIconSet, {p1, p2}, kNothing},
      {CALL(ProRibbonContextWrapper_Get(3)), ProRibbonContextGet, {3, out(7)}, orOnFailure(-1)},
      {CALL(ProRibbonContextWrapper_Set(3, 7)), ProRibbonContextSet, {3, 7}, kNothing},
      {CALL(LoadMacro(p1)), ProMacroLoad, {p1}, kStatus},
      {CALL(ExecuteMacro()), ProMacroExecute, {}, kStatus},
  });
  checkFaults(
      [] {
        expect(ProCmdDesignate, {p1, p2, p3, p4, kAnything});
      },
      {{CALL(ProUICmdWrapper_Designate(p1, p2, p3, p4, file), reached(ProCmdDesignate)), true, false}});
}

TEST_F(Commands, WithoutAnAccessFunctionACommandIsAlwaysAvailable) {
  const Expected answersThree = viewed(3, [](const Value& access) { return access.as<CommandAccessFunction>()(-9); });
  expect(ProCmdActionAdd, {p1, p2, 0, answersThree, 0, 1, out(p3)});
  EXPECT_EQ(Value(ProUICmdWrapper_ActionAdd(p1, p2, nullptr, 0, kTrue)), Value(p3));
}

}  // namespace
}  // namespace hostlib::test
