#include "source/session/ProWindchillUtils.h"

#include "source/support/Arrays.h"
#include "toolkit/Text.h"

namespace hostlib {

using platform::SAFEARRAY;

namespace {

/// Null counts as empty.
std::u16string_view viewOf(const char16_t* text) {
  int32_t length = 0;
  ProWstringLengthGet(text, &length);
  return {text, static_cast<std::size_t>(length)};
}

ProError CopyWideStringBounded(char16_t* destination, const char16_t* source, int32_t length) {
  const std::u16string_view text = viewOf(source);
  if (!toolkit::copyIfFits(text, destination, length)) std::copy_n(text.data(), length, destination);
  return std::ssize(text) > length ? PRO_TK_OUT_OF_RANGE : PRO_TK_NO_ERROR;
}

ProError getText(char16_t* buffer, int32_t length, auto operation, auto... arguments) {
  WideText text;
  const ProError status = text.receive(operation, arguments...);
  return failed(status) ? status : CopyWideStringBounded(buffer, text.get(), length);
}

/// A new safe array in the caller's variable, open for writing to the end of the scope.
class StringList {
 public:
  StringList(std::size_t count, SAFEARRAY** destination) {
    const platform::SAFEARRAYBOUND bound{static_cast<std::uint32_t>(count), 0};
    *destination = platform::SafeArrayCreate(platform::VT_BSTR, 1, &bound);
    if (platform::SafeArrayAccessData(*destination, &data_) >= 0) array_ = *destination;
  }
  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;
  ~StringList() {
    if (array_) platform::SafeArrayUnaccessData(array_);
  }

  explicit operator bool() const { return array_ != nullptr; }

  void add(const char16_t* text) {
    const auto length = static_cast<std::uint32_t>(viewOf(text).size());
    static_cast<platform::BSTR*>(data_)[count_++] = platform::SysAllocStringLen(text, length);
  }

 private:
  SAFEARRAY* array_ = nullptr;
  void* data_ = nullptr;
  std::size_t count_ = 0;
};

void WstringArrayToSafeArray(char16_t** array, SAFEARRAY** destination) {
  const std::span<char16_t*> texts = elementsOf(array).value;
  if (texts.empty()) return;
  StringList list(texts.size(), destination);
  if (!list) return;
  for (const char16_t* const text : texts) list.add(text);
}

ProError FreeWstringArray(char16_t** array) {
  for (char16_t*& text : elementsOf(array).value) ProWstringproarrayFree(&text);
  return freeArray(array);
}

using WideTexts = Owner<char16_t**, FreeWstringArray>;

}  // namespace

void ProWindchillUtils_ServersCollect(SAFEARRAY** servers) {
  WideTexts texts;
  texts.receive(ProServersCollect);
  *servers = nullptr;
  if (texts) WstringArrayToSafeArray(texts.get(), servers);
}

void ProWindchillUtils_ContextsCollect(const char16_t* server, SAFEARRAY** contexts) {
  WideTexts texts;
  texts.receive(ProServerContextsCollect, server);
  if (texts) WstringArrayToSafeArray(texts.get(), contexts);
}

void ProWindchillUtils_WorkspacesCollect(const char16_t* server, SAFEARRAY** names, SAFEARRAY** contexts) {
  Owner<ProServerworkspacedata*, ProServerworkspacedataProarrayFree> array;
  if (failed(array.receive(ProServerWorkspacesCollect, server))) return;
  const std::span<ProServerworkspacedata> workspaces = elementsOf(array.get()).value;
  if (workspaces.empty()) return;

  StringList nameList(workspaces.size(), names);
  StringList contextList(workspaces.size(), contexts);
  if (!nameList || !contextList) return;
  for (const ProServerworkspacedata workspace : workspaces) {
    nameList.add(outputLeft(nullptr, ProServerworkspacedataNameGet, workspace));
    contextList.add(outputLeft(nullptr, ProServerworkspacedataContextGet, workspace));
  }
}

ProError ProWindchillUtils_ServerActiveGet(char16_t* buffer, int32_t length) {
  return getText(buffer, length, ProServerActiveGet);
}

ProError ProWindchillUtils_ServerActiveContextGet(const char16_t* server, char16_t* buffer, int32_t length) {
  return getText(buffer, length, ProServerContextGet, server);
}

ProError ProWindchillUtils_ServerAliasGet(const char16_t* url, const char16_t* workspace, char16_t* buffer,
                                          int32_t length) {
  return getText(buffer, length, ProServerAliasGet, url, workspace);
}

ProError ProWindchillUtils_ServerLocationGet(const char16_t* server, char16_t* buffer, int32_t length) {
  return getText(buffer, length, ProServerLocationGet, server);
}

ProError ProWindchillUtils_ServerWorkspaceGet(const char16_t* server, char16_t* buffer, int32_t length) {
  return getText(buffer, length, ProServerWorkspaceGet, server);
}

ProError ProWindchillUtils_ServerAliasedURLToURL(const char16_t* aliasedUrl, char16_t* buffer, int32_t length) {
  return getText(buffer, length, ProServerAliasedURLToURL, aliasedUrl);
}

ProError ProWindchillUtils_ModelNameToAliasedURL(const char16_t* server, const char16_t* modelName, char16_t* buffer,
                                                 int32_t length) {
  return getText(buffer, length, ProServerModelNameToAliasedURL, server, modelName);
}

ProError ProWindchillUtils_ServerAliasedURLToModelName(const char16_t* aliasedUrl, char16_t* secondText,
                                                       char16_t* firstText, int32_t length) {
  char16_t* first = nullptr;
  char16_t* second = nullptr;
  if (const ProError status = ProServerAliasedURLToModelName(aliasedUrl, &first, &second); failed(status)) {
    return status;
  }
  const WideText freedLast(second);
  const WideText freedFirst(first);
  const ProError status = CopyWideStringBounded(firstText, first, length);
  return firstFailure(status, CopyWideStringBounded(secondText, second, length));
}

ProError ProWindchillUtils_FileCopyToWS(const char16_t* file, const char16_t* workspace,
                                        const char16_t* primaryContent) {
  return ProFileCopyToWS(file, workspace, primaryContent);
}

ProError ProWindchillUtils_CurrentWorkspaceFileImport(int32_t dependencies, const char16_t* file) {
  return callWithArray(&file, 1, ProCurrentWorkspaceImport, dependencies);
}

}  // namespace hostlib
