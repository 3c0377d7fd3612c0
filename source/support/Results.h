// The forms in which an export turns the output of a toolkit operation into its result. The output is the operation's
// last parameter; each form supplies it and passes the other arguments on.
#pragma once

#include <tuple>
#include <type_traits>

#include "toolkit/Toolkit.h"

namespace hostlib {

template <typename... Parameters>
auto lastParameter(ProError (*)(Parameters...))
    -> std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;

/// The type that an operation writes through its last parameter.
template <typename Operation>
using OutputOf = std::remove_pointer_t<decltype(lastParameter(static_cast<typename Operation::Signature*>(nullptr)))>;

template <typename Value>
struct Answer {
  ProError status;
  Value value;

  Value valueOr(Value fallback) const { return succeeded(status) ? value : fallback; }
};

/// The status, and the output that started at `start`.
template <typename Operation>
Answer<OutputOf<Operation>> ask(OutputOf<Operation> start, Operation operation, auto... arguments) {
  const ProError status = operation(arguments..., &start);
  return {status, start};
}

/// The output, or `fallback` when the operation fails, whatever it wrote.
template <typename Operation>
OutputOf<Operation> outputOr(OutputOf<Operation> fallback, Operation operation, auto... arguments) {
  return ask(fallback, operation, arguments...).valueOr(fallback);
}

/// What the operation left in an output that started at `start`, whatever its status.
template <typename Operation>
OutputOf<Operation> outputLeft(OutputOf<Operation> start, Operation operation, auto... arguments) {
  return ask(start, operation, arguments...).value;
}

/// Copies the output to the caller's storage, which stays untouched when the operation fails.
template <typename Operation>
void outputInto(OutputOf<Operation>* destination, Operation operation, auto... arguments) {
  const auto [status, output] = ask({}, operation, arguments...);
  if (succeeded(status)) *destination = output;
}

/// Whether a yes-or-no operation succeeds and answers anything but no.
bool confirms(auto operation, auto... arguments) {
  return outputOr(PRO_B_FALSE, operation, arguments...) != PRO_B_FALSE;
}

/// The status of the earlier of two steps that both ran, if it failed, or else that of the later.
constexpr ProError firstFailure(ProError earlier, ProError later) { return failed(earlier) ? earlier : later; }

}  // namespace hostlib
