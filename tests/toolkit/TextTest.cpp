#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using namespace toolkit;

TEST(Text, ConvertsEveryLengthOfSequenceBothWays) {
  const std::u16string wide = u"a\u00E4\u07FF\u0800\u20AC\U0001F527";
  const std::string narrow = "a\xC3\xA4\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xF0\x9F\x94\xA7";
  EXPECT_TRUE(toWide(narrow.c_str()) == wide);
  EXPECT_EQ(toNarrow(wide.c_str()), narrow);
}

TEST(Text, ReplacesWhatIsNotValidWithoutReadingPastTheEnd) {
  for (const char* broken : {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_TRUE(toWide(broken) == u"\uFFFD") << broken;
  }
  const char16_t loneSurrogates[] = {0xDC00, 0xD800, u'a', 0xD800, 0};
  EXPECT_EQ(toNarrow(loneSurrogates), "\uFFFD\uFFFDa\uFFFD");
}

TEST(Text, ComparesAndAppendsUpToACount) {
  int32_t order = 9;
  EXPECT_EQ(compareWide(u"cable", u"cabin", 3, &order), 0);
  EXPECT_EQ(order, 0);
  compareWide(u"cable", u"cables", -1, &order);
  EXPECT_NE(order, 0);

  ProName text{u'a'};
  EXPECT_EQ(appendWide(u"bcd", text.data(), 2), 0);
  EXPECT_EQ(appendWide(u"ef", text.data(), -1), 0);
  EXPECT_EQ(appendWide(u"gh", text.data(), 3), -2);
  EXPECT_EQ(appendWide(u"gh", text.data(), -2), -2);
  EXPECT_EQ(toNarrow(text.data()), "abcef");
}

TEST(Text, RefusesNullAndAnotherCharacterSize) {
  ProName text{};
  int32_t number = 0;
  EXPECT_EQ(narrowToWide(text.data(), nullptr), nullptr);
  EXPECT_EQ(ProWstringLengthGet(nullptr, &number), -2);
  EXPECT_EQ(compareWide(u"", nullptr, -1, &number), -2);
  EXPECT_EQ(appendWide(nullptr, text.data(), -1), -2);
  EXPECT_EQ(checkWideCharacterSize(4, &number), -1);
  EXPECT_EQ(number, 2);
}

}  // namespace
}  // namespace hostlib::test
