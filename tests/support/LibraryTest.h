#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "simulator/Creo.h"
#include "simulator/Memory.h"
#include "tests/support/System.h"
#include "toolkit/Text.h"

namespace hostlib::test {

using namespace simulator;
using namespace std::string_literals;

/// The library, started in a new Creo but without the .NET runtime. A test fails if it ends with a problem in Creo's
/// ledger or with a block of the library's heap still allocated.
class LibraryTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::optional<Creo> creo_;
};

/// The names of the operations that were called since this was last asked, with blanks between them.
std::string takeCalls();

}  // namespace hostlib::test
