// How a toolkit operation reaches Creo: by name, through the table of functions that Creo hands over at start-up.
#pragma once

#include <atomic>
#include <cstdint>

#include "toolkit/records/Core.h"

namespace toolkit {

using Address = void (*)();

/// Creo's number for this application: the first argument of every function in its table.
inline std::int32_t applicationId = 0;

/// The function of that name in Creo's table. A missing one is reported on standard error and gives null.
Address findFunction(const char* name);

template <typename Self, typename Signature>
class Operation;

/// Base of the objects that `PRO_OPERATION` declares; they are called like functions.
///
/// The pointer starts out at a stub that looks the function up and takes its own place, so every later call is a load
/// and a jump.
template <typename Self, typename... Parameters>
class Operation<Self, ProError(Parameters...)> {
 public:
  using Signature = ProError(Parameters...);

  ProError operator()(Parameters... arguments) const {
    return function_.load(std::memory_order_relaxed)(applicationId, arguments...);
  }

  /// Makes the next call look the function up again.
  static void forget() { function_.store(findAndCall, std::memory_order_relaxed); }

 private:
  using Function = ProError (*)(std::int32_t application, Parameters...);

  static ProError findAndCall(std::int32_t application, Parameters... arguments) {
    const auto function = reinterpret_cast<Function>(findFunction(Self::kTableName));
    if (!function) return PRO_TK_GENERAL_ERROR;
    function_.store(function, std::memory_order_relaxed);
    return function(application, arguments...);
  }

  static inline constinit std::atomic<Function> function_{findAndCall};
};

}  // namespace toolkit
