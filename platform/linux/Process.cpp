#include "platform/Process.h"

#include <cstdio>

namespace platform {

HMODULE thisModule() {
  static const char anyAddressInTheModule = 0;
  return reinterpret_cast<HMODULE>(&anyAddressInTheModule);
}

// Here a wide print would bar the whole process from narrow ones, or fail after one. The messages are ASCII.
void printWide(const char16_t* text) {
  for (; *text != 0; ++text) std::putchar(*text);
  std::fflush(stdout);
}

}  // namespace platform
