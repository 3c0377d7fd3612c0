// What the Windows calls in this folder have in common.
//
// The calls are declared here rather than taken from the system's headers, so that wide text is `char16_t` and one
// declaration serves the system's DLLs on Windows and the stand-ins on Linux. x86-64 has one calling convention.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// Negative means failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

struct GUID {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::array<std::uint8_t, 8> data4;

  bool operator==(const GUID&) const = default;
};
static_assert(sizeof(GUID) == 16);

/// Slots 0 to 2 of every interface. A virtual destructor would take a slot, so there is none.
struct IUnknown {
  virtual HRESULT QueryInterface(const GUID& interfaceId, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

}  // namespace platform
