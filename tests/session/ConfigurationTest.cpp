#include <climits>
#include <clocale>

#include "source/session/Configuration.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

/// Every test here runs under a locale with a decimal comma.
class Configuration : public LibraryTest {
 protected:
  void furnish() override {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German_Germany"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    stored = "nothing";
    creo().on(ProConfigoptSet, [this](const char16_t* option, const char16_t* value) {
      stored = toolkit::toNarrow(option) + '=' + toolkit::toNarrow(value);
    });
    expect(ProMdlCurrentGet, {out(p1)});
    expect(ProDisplistInvalidate, {p1});
    expect(ProWindowRepaint, {-1});
    creo().on(ProEngineerDisplaydatecodeGet, [](char** text) { *text = newText("9.0.3"); });
  }

  ~Configuration() override { std::setlocale(LC_NUMERIC, "C"); }

  static void holds(const char16_t* option, std::u16string_view value, ProError status = PRO_TK_NO_ERROR) {
    ProPath field{};
    value.copy(field.data(), field.size());
    expect(ProConfigoptionGet, {text(option), out(field)}, status);
  }

  /// The export's status and what it set.
  std::string after(ProError status) { return std::to_string(status) + ' ' + std::exchange(stored, "nothing"); }

  std::string stored;
};

TEST_F(Configuration, NumbersAreReadFromTheStartOfTheValue) {
  const std::pair<const char16_t*, double> bounds[] = {
      {u"0.25", 0.25}, {u" \t+1e-4mm", 1e-4}, {u"-.5", -0.5}, {u"1,5", 1},
      {u"2e", 2},      {u"+-1", 0},           {u"x", 0},      {u"", 0}};
  for (const auto& [value, expected] : bounds) {
    holds(u"accuracy_lower_bound", value);
    EXPECT_EQ(GetAccuracyLowerBound(), expected) << toolkit::toNarrow(value);
  }
  const std::pair<const char16_t*, int32_t> places[] = {
      {u" 12.9", 12}, {u"-3", -3}, {u"+4", 4}, {u"x", 0}, {u"99999999999", INT_MAX}};
  for (const auto& [value, expected] : places) {
    holds(u"default_dec_places", value);
    EXPECT_EQ(GetDefaultDecimalPlaces(), expected) << toolkit::toNarrow(value);
  }

  holds(u"accuracy_lower_bound", u"1", kRefused);
  EXPECT_EQ(GetAccuracyLowerBound(), 0);
}

TEST_F(Configuration, ABoundHasSixDecimalsUnlessTheyWouldMakeItZero) {
  const std::pair<double, std::string> cases[] = {{0.0001, "0.000100"},
                                                  {0, "0.000000"},
                                                  {-2.5, "-2.500000"},
                                                  {6e-7, "0.000001"},
                                                  {1e-7, "0.0000001"},
                                                  {-1.25e-9, "-0.00000000125"},
                                                  {1e-125, "0." + std::string(124, '0') + '1'}};
  for (const auto& [bound, expected] : cases) {
    EXPECT_EQ(after(SetAccuracyLowerBound(bound)), "0 accuracy_lower_bound=" + expected);
  }
  EXPECT_EQ(SetAccuracyLowerBound(9e119), 0);
  stored = "nothing";
  EXPECT_EQ(after(SetAccuracyLowerBound(2e120)), "-2 nothing");
  EXPECT_EQ(after(SetAccuracyLowerBound(1e-126)), "-2 nothing");
}

TEST_F(Configuration, DecimalPlacesAreRaisedToSevenAndNeverLowered) {
  for (const char16_t* value : {u"7", u"12"}) {
    holds(u"default_dec_places", value);
    EXPECT_EQ(after(UpdateDefaultDecimalPlacesOption()), "0 nothing");
    EXPECT_EQ(takeCalls(), "ProConfigoptionGet");
  }
  for (const char16_t* value : {u"6", u"-8", u"", u"many"}) {
    holds(u"default_dec_places", value);
    EXPECT_EQ(after(UpdateDefaultDecimalPlacesOption()), "0 default_dec_places=7");
  }
}

TEST_F(Configuration, TheRefreshStopsAtTheFirstFailureAndIsNotForOptionsSetByName) {
  const std::string steps[] = {"ProConfigoptSet", " ProMdlCurrentGet", " ProDisplistInvalidate", " ProWindowRepaint"};
  std::string expected;
  for (std::size_t n = 1; n <= std::size(steps); ++n) {
    creo().failCall(n);
    EXPECT_EQ(after(SetDefaultDecimalPlaces(-3)), n == 1 ? "-77 nothing" : "0 default_dec_places=-3");
    EXPECT_EQ(takeCalls(), expected += steps[n - 1]);
  }
  stopFaults();
  EXPECT_EQ(after(ProConfigOptionSet(u"bell", u"no")), "0 bell=no");
  EXPECT_EQ(takeCalls(), "ProConfigoptSet");
}

TEST_F(Configuration, TextsAreCopiedOnlyWithRoomForTheTerminator) {
  holds(u"bell", u"yes");
  EXPECT_EQ(answered(4, GetParameterAsString, u"bell"), "0 yes0");
  EXPECT_EQ(answered(3, GetParameterAsString, u"bell"), "-65 ###");
  EXPECT_EQ(answered(-1, GetParameterAsString, u"bell"), "-65 #");
  EXPECT_EQ(answered(6, GetVersionString), "0 9.0.30");
  EXPECT_EQ(answered(5, GetVersionString), "-65 #####");
}

TEST_F(Configuration, SurviveFaults) {
  const std::vector refresh{ignores(ProConfigoptionGet), ignores(ProMdlCurrentGet), ignores(ProDisplistInvalidate),
                            ignores(ProWindowRepaint)};
  checkFaults([] { holds(u"default_dec_places", u"2                        "); },
              {
                  {CALL(after(UpdateDefaultDecimalPlacesOption())), "0 default_dec_places=7"s, "-77 nothing"s, refresh},
                  {CALL(after(SetAccuracyLowerBound(1))), "0 accuracy_lower_bound=1.000000"s, "-77 nothing"s, refresh},
                  {CALL(answered(0, GetParameterAsString, u"default_dec_places")), "-65 #"s, "-77 #"s},
                  {CALL(answered(6, GetVersionString)), "0 9.0.30"s, "-77 ######"s},
                  {CALL(ProConfigOptionSet(u"bell", u"no")), 0, kRefused},
              });
}

}  // namespace
}  // namespace hostlib::test
