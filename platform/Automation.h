// OLE Automation's strings and safe arrays: oleaut32.dll on Windows, a stand-in with the same memory layout on Linux.
#pragma once

#include <cstddef>

#include "platform/Com.h"

namespace platform {

/// The address of terminated text. Its length in bytes is in the four bytes before it.
using BSTR = char16_t*;

inline constexpr std::uint16_t VT_BSTR = 8;

struct SAFEARRAYBOUND {
  std::uint32_t cElements;
  std::int32_t lLbound;
};

/// With one dimension.
struct SAFEARRAY {
  std::uint16_t cDims;
  std::uint16_t fFeatures;
  std::uint32_t cbElements;
  std::uint32_t cLocks;
  void* pvData;
  SAFEARRAYBOUND bound;
};
static_assert(sizeof(SAFEARRAY) == 32 && offsetof(SAFEARRAY, pvData) == 16 && offsetof(SAFEARRAY, bound) == 24);

extern "C" {

/// Null when memory runs out. A null text gives `length` zeros.
BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length);

/// An array of null elements; null when memory runs out. The stand-in knows one dimension of `VT_BSTR` only.
SAFEARRAY* SafeArrayCreate(std::uint16_t type, std::uint32_t dimensions, const SAFEARRAYBOUND* bounds);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);

/// Frees the strings too. It fails while the data is being accessed. The library's callers use it.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
}

}  // namespace platform
