// The words in which a test says what an operation must receive, what it writes, and what the export makes of that.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulator/Creo.h"
#include "simulator/ElementTrees.h"
#include "simulator/Memory.h"

namespace hostlib::test {

using namespace simulator;

/// A handle or pointer of any type that only passes through. It uses the upper half, so a cut to 32 bits shows.
struct Fake {
  std::uintptr_t bits;

  template <typename T>
  operator T*() const {
    return reinterpret_cast<T*>(bits);
  }
};

constexpr Fake fake(std::uintptr_t number) { return {0x5A5A'0000'0000 + number * 0x100}; }

inline constexpr Fake p1 = fake(1), p2 = fake(2), p3 = fake(3), p4 = fake(4), p5 = fake(5), p6 = fake(6), p7 = fake(7),
                      p8 = fake(8);

/// True for a 32-bit flag, and false to anyone who reads only its low byte.
inline constexpr int32_t kTrue = 0x100;

struct OperationName {
  template <typename Operation>
  OperationName(Operation) : name(Operation::kName) {}

  std::string name;
};

/// One argument of an operation: a value that it must equal, or what one of the functions below makes.
struct Expected {
  Expected() = default;
  template <typename T>
  Expected(const T& value) : wanted(value) {}

  std::optional<Value> wanted;
  std::function<Value(const Value&)> view;  ///< What to compare, if not the argument itself.
  std::string output;                       ///< Bytes that the operation writes through the argument.
  std::optional<Value> answer;              ///< Set for the output that the export is after.
};

inline const Expected kAnything;

/// An output that the export drops. It is written all the same, which shows whether there is room for it.
template <typename T>
Expected dropped(const T& value) {
  Expected expected;
  expected.output.assign(reinterpret_cast<const char*>(&value), sizeof value);
  return expected;
}

/// The output that the export is after.
template <typename T>
Expected out(const T& value) {
  Expected expected = dropped(value);
  expected.answer = value;
  return expected;
}

Expected viewed(Value wanted, std::function<Value(const Value&)> view);

template <typename T>
Expected pointsTo(const T& value) {
  return viewed(value, [](const Value& argument) { return Value(*argument.as<const T*>()); });
}

template <typename Character>
Expected text(const Character* wanted) {
  using String = std::basic_string<Character>;
  return viewed(String(wanted), [](const Value& argument) { return Value(String(argument.as<const Character*>())); });
}

/// A toolkit array with these elements.
template <typename T>
Expected arrayOf(const std::vector<T>& elements) {
  return viewed(elements, [](const Value& argument) { return Value(contentsOf(argument.as<const T*>())); });
}

/// An element path with these items, each as its type and its value.
Expected pathOf(const std::vector<int32_t>& items);

/// Scripts an operation to check its arguments, write its outputs and answer the status.
void expect(const OperationName& operation, std::vector<Expected> arguments, ProError status = PRO_TK_NO_ERROR);

/// The same for an operation that succeeds after doing something more.
void expectThen(const OperationName& operation, std::vector<Expected> arguments,
                std::function<void(const Arguments&)> action);

/// Scripts an operation to write nothing and answer `kRefused`.
void refuse(const OperationName& operation);

/// Scripts an operation to hand out a new toolkit array through its last argument, after checking the others.
template <typename T>
void expectArray(const OperationName& operation, std::vector<Expected> inputs, const std::vector<T>& elements) {
  inputs.push_back(kAnything);
  expectThen(operation, std::move(inputs),
             [elements](const Arguments& arguments) { *arguments.back().as<T**>() = newArray(elements); });
}

/// Scripts a visit operation, whose last three arguments are the action, no filter and the app data, to check its other
/// arguments and visit the objects. The action must ask to go on each time.
template <typename Visited>
void expectVisit(const OperationName& operation, std::vector<Expected> inputs, const std::vector<Visited>& objects) {
  inputs.insert(inputs.end(), {kAnything, nullptr, kAnything});
  expectThen(operation, std::move(inputs), [objects](const Arguments& arguments) {
    const auto action = arguments[arguments.size() - 3].as<ProVisitAction<Visited>>();
    for (const Visited object : objects) EXPECT_EQ(action(object, kRefused, arguments.back().as<ProAppData>()), 0);
  });
}

/// A call of an export, to be made later and more than once.
struct Invocation {
  template <typename Lambda>
  Invocation(const char* source, Lambda lambda)
      : source(source), run([lambda]() -> Value {
          if constexpr (std::is_void_v<decltype(lambda())>) {
            lambda();
            return {};
          } else {
            return lambda();
          }
        }) {}

  const char* source;
  std::function<Value()> run;
};

#define CALL(...) Invocation(#__VA_ARGS__, [&] { return __VA_ARGS__; })

/// What an export gives for each way in which its operation can behave. An empty one stands for the output.
struct Form {
  std::optional<Value> success;
  std::optional<Value> failureAfterWriting;
  Value failureWithoutWriting;
  Value successWithoutWriting;

  /// The same form for an export that gives `result` in place of the output.
  Form giving(const Value& result) const;
};

inline const Form kNothing{Value(), Value(), {}, {}};
inline const Form kStatus{0, kRefused, kRefused, 0};
inline const Form kWhetherItSucceeded{1, 0, 0, 1};

/// The output, which starts at `start` or else at the fallback, or the fallback when the operation fails.
Form orOnFailure(const Value& fallback, const std::optional<Value>& start = {});

/// What the operation left in an output that starts at `start`.
Form asLeftFrom(const Value& start);

/// An export that comes down to one call of one operation.
struct Row {
  Invocation call;
  OperationName operation;
  std::vector<Expected> arguments;
  Form form;
};

/// Runs each row four times: its operation succeeds or fails, and writes its outputs or does not.
void checkRows(const std::vector<Row>& rows);

}  // namespace hostlib::test
