/*
 * Copies a value into or out of a parameter value record, with the type deciding how many bytes
 * move. Both directions go through `copyValue`, which has `sizeOf` measure the source and refuses
 * before it touches the destination. The type in the record tells which kind of value it holds, so
 * `getParamValue` compares it before it reads.
 */
#include "toolkit/ParamValue.h"

#include <cstring>
#include <optional>

#include "toolkit/Text.h"

namespace toolkit {
namespace {

using Value = decltype(ProParamvalue::value);

/// How many bytes the value takes in a record; nothing when no record can hold it.
std::optional<std::size_t> sizeOf(const void* value, ProParamvalueType type) {
  switch (type) {
    case ProParamvalueType::kDouble:
      return sizeof(Value::real);
    case ProParamvalueType::kInteger:
    case ProParamvalueType::kNoteId:
      return sizeof(Value::integer);
    case ProParamvalueType::kBoolean:
      return sizeof(Value::boolean);
    case ProParamvalueType::kVoid:
      return 0;
    case ProParamvalueType::kText: {
      constexpr std::size_t kRoom = sizeof(Value::text) / sizeof(char16_t);
      const std::size_t length = textWithin(static_cast<const char16_t*>(value), kRoom).size();
      // The terminator needs a place in the field too. With room for 84 characters, a text of 83
      // takes 168 bytes, while one of 84 falls through to the refusal below.
      if (length < kRoom) return (length + 1) * sizeof(char16_t);
    }
  }
  return std::nullopt;
}

ProError copyValue(const void* source, ProParamvalueType type, void* destination) {
  // This holds for `kVoid` as well: its size is 0, yet null pointers are still refused.
  if (!source || !destination) return PRO_TK_BAD_INPUTS;
  const std::optional<std::size_t> size = sizeOf(source, type);
  if (!size) return PRO_TK_BAD_INPUTS;
  // The two may overlap, as when `value` points into the record itself.
  std::memmove(destination, source, *size);
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProError setParamValue(ProParamvalue* record, const void* value, ProParamvalueType type) {
  if (!record) return PRO_TK_BAD_INPUTS;
  const ProError status = copyValue(value, type, &record->value);
  // A refused value leaves the old type next to the old value, so the two keep matching.
  if (succeeded(status)) record->type = type;
  return status;
}

ProError getParamValue(const ProParamvalue* record, ProParamvalueType type, void* value) {
  if (!record || record->type != type) return PRO_TK_BAD_INPUTS;
  return copyValue(&record->value, type, value);
}

ProError getParamValueType(const ProParamvalue* record, ProParamvalueType* type) {
  if (!record || !type) return PRO_TK_BAD_INPUTS;
  *type = record->type;
  return PRO_TK_NO_ERROR;
}

}  // namespace toolkit
