#include "tests/support/LibraryTest.h"

#include <algorithm>
#include <map>

#include "source/model/core/ProModelitemWrapper.h"
#include "toolkit/object/xobject.h"

namespace hostlib::test {
namespace {

const Value kOutOfMemory = "out of memory"s;

std::vector<Arguments> notedCallbacks;

Value outcomeOf(const Scenario& scenario) {
  try {
    return scenario.call.run();
  } catch (const xthrowable&) {
    return kToolkitException;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

/// The answer to the first failed call that the export cares about.
Value expectedOutcome(const Scenario& scenario) {
  std::map<std::string, int> occurrences;
  for (const Call& call : creo().calls) {
    const int occurrence = ++occurrences[call.operation];
    if (!call.refused) continue;
    const auto step = std::ranges::find_if(scenario.steps, [&](const Step& step) {
      return step.operation.name == call.operation && (step.occurrence == 0 || step.occurrence == occurrence);
    });
    if (step == scenario.steps.end()) {
      if (!takesBack(call.operation)) return scenario.failure;
    } else if (step->answer) {
      return *step->answer;
    }
  }
  return heap::hasFailed() ? kOutOfMemory : scenario.success;
}

std::string describeRun(const Scenario& scenario) {
  std::string text = scenario.call.source + (heap::hasFailed() ? ", out of memory:"s : ":"s);
  for (const Call& call : creo().calls) text += (call.refused ? " !" : " ") + call.operation;
  return text;
}

}  // namespace

void LibraryTest::SetUp() {
  creo_.emplace();
  ProToolkitStartup startup = creo().startup();
  startup.build = nullptr;  // The start stops short of the runtime, and the table is kept.
  user_initialize_plus(&startup);
  heap::startWatching();
  notedCallbacks.clear();
  furnish();
  creo().calls.clear();
}

void LibraryTest::TearDown() {
  stopFaults();
  EXPECT_EQ(creo().shutDown(), std::vector<std::string>{});
  EXPECT_EQ(heap::liveBlocks(), 0U) << "The library leaked memory of its own.";
  creo_.reset();
}

void LibraryTest::restart() {
  LibraryTest::TearDown();
  LibraryTest::SetUp();
}

void LibraryTest::checkFaults(const std::function<void()>& arrange, const std::vector<Scenario>& scenarios) {
  using Injector = void (*)(std::size_t n, Failure failure);
  const Injector failCall = [](std::size_t n, Failure failure) { creo().failCall(n, failure); };

  // Tells whether the run got as far as the n-th call or allocation.
  const auto run = [&](const Scenario& scenario, Injector inject, std::size_t n, Failure failure) {
    arrange();
    creo().calls.clear();
    inject(n, failure);
    const Value outcome = outcomeOf(scenario);
    const bool injected = heap::hasFailed() || std::ranges::any_of(creo().calls, &Call::refused);

    SCOPED_TRACE(describeRun(scenario));
    EXPECT_EQ(outcome, expectedOutcome(scenario));
    restart();
    return injected;
  };

  restart();
  for (const Scenario& scenario : scenarios) {
    std::size_t faults = 0;
    for (const Injector inject : {failCall, Injector{heap::failAllocation}}) {
      for (const Failure failure : {Failure::kOnce, Failure::kFromThenOn}) {
        for (std::size_t n = 1; run(scenario, inject, n, failure); ++n) ++faults;
      }
    }
    EXPECT_GT(faults, 0U) << scenario.call.source << " has nothing to fail.";
  }
}

std::string takeCalls() {
  std::string names;
  for (const Call& call : std::exchange(creo().calls, {})) names += (names.empty() ? "" : " ") + call.operation;
  return names;
}

Value argumentsOf(const std::string& operation) {
  Value arguments;
  for (const Call& call : creo().calls) {
    if (call.operation == operation) arguments = call.arguments;
  }
  return arguments;
}

bool reached(const OperationName& operation) {
  return std::ranges::any_of(creo().calls,
                             [&](const Call& call) { return call.operation == operation.name && !call.refused; });
}

void stopFaults() {
  creo().failCall(0);
  heap::failAllocation(0);
}

Value take(ProModelitem* item) { return take(item, ProModelitemWrapper_Free); }

ProName nameBlock(std::u16string_view name) {
  ProName block;
  block.fill(u'~');
  toolkit::copyTerminated(name, block.data());
  return block;
}

void noteCallback(const Arguments& arguments) { notedCallbacks.push_back(arguments); }

std::string takeCallbacks() { return callbacks(std::exchange(notedCallbacks, {})); }

std::string callbacks(const std::vector<Arguments>& calls) { return Value(calls).shown(); }

}  // namespace hostlib::test
