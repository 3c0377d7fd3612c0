#include "simulator/program/Library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace simulator {
namespace {

#if defined(_WIN32)
HMODULE load(const char* path) { return LoadLibraryA(path); }
void* find(HMODULE module, const char* name) { return reinterpret_cast<void*>(GetProcAddress(module, name)); }
#else
void* load(const char* path) { return dlopen(path, RTLD_NOW); }
void* find(void* module, const char* name) { return dlsym(module, name); }
#endif

}  // namespace

Library loadLibrary(const char* path) {
  const auto module = load(path);
  if (!module) return {};
  return {reinterpret_cast<decltype(Library::initialize)>(find(module, "user_initialize_plus")),
          reinterpret_cast<decltype(Library::terminate)>(find(module, "user_terminate_plus"))};
}

}  // namespace simulator
