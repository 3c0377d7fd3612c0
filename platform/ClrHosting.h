// The hosting interface of the .NET Framework 4 runtime: mscoree.dll on Windows, embedded Mono on Linux.
//
// Each interface is declared up to the last method that the library calls. The methods without parameters that answer
// E_NOTIMPL only keep their slots.
#pragma once

#include "platform/Com.h"

namespace platform {

inline constexpr GUID CLSID_CLRMetaHost{0x9280188D, 0x0E8E, 0x4867, {0xB3, 0x0C, 0x7F, 0xA8, 0x38, 0x84, 0xE8, 0xDE}};
inline constexpr GUID IID_ICLRMetaHost{0xD332DB9E, 0xB9B3, 0x4125, {0x82, 0x07, 0xA1, 0x48, 0x84, 0xF5, 0x32, 0x16}};
inline constexpr GUID IID_ICLRRuntimeInfo{0xBD39D1D2, 0xBA2F, 0x486A, {0x89, 0xB0, 0xB4, 0xB0, 0xCB, 0x46, 0x68, 0x91}};
inline constexpr GUID CLSID_CLRRuntimeHost{
    0x90F1A06E, 0x7712, 0x4762, {0x86, 0xB5, 0x7A, 0x5E, 0xBA, 0x6B, 0xDB, 0x02}};
inline constexpr GUID IID_ICLRRuntimeHost{0x90F1A06C, 0x7712, 0x4762, {0x86, 0xB5, 0x7A, 0x5E, 0xBA, 0x6B, 0xDB, 0x02}};

struct ICLRMetaHost : IUnknown {
  virtual HRESULT GetRuntime(const char16_t* version, const GUID& interfaceId, void** runtime) = 0;  // slot 3
};

struct ICLRRuntimeInfo : IUnknown {
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT GetInterface(const GUID& classId, const GUID& interfaceId, void** object) = 0;  // slot 9
  virtual HRESULT IsLoadable(std::int32_t* loadable) = 0;                                         // slot 10
};

struct ICLRRuntimeHost : IUnknown {
  virtual HRESULT Start() = 0;  // slot 3
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  /// Runs `static int method(string argument)`.
  virtual HRESULT ExecuteInDefaultAppDomain(const char16_t* assemblyPath, const char16_t* type, const char16_t* method,
                                            const char16_t* argument, std::uint32_t* result) = 0;  // slot 11
};

extern "C" HRESULT CLRCreateInstance(const GUID& classId, const GUID& interfaceId, void** object);

}  // namespace platform
