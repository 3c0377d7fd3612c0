#include "source/session/ProFileManagementUtil.h"
#include "source/session/ProWindowWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using FilesAndWindows = LibraryTest;

constexpr ProMdlfileType kTypes[] = {1, 2, 4};

TEST_F(FilesAndWindows, EachExportReachesItsOperation) {
  constexpr std::int64_t kWide = 0x1234'5678'9ABC;
  checkRows({
      {CALL(ProFileManagementUtil_ApplExecPathGet(p1, 260)), ProToolkitApplExecPathGet, {p1}, kNothing},
      {CALL(ProFileManagementUtil_ApplTextPathGet(p1, 260)), ProToolkitApplTextPathGet, {p1}, kNothing},
      {CALL(ProFileManagementUtil_DirectoryCurrentGet(p1, 260)), ProDirectoryCurrentGet, {p1}, kNothing},
      {CALL(ProFileManagementUtil_DirectoryChange(p1)), ProDirectoryChange, {p1}, kNothing},
      {CALL(ProFileManagementUtil_FileMdlnameOpen(p1, p2, p3, p4, p5)),
       ProFileMdlnameOpen,
       {p1, p2, nullptr, nullptr, p3, p4, p5},
       kStatus},
      {CALL(ProFileManagementUtil_FileMdlnameSave(p1, p2, p3, p4, p5)),
       ProFileMdlnameSave,
       {p1, p2, nullptr, nullptr, p3, p4, p5},
       kStatus},
      {CALL(ProWindowWrapper_Activate(3)), ProWindowActivate, {3}, kNothing},
      {CALL(ProWindowWrapper_Clear(3)), ProWindowClear, {3}, kNothing},
      {CALL(ProWindowWrapper_CurrentClose()), ProWindowCurrentClose, {}, kNothing},
      {CALL(ProWindowWrapper_CurrentGet()), ProWindowCurrentGet, {out(3)}, asLeftFrom(-1)},
      {CALL(ProWindowWrapper_CurrentSet(3)), ProWindowCurrentSet, {3}, kNothing},
      {CALL(ProWindowWrapper_Delete(3)), ProWindowDelete, {3}, kNothing},
      {CALL(ProWindowWrapper_DeviceFlush(kWide)), ProWindowDeviceFlush, {kWide}, kNothing},
      {CALL(ProWindowWrapper_MdlGet(3)), ProWindowMdlGet, {3, out(p1)}, asLeftFrom(nullptr)},
      {CALL(ProWindowWrapper_MdlnameCreate(p1, 2)), ProObjectwindowMdlnameCreate, {p1, 2, out(3)}, asLeftFrom(-1)},
      {CALL(ProWindowWrapper_Refit(3)), ProWindowRefit, {3}, kNothing},
      {CALL(ProWindowWrapper_Refresh(3)), ProWindowRefresh, {3}, kNothing},
      {CALL(ProWindowWrapper_Repaint(3)), ProWindowRepaint, {3}, kNothing},
  });
  ProFileManagementUtil_ApplExecPathGet(p1, 259);
  ProFileManagementUtil_ApplTextPathGet(p1, 259);
  ProFileManagementUtil_DirectoryCurrentGet(p1, 259);
  ProFileManagementUtil_DirectoryCurrentGet(p1, -1);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(FilesAndWindows, TheVisitReachesEachWindow) {
  creo().on(ProWindowsVisit, [](ProWindowVisitAction action, ProAppData data) {
    for (const int32_t window : {1, 4}) EXPECT_EQ(action(window, data), 0);
  });
  ProWindowWrapper_WindowsVisit(noted);
  EXPECT_EQ(takeCallbacks(), callbacks({{1}, {4}}));
}

TEST_F(FilesAndWindows, NoDialogIsShownWithoutItsArrayOfTypes) {
  expect(ProArrayAlloc, {0, 4, 0, kAnything}, kRefused);
  EXPECT_EQ(ProFileManagementUtil_FileMdlfiletypeOpen(p1, kTypes, 0, p3, p4, p5), kRefused);
  expect(ProArrayAlloc, {-2, 4, -2, out(newArray<int32_t>({}))});
  EXPECT_EQ(ProFileManagementUtil_FileMdlfiletypeSave(p1, kTypes, -2, p3, p4, p5), 0);
  EXPECT_EQ(takeCalls(), "ProArrayAlloc ProArrayAlloc ProArrayFree");
}

TEST_F(FilesAndWindows, SurviveFaults) {
  const std::vector<Expected> dialog{p1, arrayOf<int32_t>({1, 2, 4}), nullptr, nullptr, p3, p4, p5};
  checkFaults([&] { expect(ProFileMdlfiletypeOpen, dialog); },
              {{CALL(ProFileManagementUtil_FileMdlfiletypeOpen(p1, kTypes, 3, p3, p4, p5)), 0, kRefused}});
  checkFaults([&] { expect(ProFileMdlfiletypeSave, dialog); },
              {{CALL(ProFileManagementUtil_FileMdlfiletypeSave(p1, kTypes, 3, p3, p4, p5)), 0, kRefused}});
}

}  // namespace
}  // namespace hostlib::test
