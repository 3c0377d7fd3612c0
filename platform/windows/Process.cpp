#include "platform/Process.h"

#include <cstdio>
#include <cwchar>

// The linker puts this symbol at the start of the image, and that address is the module's handle.
extern "C" const char __ImageBase;

namespace platform {

HMODULE thisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

void printWide(const char16_t* text) {
  std::wprintf(L"%ls", reinterpret_cast<const wchar_t*>(text));
  std::fflush(stdout);
}

}  // namespace platform
