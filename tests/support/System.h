// The library's calls to the operating system, as far as the tests watch or script them. On Windows they redirect the
// real DLL's imports; on Linux the test program defines the symbols that the sanitized library imports.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/ClrHosting.h"
#include "platform/Process.h"
#include "simulator/Creo.h"

namespace hostlib::test {

/// What `CLRCreateInstance` and `GetModuleFileNameW` do.
struct Hosting {
  std::function<decltype(platform::CLRCreateInstance)> createInstance;
  std::function<decltype(platform::GetModuleFileNameW)> moduleFileName;
};
Hosting& hosting();

/// The library's own allocations.
namespace heap {

/// Forgets all that went before.
void startWatching();

/// Fails the n-th allocation from now, counted from 1; 0 fails none.
void failAllocation(std::size_t n, simulator::Failure failure = simulator::Failure::kOnce);
bool hasFailed();

std::size_t liveBlocks();
/// Without the one that the address points into, if there is one.
std::size_t liveBlocksExcept(const void* address);
std::size_t sizeOf(const void* block);

}  // namespace heap

#if defined(_WIN32)
/// Points one of the DLL's imports at another function, and returns the one that it pointed at.
void* redirectImport(const char* name, void* replacement);
#endif

}  // namespace hostlib::test
