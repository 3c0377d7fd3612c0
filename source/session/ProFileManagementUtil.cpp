#include "source/session/ProFileManagementUtil.h"

#include "source/support/Arrays.h"

namespace hostlib {

namespace {

ProError showTypeDialog(auto operation, const char16_t* title, const ProMdlfileType* types, int32_t count,
                        const char16_t* folder, const char16_t* preselected, char16_t* chosen) {
  Array<ProMdlfileType> array;
  const ProError status = array.allocateCopy(types, count, /*step=*/count);
  if (failed(status) || count < 0) return status;
  return operation(title, array.get(), nullptr, nullptr, folder, preselected, chosen);
}

}  // namespace

void ProFileManagementUtil_ApplExecPathGet(char16_t* buffer, int32_t length) {
  if (length >= kPathSize) ProToolkitApplExecPathGet(buffer);
}

void ProFileManagementUtil_ApplTextPathGet(char16_t* buffer, int32_t length) {
  if (length >= kPathSize) ProToolkitApplTextPathGet(buffer);
}

void ProFileManagementUtil_DirectoryCurrentGet(char16_t* buffer, int32_t length) {
  if (length >= kPathSize) ProDirectoryCurrentGet(buffer);
}

void ProFileManagementUtil_DirectoryChange(const char16_t* path) { ProDirectoryChange(path); }

ProError ProFileManagementUtil_FileMdlnameOpen(const char16_t* title, const char16_t* filter, const char16_t* folder,
                                               const char16_t* preselected, char16_t* chosen) {
  return ProFileMdlnameOpen(title, filter, nullptr, nullptr, folder, preselected, chosen);
}

ProError ProFileManagementUtil_FileMdlnameSave(const char16_t* title, const char16_t* filter, const char16_t* folder,
                                               const char16_t* preselected, char16_t* chosen) {
  return ProFileMdlnameSave(title, filter, nullptr, nullptr, folder, preselected, chosen);
}

ProError ProFileManagementUtil_FileMdlfiletypeOpen(const char16_t* title, const ProMdlfileType* types, int32_t count,
                                                   const char16_t* folder, const char16_t* preselected,
                                                   char16_t* chosen) {
  return showTypeDialog(ProFileMdlfiletypeOpen, title, types, count, folder, preselected, chosen);
}

ProError ProFileManagementUtil_FileMdlfiletypeSave(const char16_t* title, const ProMdlfileType* types, int32_t count,
                                                   const char16_t* folder, const char16_t* preselected,
                                                   char16_t* chosen) {
  return showTypeDialog(ProFileMdlfiletypeSave, title, types, count, folder, preselected, chosen);
}

}  // namespace hostlib
