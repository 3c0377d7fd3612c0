// Hands the lists of ids that a section's operations give to a callback, and frees them. After a failed operation
// nothing is called and nothing is freed.
#pragma once

#include "source/support/Arrays.h"

namespace hostlib {

void forEachId(auto callback, auto operation, ProSection section) {
  int32_t* ids = nullptr;
  int32_t count = 0;
  if (failed(operation(section, &ids, &count))) return;
  const Array<int32_t> owner(ids);
  std::ranges::for_each(counted(ids, count), callback);
}

/// For two parallel lists; the callback gets their values in the operation's order.
void forEachIdPair(auto callback, auto operation, auto... arguments) {
  int32_t* first = nullptr;
  int32_t* second = nullptr;
  int32_t count = 0;
  if (failed(operation(arguments..., &first, &second, &count))) return;
  const Array<int32_t> freedLast(second);
  const Array<int32_t> freedFirst(first);
  for (int32_t index = 0; index < count; ++index) callback(first[index], second[index]);
}

}  // namespace hostlib
