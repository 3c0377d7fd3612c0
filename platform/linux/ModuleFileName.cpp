#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/Process.h"

namespace platform {

std::uint32_t GetModuleFileNameW(HMODULE module, char16_t* path, std::uint32_t size) {
  Dl_info info{};
  if (size == 0 || dladdr(module, &info) == 0) return 0;
  try {
    std::u16string text = std::filesystem::absolute(info.dli_fname).u16string();
    std::replace(text.begin(), text.end(), u'/', u'\\');
    path[text.copy(path, size - 1)] = 0;
    return static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), size));
  } catch (const std::filesystem::filesystem_error&) {
    return 0;  // The path is not UTF-8.
  }
}

}  // namespace platform
