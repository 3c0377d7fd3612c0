#include "toolkit/ParamValue.h"

#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using namespace toolkit;

TEST(ParamValue, EachTypeCopiesItsOwnWidth) {
  const std::pair<int32_t, std::uint64_t> cases[] = {
      {50, 0x1122334455667788}, {52, 0x55667788}, {53, 0x7788}, {54, 0x55667788}, {57, 0}};
  for (const auto& [code, expected] : cases) {
    const auto type = static_cast<ProParamvalueType>(code);
    const std::uint64_t source = 0x1122334455667788;
    std::uint64_t copy = 0;
    ProParamvalue record{};
    EXPECT_EQ(setParamValue(&record, &source, type), 0);
    EXPECT_EQ(getParamValue(&record, ProParamvalueType::kText, &copy), -2);
    EXPECT_EQ(getParamValue(&record, type, &copy), 0);
    EXPECT_EQ(copy, expected) << code;
  }
}

TEST(ParamValue, ARefusedValueLeavesTheRecordAsItWas) {
  ProParamvalue record{};
  ASSERT_EQ(setParamValue(&record, std::u16string(83, u'a').c_str(), ProParamvalueType::kText), 0);
  const Value before = record;

  const double number = 1;
  EXPECT_EQ(setParamValue(&record, std::u16string(84, u'b').c_str(), ProParamvalueType::kText), -2);
  EXPECT_EQ(setParamValue(&record, nullptr, ProParamvalueType::kDouble), -2);
  for (const int32_t code : {0, 55, 56, 58}) {
    EXPECT_EQ(setParamValue(&record, &number, static_cast<ProParamvalueType>(code)), -2);
  }
  EXPECT_EQ(Value(record), before);
}

}  // namespace
}  // namespace hostlib::test
