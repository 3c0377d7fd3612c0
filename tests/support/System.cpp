#include "tests/support/System.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostlib::test {
namespace {

// These sit behind the allocator, so they must not allocate.
struct Block {
  const void* address;
  std::size_t size;
};
std::array<Block, 1024> blocks;
std::size_t blockCount = 0;

std::size_t allocationCount = 0;
std::size_t firstFailure = 0;
simulator::Failure failureMode = simulator::Failure::kOnce;
bool allocationFailed = false;

Block* findBlock(const void* address) {
  for (Block& block : std::span(blocks.data(), blockCount)) {
    if (block.address == address) return &block;
  }
  return nullptr;
}

void* allocateForLibrary(std::size_t size) {
  ++allocationCount;
  if (firstFailure != 0 &&
      (failureMode == simulator::Failure::kOnce ? allocationCount == firstFailure : allocationCount >= firstFailure)) {
    allocationFailed = true;
    return nullptr;
  }
  // Rubbish, so that a record that should start zero-filled shows when it does not.
  void* const address = std::memset(std::malloc(size), 0xAB, size);
  blocks.at(blockCount++) = {address, size};
  return address;
}

void freeBlock(void* address) {
  if (Block* const block = findBlock(address)) *block = blocks[--blockCount];
  std::free(address);
}

platform::HRESULT createInstance(const platform::GUID& classId, const platform::GUID& interfaceId, void** object) {
  return hosting().createInstance(classId, interfaceId, object);
}

std::uint32_t moduleFileName(platform::HMODULE module, char16_t* path, std::uint32_t size) {
  return hosting().moduleFileName(module, path, size);
}

}  // namespace

Hosting& hosting() {
  static Hosting scripts;
  return scripts;
}

void heap::startWatching() {
#if defined(_WIN32)
  redirectImport("malloc", reinterpret_cast<void*>(allocateForLibrary));
  redirectImport("free", reinterpret_cast<void*>(freeBlock));
  redirectImport("CLRCreateInstance", reinterpret_cast<void*>(createInstance));
  redirectImport("GetModuleFileNameW", reinterpret_cast<void*>(moduleFileName));
#endif
  blockCount = 0;
  allocationFailed = false;
  failAllocation(0);
}

void heap::failAllocation(std::size_t n, simulator::Failure failure) {
  firstFailure = n == 0 ? 0 : allocationCount + n;
  failureMode = failure;
}

bool heap::hasFailed() { return allocationFailed; }

std::size_t heap::liveBlocks() { return blockCount; }

std::size_t heap::liveBlocksExcept(const void* address) {
  return std::ranges::count_if(std::span(blocks.data(), blockCount), [&](const Block& block) {
    return reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(block.address) >= block.size;
  });
}

std::size_t heap::sizeOf(const void* block) { return findBlock(block) ? findBlock(block)->size : 0; }

#if defined(_WIN32)

void* redirectImport(const char* name, void* replacement) {
  auto* const image = reinterpret_cast<char*>(GetModuleHandleA("Tarvenex.ZovIdiv.HostLib.dll"));
  const auto* const headers =
      reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports); dll->Name != 0; ++dll) {
    const auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(image + dll->OriginalFirstThunk);
    for (auto** slot = reinterpret_cast<void**>(image + dll->FirstThunk); entry->u1.AddressOfData; ++entry, ++slot) {
      const auto* const import = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(image + entry->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
      return std::exchange(*slot, replacement);
    }
  }
  std::abort();  // The DLL does not import it.
}

}  // namespace hostlib::test

#else

namespace {

bool isInLibrary(const void* code) {
  static const void* const library = [] {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(user_initialize_plus), &info);
    return info.dli_fbase;
  }();
  dl_find_object found{};
  return _dl_find_object(const_cast<void*>(code), &found) == 0 && found.dlfo_map_start == library;
}

}  // namespace
}  // namespace hostlib::test

platform::HRESULT platform::CLRCreateInstance(const GUID& classId, const GUID& interfaceId, void** object) {
  return hostlib::test::createInstance(classId, interfaceId, object);
}

std::uint32_t platform::GetModuleFileNameW(HMODULE module, char16_t* path, std::uint32_t size) {
  return hostlib::test::moduleFileName(module, path, size);
}

void* operator new(std::size_t size) {
  using namespace hostlib::test;
  void* const address = isInLibrary(__builtin_return_address(0)) ? allocateForLibrary(size) : std::malloc(size);
  return address ? address : throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }

void operator delete(void* address) noexcept { hostlib::test::freeBlock(address); }

void operator delete(void* address, std::size_t size) noexcept {
  using namespace hostlib::test;
  if (findBlock(address) && heap::sizeOf(address) != size) std::abort();  // Freed as a record of another size.
  freeBlock(address);
}

#endif
