/*
 * Exposes the session's models to callers through plain handles, buffers and records. Most calls
 * go straight to the toolkit, and what differs is how failure shows: as null, as -1, as 0, as a
 * status, or not at all. Text is written into the caller's buffer, guarded by a length check,
 * because the toolkit calls for names and paths are not told how long the buffer is. Item records
 * are new and pass to the caller.
 */
#include "source/model/core/ProMdlWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"
#include "toolkit/Text.h"

namespace hostlib {

namespace {

// The length is measured up to the terminator, so the name must not be null. Exactly 180
// characters still pass; 181 do not.
bool isTooLong(std::u16string_view modelName) { return modelName.size() > kModelNameSize; }

}  // namespace

ProMdl ProMdlWrapper_CurrentGet() { return outputOr(nullptr, ProMdlCurrentGet); }

ProMdl ProMdlWrapper_ByNameGet(const char16_t* name, ProMdlfileType type) {
  return outputOr(nullptr, ProMdlnameInit, name, type);
}

ProMdl ProMdlWrapper_MdlnameRetrieve(const char16_t* name, ProMdlfileType type) {
  return outputOr(nullptr, ProMdlnameRetrieve, name, type);
}

ProError ProMdlWrapper_SessionModels(ProMdlType type, ElementCallback<ProMdl> callback) {
  Array<ProMdl> models;
  int32_t count = 0;
  const ProError status = ProSessionMdlList(type, models.variable(), &count);
  // The callback runs while the list is still held. The list is given back below even when the
  // listing failed, and the earlier status takes precedence.
  if (succeeded(status)) std::ranges::for_each(counted(models.get(), count), callback);
  return firstFailure(status, models.giveBackNow());
}

void ProMdlWrapper_Free(ProMdl /*model*/) {}

// The toolkit's status is dropped here and in the void calls that follow, so a caller cannot tell
// whether they took effect.
void ProMdlWrapper_Display(ProMdl model) { ProMdlDisplay(model); }

void ProMdlWrapper_Save(ProMdl model) { ProMdlSave(model); }

void ProMdlWrapper_Rename(ProMdl model, const char16_t* name) { ProMdlnameRename(model, name); }

void ProMdlWrapper_Delete(ProMdl model) { ProMdlDelete(model); }

void ProMdlWrapper_Erase(ProMdl model) { ProMdlErase(model); }

void ProMdlWrapper_EraseAll(ProMdl model) { ProMdlEraseAll(model); }

void ProMdlWrapper_EraseNotDisplayed() { ProMdlEraseNotDisplayed(); }

ProError ProMdlWrapper_ModelFileCopy(ProMdlfileType type, const char16_t* source, const char16_t* target) {
  if (isTooLong(source) || isTooLong(target)) return PRO_TK_LINE_TOO_LONG;
  return ProMdlfileMdlnameCopy(type, source, target);
}

ProError ProMdlWrapper_TreetoolRefresh(ProMdl /*ignored*/) {
  // Without a current window there is nothing to activate, and the status of the query is
  // returned.
  const auto [status, window] = ask(-1, ProWindowCurrentGet);
  return failed(status) ? status : ProWindowActivate(window);
}

void ProMdlWrapper_MdlnameGet(ProMdl model, char16_t* buffer, int32_t length) {
  // The length counts 16-bit characters, not bytes. A shorter buffer is refused even if this
  // model's name would fit, since the size of the name is not known beforehand.
  if (length >= kModelNameSize) ProMdlMdlnameGet(model, buffer);
}

void ProMdlWrapper_DisplaynameGet(ProMdl model, Flag withExtension, char16_t* buffer, int32_t length) {
  if (length >= kDisplayNameSize) ProMdlDisplaynameGet(model, toBoolean(withExtension), buffer);
}

void ProMdlWrapper_DirectoryPathGet(ProMdl model, char16_t* buffer, int32_t length) {
  if (length >= kPathSize) ProMdlDirectoryPathGet(model, buffer);
}

void ProMdlWrapper_VerstampGet(ProMdl model, char* buffer, int32_t length) {
  const auto [status, stamp] = ask(nullptr, ProMdlVerstampGet, model);
  if (failed(status)) return;
  Owner<char*, ProVerstampStringFree> text;
  // The status is not needed: whether there is text decides below. The owner frees the toolkit's
  // string on return, so the text is copied out before that.
  text.receive(ProVerstampStringGet, stamp);
  if (text) toolkit::copyIfFits({text.get()}, buffer, length);
}

int32_t ProMdlWrapper_IdGet(ProMdl model) { return outputLeft(-1, ProMdlIdGet, model); }

ProMdlType ProMdlWrapper_TypeGet(ProMdl model) { return outputLeft(-1, ProMdlTypeGet, model); }

int32_t ProMdlWrapper_WindowGet(ProMdl model) { return outputLeft(-1, ProMdlWindowGet, model); }

// A failed query reads as "no", so 0 does not prove that Creo refused the change.
Flag ProMdlWrapper_IsModifiable(ProMdl model, Flag showUi) {
  return outputOr(PRO_B_FALSE, ProMdlIsModifiable, model, toBoolean(showUi));
}

Flag ProMdlWrapper_IsSaveAllowed(ProMdl model, Flag showUi) {
  return outputOr(PRO_B_FALSE, ProMdlIsSaveAllowed, model, toBoolean(showUi));
}

Flag ProMdlWrapper_ModificationVerify(ProMdl model) { return outputOr(PRO_B_FALSE, ProMdlModificationVerify, model); }

// Unlike the two getters below, this one returns a record even on failure, so callers must look at
// its contents rather than test for null.
ProModelitem* ProMdlWrapper_ToModelitem(ProMdl model) { return recordLeft(ProMdlToModelitem, model); }

ProModelitem* ProMdlWrapper_ModelItemByIdGet(ProMdl model, ProType type, int32_t id) {
  // The record is filled from the arguments alone, so a wrong id shows only when the item is used.
  return copyRecord(ProModelitem{type, id, model}).release();
}

ProModelitem* ProMdlWrapper_ModelItemByNameGet(ProMdl model, ProType type, const char16_t* name) {
  return recordOrNull(ProModelitemByNameInit, model, type, name);
}

int32_t ProModeWrapper_CurrentGet() { return outputLeft(-1, ProModeCurrentGet); }

void ProNotifyWrapper_NotificationSet(int32_t type, NotificationFunction function) {
  ProNotificationSet(type, function);
}

void ProNotifyWrapper_NotificationUnset(int32_t type) { ProNotificationUnset(type); }

}  // namespace hostlib
