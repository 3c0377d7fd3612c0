// Records that the library allocates for the caller.
//
// They all come from one allocator with an unsized free, because callers do free a record through the export of a
// sister family.
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "source/support/Results.h"

namespace hostlib {

/// Ignores null.
inline void freeRecord(void* record) { ::operator delete(record); }

struct RecordDeleter {
  void operator()(void* record) const { freeRecord(record); }
};

/// Owns a record until `release` hands it to the caller.
template <typename Fields>
using Record = std::unique_ptr<Fields, RecordDeleter>;

/// A new record in which every byte is zero, padding included. `size` is for a record that only begins with `Fields`.
template <typename Fields>
Record<Fields> newRecord(std::size_t size = sizeof(Fields)) {
  static_assert(std::is_trivially_copyable_v<Fields>);
  return Record<Fields>(static_cast<Fields*>(std::memset(::operator new(size), 0, size)));
}

/// A new record with the same bytes.
template <typename Fields>
Record<Fields> copyRecord(const Fields& fields, std::size_t size = sizeof(Fields)) {
  Record<Fields> record = newRecord<Fields>(size);
  std::memcpy(record.get(), &fields, size);
  return record;
}

/// A new record that the operation has filled, or null when it fails.
template <typename Operation>
OutputOf<Operation>* recordOrNull(Operation operation, auto... arguments) {
  auto record = newRecord<OutputOf<Operation>>();
  return succeeded(operation(arguments..., record.get())) ? record.release() : nullptr;
}

/// The same, except that nothing is allocated until the operation has succeeded.
template <typename Operation>
OutputOf<Operation>* recordAfterSuccess(Operation operation, auto... arguments) {
  const auto [status, output] = ask({}, operation, arguments...);
  return succeeded(status) ? copyRecord(output).release() : nullptr;
}

/// A new record as the operation left it, whatever its status.
template <typename Operation>
OutputOf<Operation>* recordLeft(Operation operation, auto... arguments) {
  auto record = newRecord<OutputOf<Operation>>();
  operation(arguments..., record.get());
  return record.release();
}

}  // namespace hostlib
