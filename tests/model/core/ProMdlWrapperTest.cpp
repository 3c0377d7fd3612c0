/*
 * Checks the exports for models, modes and notifications. Most of them forward to one operation
 * and are covered by a table; the other tests deal with what the exports decide themselves, such
 * as refusing buffers that are too short or names that are too long, calling back for each model
 * of a type, and copying a version stamp only if it fits. Buffer results are compared as text in
 * which a zero shows as 0 and an untouched unit as #.
 */
#include "source/model/core/ProMdlWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Models = LibraryTest;

// The record stores type, id and owner in this order, while the export that builds it takes the
// owner first.
const ProModelitem kItem{5, 42, p8};

TEST_F(Models, EachExportReachesItsOperation) {
  // The form at the end of a row says what the caller gets: orOnFailure names the value that
  // replaces a failed result, and asLeftFrom the value the output starts with. The lengths 180,
  // 216 and 260 are the smallest that the three buffer exports accept, as the next test shows by
  // passing one less.
  checkRows({
      {CALL(ProMdlWrapper_ByNameGet(p1, 3)), ProMdlnameInit, {p1, 3, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProMdlWrapper_CurrentGet()), ProMdlCurrentGet, {out(p1)}, orOnFailure(nullptr)},
      {CALL(ProMdlWrapper_MdlnameRetrieve(p1, 3)), ProMdlnameRetrieve, {p1, 3, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProMdlWrapper_Delete(p1)), ProMdlDelete, {p1}, kNothing},
      {CALL(ProMdlWrapper_Display(p1)), ProMdlDisplay, {p1}, kNothing},
      {CALL(ProMdlWrapper_Erase(p1)), ProMdlErase, {p1}, kNothing},
      {CALL(ProMdlWrapper_EraseAll(p1)), ProMdlEraseAll, {p1}, kNothing},
      {CALL(ProMdlWrapper_EraseNotDisplayed()), ProMdlEraseNotDisplayed, {}, kNothing},
      {CALL(ProMdlWrapper_Save(p1)), ProMdlSave, {p1}, kNothing},
      {CALL(ProMdlWrapper_Rename(p1, p2)), ProMdlnameRename, {p1, p2}, kNothing},
      {CALL(ProMdlWrapper_MdlnameGet(p1, p2, 180)), ProMdlMdlnameGet, {p1, p2}, kNothing},
      {CALL(ProMdlWrapper_DisplaynameGet(p1, kTrue, p2, 216)), ProMdlDisplaynameGet, {p1, 1, p2}, kNothing},
      {CALL(ProMdlWrapper_DirectoryPathGet(p1, p2, 260)), ProMdlDirectoryPathGet, {p1, p2}, kNothing},
      {CALL(ProMdlWrapper_IdGet(p1)), ProMdlIdGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProMdlWrapper_TypeGet(p1)), ProMdlTypeGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProMdlWrapper_WindowGet(p1)), ProMdlWindowGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProMdlWrapper_IsModifiable(p1, kTrue)), ProMdlIsModifiable, {p1, 1, out(1)}, orOnFailure(0)},
      {CALL(ProMdlWrapper_IsSaveAllowed(p1, kTrue)), ProMdlIsSaveAllowed, {p1, 1, out(1)}, orOnFailure(0)},
      {CALL(ProMdlWrapper_ModificationVerify(p1)), ProMdlModificationVerify, {p1, out(1)}, orOnFailure(0)},
      {CALL(ProMdlWrapper_ModelFileCopy(2, u"A", u"B")), ProMdlfileMdlnameCopy, {2, text(u"A"), text(u"B")}, kStatus},
      {CALL(take(ProMdlWrapper_ToModelitem(p1))), ProMdlToModelitem, {p1, out(kItem)}, asLeftFrom(ProModelitem{})},
      {CALL(take(ProMdlWrapper_ModelItemByNameGet(p1, 5, p2))),
       ProModelitemByNameInit,
       {p1, 5, p2, out(kItem)},
       orOnFailure(nullptr, ProModelitem{})},
      {CALL(ProModeWrapper_CurrentGet()), ProModeCurrentGet, {out(7)}, asLeftFrom(-1)},
      {CALL(ProNotifyWrapper_NotificationSet(3, p1)), ProNotificationSet, {3, p1}, kNothing},
      {CALL(ProNotifyWrapper_NotificationUnset(3)), ProNotificationUnset, {3}, kNothing},
  });
}

TEST_F(Models, ShortBuffersLongNamesAndPlainRecordsNeverReachCreo) {
  ProMdlWrapper_MdlnameGet(p1, p2, 179);
  ProMdlWrapper_MdlnameGet(p1, p2, -1);
  ProMdlWrapper_DisplaynameGet(p1, 0, p2, 215);
  ProMdlWrapper_DirectoryPathGet(p1, p2, 259);
  ProMdlWrapper_Free(p1);
  // One character more than a name may have. Either of the two names being too long is enough for
  // -6.
  const std::u16string tooLong(181, u'x');
  EXPECT_EQ(ProMdlWrapper_ModelFileCopy(2, tooLong.c_str(), u"B"), -6);
  EXPECT_EQ(ProMdlWrapper_ModelFileCopy(2, u"A", tooLong.c_str()), -6);
  EXPECT_EQ(take(ProMdlWrapper_ModelItemByIdGet(p8, 5, 42)), Value(kItem));
  // The empty list covers all calls above. Free reaches no operation, and the item record is put
  // together from its three values alone.
  EXPECT_EQ(takeCalls(), "");

  // Skipping the first character leaves 180, the longest name that still goes through.
  expect(ProMdlfileMdlnameCopy, {2, &tooLong[1], &tooLong[1]});
  EXPECT_EQ(ProMdlWrapper_ModelFileCopy(2, &tooLong[1], &tooLong[1]), 0);
}

TEST_F(Models, SessionModelsCallsBackInOrderUnlessTheListingFails) {
  // Three models are opened but only the two parts are reported, in the order of opening; the
  // assembly between them is left out.
  const ProMdl first = creo().session.open(u"A", kPartModelType);
  creo().session.open(u"B", kAssemblyModelType);
  const ProMdl second = creo().session.open(u"C", kPartModelType);
  EXPECT_EQ(ProMdlWrapper_SessionModels(kPartModelType, noted), 0);
  EXPECT_EQ(takeCallbacks(), callbacks({{first}, {second}}));

  // The listing fails although it hands out an array with one model. Its status is returned and
  // the model is not reported.
  expect(ProSessionMdlList, {2, out(newArray<ProMdl>({p1})), out(1)}, kRefused);
  EXPECT_EQ(ProMdlWrapper_SessionModels(2, noted), kRefused);
  EXPECT_EQ(takeCallbacks(), callbacks({}));
}

void offerStampAndWindow() {
  expect(ProMdlVerstampGet, {p1, out(p2)});
  // Only the stamp p2 has a real text. A stamp left unset by a failed call would give an empty
  // one, which cannot be mistaken for "v1.7".
  creo().on(ProVerstampStringGet, [](ProVerstamp stamp, char** text) { *text = newText(stamp == p2 ? "v1.7" : ""); });
  // Activation is expected for window 4 alone, so the id read here has to be the one passed on.
  expect(ProWindowCurrentGet, {out(4)});
  expect(ProWindowActivate, {4});
}

TEST_F(Models, TheVersionStampIsCopiedOnlyWhenItFits) {
  offerStampAndWindow();
  // Four characters and the terminator need exactly five units. With four the text is not cut: the
  // buffer stays as it was, and so it does for a negative length.
  EXPECT_EQ(filled<char>(5, ProMdlWrapper_VerstampGet, p1), "v1.70");
  EXPECT_EQ(filled<char>(4, ProMdlWrapper_VerstampGet, p1), "####");
  EXPECT_EQ(filled<char>(-1, ProMdlWrapper_VerstampGet, p1), "#");
}

TEST_F(Models, SurviveFaults) {
  // Six units leave one over, which shows that the copy stops at the terminator. Session listing
  // names ProArrayFree on its own, because a refusal while freeing becomes its result.
  checkFaults(offerStampAndWindow,
              {
                  {CALL(filled<char>(6, ProMdlWrapper_VerstampGet, p1)), "v1.70#"s, "######"s},
                  {CALL(ProMdlWrapper_TreetoolRefresh(nullptr)), 0, kRefused},
                  {CALL(ProMdlWrapper_SessionModels(2, noted)), 0, kRefused, {{ProArrayFree, kRefused}}},
                  {CALL(take(ProMdlWrapper_ToModelitem(p1))), itemOf(ProMdl{p1}), ProModelitem{}},
              });
}

}  // namespace
}  // namespace hostlib::test
