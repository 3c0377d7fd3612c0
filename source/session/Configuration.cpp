#include "source/session/Configuration.h"

#include <charconv>
#include <limits>
#include <string>

#include "source/support/Owners.h"
#include "source/support/Results.h"
#include "toolkit/Text.h"

namespace hostlib {

namespace {

constexpr const char16_t* kAccuracyLowerBound = u"accuracy_lower_bound";
constexpr const char16_t* kDefaultDecimalPlaces = u"default_dec_places";

/// The number at the start of an option's value; 0 when there is none, or the option cannot be read.
template <typename Number>
Number numberInOption(const char16_t* option) {
  ProPath value{};
  if (failed(ProConfigoptionGet(option, value.data()))) return 0;
  value.back() = 0;
  std::string text = toolkit::toNarrow(value.data());
  text.erase(0, text.find_first_not_of(" \t\n\v\f\r"));
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);

  Number number = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
  if (std::is_integral_v<Number> && error == std::errc::result_out_of_range) {
    return text.starts_with('-') ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
  }
  return number;
}

void RefreshCurrentModelDisplay() {
  const auto [status, model] = ask(nullptr, ProMdlCurrentGet);
  if (succeeded(status) && succeeded(ProDisplistInvalidate(model))) ProWindowRepaint(kCurrentWindow);
}

/// The number as text, with its terminator; empty when it does not fit.
using NumberText = std::array<char, 128>;

NumberText format(auto number, auto... style) {
  NumberText text{};
  return std::to_chars(text.data(), &text.back(), number, style...).ec == std::errc{} ? text : NumberText{};
}

/// Six decimals, or as many as it takes not to turn a small number into zero.
NumberText formatBound(double bound) {
  constexpr int kDecimals = 6;
  const NumberText text = format(bound, std::chars_format::fixed, kDecimals);
  const bool vanished = bound != 0.0 && (toolkit::textOf(text) == "0.000000" || toolkit::textOf(text) == "-0.000000");
  return vanished ? format(bound, std::chars_format::fixed) : text;
}

ProError setAndShow(const char16_t* option, const NumberText& text) {
  if (text.front() == 0) return PRO_TK_BAD_INPUTS;
  std::array<char16_t, std::tuple_size_v<NumberText>> wide{};
  const ProError status = ProConfigoptSet(option, toolkit::narrowToWide(wide.data(), text.data()));
  if (succeeded(status)) RefreshCurrentModelDisplay();
  return status;
}

}  // namespace

double GetAccuracyLowerBound() { return numberInOption<double>(kAccuracyLowerBound); }

int32_t GetDefaultDecimalPlaces() { return numberInOption<int32_t>(kDefaultDecimalPlaces); }

ProError SetAccuracyLowerBound(double bound) { return setAndShow(kAccuracyLowerBound, formatBound(bound)); }

ProError SetDefaultDecimalPlaces(int32_t places) { return setAndShow(kDefaultDecimalPlaces, format(places)); }

ProError UpdateDefaultDecimalPlacesOption() {
  constexpr int32_t kLeastPlaces = 7;
  return GetDefaultDecimalPlaces() >= kLeastPlaces ? PRO_TK_NO_ERROR : SetDefaultDecimalPlaces(kLeastPlaces);
}

ProError GetParameterAsString(const char16_t* option, char16_t* buffer, int32_t length) {
  ProPath value{};
  if (const ProError status = ProConfigoptionGet(option, value.data()); failed(status)) return status;
  return toolkit::copyIfFits(toolkit::textOf(value), buffer, length) ? PRO_TK_NO_ERROR : PRO_TK_OUT_OF_RANGE;
}

ProError ProConfigOptionSet(const char16_t* option, const char16_t* value) { return ProConfigoptSet(option, value); }

ProError GetVersionString(char16_t* buffer, int32_t length) {
  NarrowText dateCode;
  if (const ProError status = dateCode.receive(ProEngineerDisplaydatecodeGet); failed(status)) return status;
  const char* const text = dateCode ? dateCode.get() : "";
  if (std::ssize(std::string_view(text)) >= length) return PRO_TK_OUT_OF_RANGE;
  toolkit::narrowToWide(buffer, text);
  return PRO_TK_NO_ERROR;
}

}  // namespace hostlib
