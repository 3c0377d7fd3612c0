/*
 * Reads a cable's name, color, type, length, ends and segments, and reads, sets and deletes its
 * parameters. Most of this is one toolkit call whose failure becomes a fixed result. The length
 * between two locations takes more: the cable's name is read, built into a relation by
 * `lengthExpression`, and evaluated by Creo in the given model.
 */
#include "source/model/cabling/ProCableWrapper.h"

#include <cstdio>

#include "source/model/cabling/CablingParameters.h"
#include "toolkit/Text.h"

namespace hostlib {

namespace {

struct LogicalEnds {
  ProCableEnd first = nullptr;
  ProCableEnd second = nullptr;
};

// Creo gives both ends in one call, and each export keeps one of them. After a failure a fresh
// pair is returned, so an end that was written before the failure does not get out.
LogicalEnds logicalEndsOf(ProAssembly assembly, const ProCable* cable) {
  LogicalEnds ends;
  return succeeded(ProCableLogicalEndsGet(assembly, cable, &ends.first, &ends.second)) ? ends : LogicalEnds{};
}

/// Has room for the longest name and the longest numbers.
using Expression = std::array<char16_t, 81>;

/// cable_len("NAME",from,to)
Expression lengthExpression(std::u16string_view name, int32_t from, int32_t to) {
  // Sized by the longest possible ending: two numbers of 11 characters each, the punctuation and
  // the terminator make 27.
  std::array<char, sizeof "\",-2147483648,-2147483648)"> ending{};
  std::snprintf(ending.data(), ending.size(), "\",%d,%d)", from, to);
  std::array<char16_t, ending.size()> wideEnding{};

  // For the name W1 and the locations 2 and 5, the start has 11 characters, the name makes it 13
  // and the ending 19: cable_len("W1",2,5). Even 32 characters of name and the longest ending need
  // only 11 + 32 + 26 + 1 = 70 of the 81.
  Expression expression{u"cable_len(\""};
  toolkit::appendWide(name.data(), expression.data(), static_cast<int32_t>(name.size()));
  toolkit::appendWide(toolkit::narrowToWide(wideEnding.data(), ending.data()), expression.data(), toolkit::kWholeText);
  return expression;
}

}  // namespace

ProCable* ProHarnessWrapper_CableByNameGet(ProHarness harness, const char16_t* name) {
  return recordAfterSuccess(ProCableByNameGet, harness, name);
}

ProError ProCableWrapper_NameGet(const ProCable* cable, char16_t* buffer) { return ProCableNameGet(cable, buffer); }

ProError ProCableWrapper_ColorGet(const ProCable* cable, ProCableColor* color) {
  return ProCableColorGet(cable, color);
}

int32_t ProCableWrapper_TypeGet(const ProCable* cable) { return outputLeft(0, ProCableTypeGet, cable); }

double ProCableWrapper_LengthGet(const ProCable* cable) { return outputLeft(0.0, ProCableLengthGet, cable); }

ByteFlag ProCableWrapper_IsComplete(const ProCable* cable) {
  return outputLeft(PRO_B_FALSE, ProCableIsComplete, cable) == PRO_B_TRUE;
}

ProCableEnd ProCableWrapper_LogicalEnd1Get(ProAssembly assembly, const ProCable* cable) {
  return logicalEndsOf(assembly, cable).first;
}

ProCableEnd ProCableWrapper_LogicalEnd2Get(ProAssembly assembly, const ProCable* cable) {
  return logicalEndsOf(assembly, cable).second;
}

ProCablesegment* ProCableWrapper_SegmentsGet(const ProCable* cable) {
  return outputOr(nullptr, ProCableSegmentsGet, cable);
}

ProCablesegmentInfo* ProCableWrapper_SegmentInfosGet(const ProCable* cable) {
  return outputOr(nullptr, ProCablesegmentInfosGet, cable);
}

double ProCableWrapper_BetweenLocationsLengthGet(ProMdl context, const ProCable* cable, int32_t from, int32_t to,
                                                 ProUnititem* unit) {
  constexpr double kNoLength = -1.0;
  ProName field{};
  if (failed(ProCableNameGet(cable, field.data()))) return kNoLength;
  const std::u16string_view name = toolkit::textOf(field);
  // The name stands between quotes in the expression: A"B would give cable_len("A"B",2,5), where
  // the text ends after A.
  if (name.find(u'"') != std::u16string_view::npos) return kNoLength;

  double length = 0.0;
  // The expression is a temporary that lives until the end of this statement, long enough for the
  // call. Its pointer must not be kept.
  const ProError status = ProMathExpressionEvaluate(context, lengthExpression(name, from, to).data(), &length, unit);
  return succeeded(status) ? length : kNoLength;
}

CableParameterRecord* ProCableWrapper_ParametersCollect(ProHarness harness, const ProCable* cable) {
  return outputOr(nullptr, ProCableParametersCollect, harness, cable);
}

ProParamvalue* ProCableWrapper_ParameterGet(ProHarness harness, const ProCable* cable, const char16_t* name) {
  return newValueRecord(parameterValue(ProCableParameterGet, harness, cable, name));
}

ProError ProCableWrapper_ParameterSet(ProHarness harness, const ProCable* cable, const ProName* name,
                                      const ProParamvalue* value) {
  CableParameterRecord parameter{};
  // The record is filled completely before Creo sees it, so a refused value leaves the cable as it
  // was.
  const ProError status = assignParameter(parameter, *name, *value);
  return failed(status) ? status : ProCableParametersSet(harness, cable, &parameter);
}

ProError ProCableWrapper_ParameterDelete(ProHarness harness, const ProCable* cable, const char16_t* name) {
  return ProCableParameterDelete(harness, cable, name);
}

}  // namespace hostlib
