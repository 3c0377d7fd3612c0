#include "source/model/core/ProMdlWrapper.h"
#include "source/session/ProUICmdWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Dispatch = LibraryTest;

TEST_F(Dispatch, AMissingNameIsReportedAndAnswersMinusOne) {
  creo().hide("ProMacroExecute");
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExecuteMacro(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "couldn't find pointer to ProE-side function ProMacroExecute_v\n");
}

TEST_F(Dispatch, AFunctionIsKeptUntilTheNextStart) {
  expect(ProMacroExecute, {});
  EXPECT_EQ(ExecuteMacro(), 0);
  creo().hide("ProMacroExecute");
  EXPECT_EQ(ExecuteMacro(), 0);

  static const ProToolkitFunction table[] = {
      {"ProMacroExecute_v", reinterpret_cast<toolkit::Address>(+[](int32_t application) { return application; })},
      {"ProEngineerDisplayversionGet_v", reinterpret_cast<toolkit::Address>(+[](int32_t, char**) { return -1; })}};
  ProToolkitStartup startup{};
  startup.application_id = 99;
  startup.functions = table;
  startup.function_count = 2;
  EXPECT_EQ(user_initialize_plus(&startup), -1);
  EXPECT_EQ(ExecuteMacro(), 99);
}

// The other tests lean on the ledger, so it must be seen to notice.
TEST(Simulator, TheLedgerNoticesLeaksDoubleFreesForeignFreesAndUnscriptedCalls) {
  Creo creo;
  ProToolkitStartup startup = creo.startup();
  startup.build = nullptr;
  user_initialize_plus(&startup);

  const ProSelection selection = newSelection({});
  freeSelection(selection);
  freeSelection(selection);
  freeArray(newText("text"));
  ProMdlWrapper_Save(p1);
  EXPECT_EQ(creo.shutDown(), (std::vector{"freed twice, or never handed out as such: selection"s,
                                          "freed twice, or never handed out as such: array"s,
                                          "unscripted call: ProMdlSave"s, "leaked: narrow text"s}));
}

}  // namespace
}  // namespace hostlib::test
