#include "tests/support/Expectations.h"

#include <algorithm>

namespace hostlib::test {
namespace {

void checkRun(const Row& row, ProError status, bool writes, const Value& wanted) {
  SCOPED_TRACE(std::string(row.call.source) + (failed(status) ? ", failing" : ", succeeding") +
               (writes ? " with output" : " without output"));
  std::vector<Expected> arguments = row.arguments;
  for (Expected& argument : arguments) {
    if (!writes) argument.output.clear();
  }
  expect(row.operation, std::move(arguments), status);

  creo().calls.clear();
  EXPECT_EQ(row.call.run(), wanted);
  EXPECT_EQ(std::ranges::count(creo().calls, row.operation.name, &Call::operation), 1);
}

}  // namespace

Expected viewed(Value wanted, std::function<Value(const Value&)> view) {
  Expected expected;
  expected.wanted = std::move(wanted);
  expected.view = std::move(view);
  return expected;
}

Expected pathOf(const std::vector<int32_t>& items) {
  return viewed(items, [](const Value& argument) { return Value(itemsOf(argument.as<ProElempath>())); });
}

void expect(const OperationName& operation, std::vector<Expected> arguments, ProError status) {
  creo().script(operation.name, [=](const Arguments& received) {
    EXPECT_EQ(received.size(), arguments.size()) << operation.name;
    for (std::size_t index = 0; index < std::min(received.size(), arguments.size()); ++index) {
      const Expected& expected = arguments[index];
      if (expected.wanted) {
        EXPECT_EQ(expected.view ? expected.view(received[index]) : received[index], *expected.wanted)
            << "argument " << index + 1 << " of " << operation.name;
      }
      std::ranges::copy(expected.output, received[index].as<char*>());
    }
    return status;
  });
}

void expectThen(const OperationName& operation, std::vector<Expected> arguments,
                std::function<void(const Arguments&)> action) {
  expect(operation, std::move(arguments));
  creo().script(operation.name, [check = creo().script(operation.name, {}), action](const Arguments& received) {
    const ProError status = check(received);
    action(received);
    return status;
  });
}

void refuse(const OperationName& operation) {
  creo().script(operation.name, [](const Arguments&) { return kRefused; });
}

Form Form::giving(const Value& result) const {
  return {result, failureAfterWriting.value_or(result), failureWithoutWriting, successWithoutWriting};
}

Form orOnFailure(const Value& fallback, const std::optional<Value>& start) {
  return {std::nullopt, fallback, fallback, start.value_or(fallback)};
}

Form asLeftFrom(const Value& start) { return {std::nullopt, std::nullopt, start, start}; }

void checkRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    Value output;
    for (const Expected& argument : row.arguments) output = argument.answer.value_or(output);

    const Script original = creo().script(row.operation.name, {});
    checkRun(row, PRO_TK_NO_ERROR, true, row.form.success.value_or(output));
    checkRun(row, kRefused, true, row.form.failureAfterWriting.value_or(output));
    checkRun(row, kRefused, false, row.form.failureWithoutWriting);
    checkRun(row, PRO_TK_NO_ERROR, false, row.form.successWithoutWriting);
    creo().script(row.operation.name, original);
  }
  creo().calls.clear();
}

}  // namespace hostlib::test
