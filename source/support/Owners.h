// Owners of what the toolkit hands out and wants back.
#pragma once

#include <type_traits>
#include <utility>

#include "toolkit/Toolkit.h"

namespace hostlib {

/// Holds a handle, or null, and gives it to the operation `giveBack` at the end of its scope.
template <typename Handle, auto giveBack>
class Owner {
 public:
  Owner() = default;
  explicit Owner(Handle handle) : handle_(handle) {}
  Owner(Owner&& other) noexcept : handle_(other.release()) {}
  Owner& operator=(Owner&&) = delete;
  ~Owner() {
    if (handle_) giveBackNow();
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  /// Takes the output of an operation into an empty owner. What a failed operation wrote is not trusted.
  ProError receive(auto operation, auto... arguments) {
    Handle handle = nullptr;
    const ProError status = operation(arguments..., &handle);
    if (succeeded(status)) handle_ = handle;
    return status;
  }

  /// The variable itself, for an operation that changes what is already owned.
  Handle* variable() { return &handle_; }

  /// Someone else owns it from here on.
  Handle release() { return std::exchange(handle_, nullptr); }

  /// For a free whose status or place in the order of calls matters. It calls the toolkit even for null.
  ProError giveBackNow() {
    Handle handle = release();
    if constexpr (std::is_invocable_v<decltype(giveBack), Handle>) {
      return giveBack(handle);
    } else {
      return giveBack(&handle);
    }
  }

 private:
  Handle handle_ = nullptr;
};

using NarrowText = Owner<char*, ProStringFree>;
using WideText = Owner<char16_t*, ProWstringFree>;
using Selection = Owner<ProSelection, ProSelectionFree>;
using Reference = Owner<ProReference, ProReferenceFree>;

}  // namespace hostlib
