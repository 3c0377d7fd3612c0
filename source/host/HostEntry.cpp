// The application entries that the toolkit calls when Creo starts and stops the library.

#include <cstdio>

#include "source/host/RuntimeBridge.h"
#include "toolkit/Startup.h"
#include "toolkit/Text.h"
#include "toolkit/Toolkit.h"

namespace {

constexpr int32_t kStarted = 0;
constexpr int32_t kNotStarted = -1;

// Only the beginning of the text has to be a number, after optional white space: "12abc" passes,
// "abc12" and an empty text do not.
bool startsWithNumber(const char* text) {
  int number = 0;
  return std::sscanf(text, "%d", &number) == 1;
}

}  // namespace

int32_t HostInitialize(int32_t /*argumentCount*/, char** /*arguments*/, const char* version, const char* build,
                       char16_t* /*errorBuffer*/) {
  int32_t toolkitSize = 0;
  if (failed(toolkit::checkWideCharacterSize(sizeof(char16_t), &toolkitSize))) return kNotStarted;
  // The null tests stand first because `sscanf` must not read from a null pointer.
  if (!version || !build || !startsWithNumber(build)) return kNotStarted;

  ProPath path{};
  ProToolkitApplExecPathGet(path.data());
  ProMessageClear();
  ProToolkitApplTextPathGet(path.data());
  ProMessageClear();

  // Only `S_OK` counts as started; another code, even a positive success code, becomes -1.
  return hostlib::ConnectManagedAddin() == platform::S_OK ? kStarted : kNotStarted;
}

int32_t HostTerminate() { return hostlib::DisconnectManagedAddin(); }
