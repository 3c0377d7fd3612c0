#include "tests/support/LibraryTest.h"

namespace hostlib::test {

void LibraryTest::SetUp() {
  creo_.emplace();
  ProToolkitStartup startup = creo().startup();
  startup.build = nullptr;  // The start stops short of the runtime, and the table is kept.
  user_initialize_plus(&startup);
  creo().calls.clear();
  heap::startWatching();
}

void LibraryTest::TearDown() {
  EXPECT_EQ(creo().ledger.problems(), std::vector<std::string>{});
  EXPECT_EQ(heap::liveBlocks(), 0U) << "The library leaked memory of its own.";
  creo_.reset();
}

std::string takeCalls() {
  std::string names;
  for (const Call& call : std::exchange(creo().calls, {})) names += (names.empty() ? "" : " ") + call.operation;
  return names;
}

}  // namespace hostlib::test
