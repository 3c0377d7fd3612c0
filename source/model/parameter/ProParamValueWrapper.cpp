/*
 * Makes, reads and writes parameter values in memory, without touching a model. Reads and writes
 * go through the toolkit layer together with the type that is meant, so a read of the wrong type
 * is refused and a write changes the type.
 */
#include "source/model/parameter/ProParamValueWrapper.h"

#include "source/support/Records.h"
#include "toolkit/ParamValue.h"

namespace hostlib {

namespace {

template <typename Number>
Number numberIn(const ProParamvalue* record, ProParamvalueType type) {
  // This zero is the answer when the read is refused, since nothing is then written over it.
  // Nothing is converted either: an integer record that holds 5 gives 0.0 when read as a double.
  Number number = 0;
  toolkit::getParamValue(record, type, &number);
  return number;
}

}  // namespace

ProParamvalue* ProParamValueWrapper_Create(ProParamvalueType type) {
  Record<ProParamvalue> record = newRecord<ProParamvalue>();
  record->type = type;
  // From here on the caller owns the record.
  return record.release();
}

void ProParamValueWrapper_Free(ProParamvalue* record) { freeRecord(record); }

ProParamvalueType ProParamValueWrapper_ValueTypeGet(const ProParamvalue* record) {
  // The start value is what the caller gets when there is no record to read a type from.
  ProParamvalueType type{-1};
  toolkit::getParamValueType(record, &type);
  return type;
}

double ProParamValueWrapper_GetDouble(const ProParamvalue* record) {
  return numberIn<double>(record, ProParamvalueType::kDouble);
}

int32_t ProParamValueWrapper_GetInt(const ProParamvalue* record) {
  return numberIn<int32_t>(record, ProParamvalueType::kInteger);
}

void ProParamValueWrapper_GetString(const ProParamvalue* record, char16_t* buffer) {
  toolkit::getParamValue(record, ProParamvalueType::kText, buffer);
}

void ProParamValueWrapper_SetDouble(ProParamvalue* record, double value) {
  toolkit::setParamValue(record, &value, ProParamvalueType::kDouble);
}

void ProParamValueWrapper_SetInt(ProParamvalue* record, int32_t value) {
  toolkit::setParamValue(record, &value, ProParamvalueType::kInteger);
}

void ProParamValueWrapper_SetString(ProParamvalue* record, const char16_t* text) {
  // The text pointer is passed as it is, while the number setters above pass the address of their
  // argument.
  toolkit::setParamValue(record, text, ProParamvalueType::kText);
}

}  // namespace hostlib
