#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "simulator/Selections.h"
#include "tests/support/Expectations.h"
#include "tests/support/System.h"
#include "toolkit/Text.h"

namespace hostlib::test {

using namespace std::string_literals;

/// What a scenario gives when an exception leaves its export.
inline const Value kToolkitException = "the toolkit's exception"s;

/// A call whose failure does not lead to the scenario's usual failure answer.
struct Step {
  OperationName operation;
  std::optional<Value> answer;  ///< Empty when the export carries on as if nothing had happened.
  int occurrence = 0;           ///< Which call of the operation, counted from 1; 0 for each of them.
};

inline Step ignores(const OperationName& operation, int occurrence = 0) { return {operation, {}, occurrence}; }

/// An export that makes several toolkit calls, or allocates. A failed free is ignored unless a step says otherwise.
struct Scenario {
  Invocation call;
  Value success;
  Value failure;
  std::vector<Step> steps = {};
};

/// The library, started in a new Creo but without the .NET runtime. A test fails if it ends with a problem in Creo's
/// ledger or with a block of the library's heap still allocated.
class LibraryTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Scripts what all tests of a fixture need. It runs for each new Creo.
  virtual void furnish() {}

  /// For rising n, runs each scenario in a new Creo, prepared by `arrange`, with toolkit call n failed, once and from
  /// then on; then the same with allocation n. Every run must give the stated answer and leak nothing.
  void checkFaults(const std::function<void()>& arrange, const std::vector<Scenario>& scenarios);
  void checkFaults(const std::vector<Scenario>& scenarios) {
    checkFaults([] {}, scenarios);
  }

 private:
  void restart();

  std::optional<Creo> creo_;
};

/// The names of the operations that were called since this was last asked, with blanks between them.
std::string takeCalls();

/// The arguments of the last call of an operation or a method.
Value argumentsOf(const std::string& operation);

/// Whether the operation has been called and not failed on purpose: the outcome of an export without a result.
bool reached(const OperationName& operation);

/// Ends the failing of calls and allocations, so that a scenario can clean up after its export.
void stopFaults();

/// Gives an export's result to its free function, and tells whether there was one.
template <typename T>
bool freed(T* result, auto free) {
  stopFaults();
  if (result) free(result);
  return result != nullptr;
}

/// The content of a record that the library allocated, or null. The record is checked for its size and freed.
template <typename T>
Value take(T* record, void (*free)(T*)) {
  if (!record) return nullptr;
  EXPECT_EQ(heap::sizeOf(record), sizeof(T));
  const Value content = *record;
  free(record);
  return content;
}
Value take(ProModelitem* item);

/// What an export writes to the storage that its last argument points to, which starts as `untouched<T>()`.
template <typename T>
T untouched() {
  std::array<unsigned char, sizeof(T)> bytes;
  bytes.fill(0x11);
  return std::bit_cast<T>(bytes);
}

template <typename T>
T written(auto function, auto... arguments) {
  T storage = untouched<T>();
  function(arguments..., &storage);
  return storage;
}

/// What an export leaves in a text buffer of `length` characters, its last two arguments: '#' for a character that it
/// did not touch and '0' for a terminator. The buffer has no spare room, so an overrun shows.
template <typename Character = char16_t>
std::string filled(int32_t length, auto function, auto... arguments) {
  std::vector<Character> buffer(std::max(length, 1), '#');
  function(arguments..., buffer.data(), length);
  std::string shown;
  for (const Character character : buffer) shown += character == 0 ? '0' : static_cast<char>(character);
  return shown;
}

/// The same, after the export's result and a blank.
std::string answered(int32_t length, auto function, auto... arguments) {
  int32_t result = 0;
  const std::string content =
      filled(length, [&](char16_t* buffer, int32_t) { result = function(arguments..., buffer, length); });
  return std::to_string(result) + ' ' + content;
}

/// A name block with something after the terminator, which shows whether all of it is copied.
ProName nameBlock(std::u16string_view name);

/// Calls an export as the .NET marshaller may: with a 32-bit value in place of a one-byte argument or result.
template <typename Signature>
Signature* calledAs(auto* function) {
  return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(function));
}

/// A callback that notes its arguments; `takeCallbacks` tells them, call by call.
void noteCallback(const Arguments& arguments);
std::string takeCallbacks();

template <typename... Parameters>
void noted(Parameters... arguments) {
  noteCallback({Value(arguments)...});
}

/// What `takeCallbacks` tells after calls with these arguments.
std::string callbacks(const std::vector<Arguments>& calls);

}  // namespace hostlib::test
