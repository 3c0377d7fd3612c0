#include "platform/Automation.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace platform {
namespace {

using BytesInString = std::uint32_t;

constexpr std::uint16_t FADF_BSTR = 0x100;
constexpr auto DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000D);

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length) {
  const std::size_t bytes = length * sizeof(char16_t);
  auto* const prefix = static_cast<BytesInString*>(std::calloc(1, sizeof(BytesInString) + bytes + sizeof(char16_t)));
  if (!prefix) return nullptr;
  *prefix = static_cast<BytesInString>(bytes);
  const auto string = reinterpret_cast<BSTR>(prefix + 1);
  if (text) std::copy_n(text, length, string);
  return string;
}

SAFEARRAY* SafeArrayCreate(std::uint16_t type, std::uint32_t dimensions, const SAFEARRAYBOUND* bounds) {
  if (type != VT_BSTR || dimensions != 1) return nullptr;
  auto* const array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY) + bounds->cElements * sizeof(BSTR)));
  if (array) *array = {1, FADF_BSTR, sizeof(BSTR), 0, array + 1, *bounds};
  return array;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array || array->cLocks == 0) return E_INVALIDARG;
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->cLocks != 0) return DISP_E_ARRAYISLOCKED;
  for (const BSTR string : std::span(static_cast<BSTR*>(array->pvData), array->bound.cElements)) {
    if (string) std::free(reinterpret_cast<BytesInString*>(string) - 1);
  }
  std::free(array);
  return S_OK;
}

}  // namespace platform
