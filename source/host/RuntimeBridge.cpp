/*
 * Loads the .NET runtime into the process and runs two methods of the managed add-in in it.
 * Connecting goes from the meta host to the runtime info to the runtime host, builds the path of
 * the add-in and calls it through the runtime host. The interface pointers and the path outlive
 * the call, so that disconnecting can use the same host. A failed step releases all three
 * pointers, after which disconnecting has no host to call.
 */
#include "source/host/RuntimeBridge.h"

#include <string>
#include <utility>

#include "platform/ClrHosting.h"
#include "platform/Process.h"

namespace hostlib {

using namespace platform;

namespace {

// The contract with the add-in.
constexpr const char16_t* kRuntimeVersion = u"v4.0.30319";
constexpr const char16_t* kAssemblyFile = u"Tarvenex.ZovIdiv.Collaboration.dll";
constexpr const char16_t* kAddinType = u"CreoApp.CreoHost.KinetraAddin";
// `ExecuteInDefaultAppDomain` finds only methods of the form `static int Name(string)`, so both
// entry points of the add-in must keep that signature.
constexpr const char16_t* kConnectMethod = u"ConnectToCreoPtc";
constexpr const char16_t* kDisconnectMethod = u"DisconnectFromCreoPtc";
constexpr const char16_t* kMethodArgument = u"HelloWorld";

constexpr const char16_t* kStartFailed = u"CLR failed to start.";

// Plain pointers on purpose: a destructor would call into the runtime while Windows unloads the library.
ICLRMetaHost* metaHost = nullptr;
ICLRRuntimeInfo* runtimeInfo = nullptr;
ICLRRuntimeHost* runtimeHost = nullptr;

std::u16string AddinAssemblyPath;

template <typename Interface>
void** receiver(Interface*& pointer) {
  return reinterpret_cast<void**>(&pointer);
}

// Clears the variable as it releases, so a repeated call finds null and does nothing.
template <typename Interface>
void release(Interface*& pointer) {
  if (pointer) std::exchange(pointer, nullptr)->Release();
}

void ReleaseClrInterfaces() {
  release(metaHost);
  release(runtimeInfo);
  release(runtimeHost);
}

HRESULT ReportHostFailure(HRESULT code, const char16_t* message) {
  printWide(message);
  ReleaseClrInterfaces();
  return code;
}

HRESULT StartClrRuntime() {
  ReleaseClrInterfaces();  // Those of an earlier start.

  HRESULT result = CLRCreateInstance(CLSID_CLRMetaHost, IID_ICLRMetaHost, receiver(metaHost));
  if (result < 0) return ReportHostFailure(result, u"CLRCreateInstance failed");

  result = metaHost->GetRuntime(kRuntimeVersion, IID_ICLRRuntimeInfo, receiver(runtimeInfo));
  if (result < 0) return ReportHostFailure(result, u"ICLRMetaHost::GetRuntime failed");

  std::int32_t loadable = 0;
  result = runtimeInfo->IsLoadable(&loadable);
  if (result < 0) return ReportHostFailure(result, u"ICLRRuntimeInfo::IsLoadable failed.");
  // The call can succeed and still answer no. `result` then holds no failure, so `E_FAIL` takes
  // its place.
  if (!loadable) return ReportHostFailure(E_FAIL, u".NET runtime cannot be loaded");

  result = runtimeInfo->GetInterface(CLSID_CLRRuntimeHost, IID_ICLRRuntimeHost, receiver(runtimeHost));
  if (result < 0) return ReportHostFailure(result, u"ICLRRuntimeInfo::GetInterface failed.");

  result = runtimeHost->Start();
  return result < 0 ? ReportHostFailure(result, kStartFailed) : S_OK;
}

/// The whole path of the library's file; empty when Windows does not tell.
std::u16string libraryPath() {
  constexpr std::uint32_t kUsualLimit = 260;
  std::u16string path;
  for (std::uint32_t size = kUsualLimit;; size *= 2) {
    path.assign(size, 0);
    const std::uint32_t length = GetModuleFileNameW(thisModule(), path.data(), size);
    // A length equal to the size means that the path was cut, so the loop tries again with 520,
    // then 1040 characters. A failure gives length 0 and thus an empty path.
    if (length < size) return path.substr(0, length);
  }
}

void BuildAddinAssemblyPath() {
  const std::u16string path = libraryPath();
  const std::size_t backslash = path.rfind(u'\\');
  // For `C:\app\host.dll` the last backslash is at 6, and the first 7 characters, `C:\app\`, go
  // before the file name. Without a backslash the former value stays.
  if (backslash != std::u16string::npos) AddinAssemblyPath = path.substr(0, backslash + 1) + kAssemblyFile;
}

// Needs the runtime host that `StartClrRuntime` leaves. The add-in's own return value does not
// affect the result.
HRESULT callAddin(const char16_t* method) {
  std::uint32_t ignored = 0;
  const HRESULT result =
      runtimeHost->ExecuteInDefaultAppDomain(AddinAssemblyPath.c_str(), kAddinType, method, kMethodArgument, &ignored);
  return result < 0 ? ReportHostFailure(result, u"Failed to call") : result;
}

}  // namespace

HRESULT ConnectManagedAddin() {
  if (const HRESULT result = StartClrRuntime(); result < 0) return ReportHostFailure(result, kStartFailed);
  BuildAddinAssemblyPath();
  return callAddin(kConnectMethod);
}

std::int32_t DisconnectManagedAddin() {
  // Has to come before the release, because the call goes through `runtimeHost`.
  if (runtimeHost) callAddin(kDisconnectMethod);
  ReleaseClrInterfaces();
  return 0;
}

}  // namespace hostlib
