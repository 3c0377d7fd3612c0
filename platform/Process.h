// The library's place in the process that loaded it.
#pragma once

#include <cstdint>

namespace platform {

using HMODULE = const struct ModuleOpaque*;

/// The library's own module, not the program's.
HMODULE thisModule();

/// Writes the module's path, with backslashes, and returns its length: 0 on failure, `size` when the path was cut.
extern "C" std::uint32_t GetModuleFileNameW(HMODULE module, char16_t* path, std::uint32_t size);

/// Writes the text to standard output at once, and nothing after it.
void printWide(const char16_t* text);

}  // namespace platform
