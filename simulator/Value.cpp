#include "simulator/Value.h"

#include <charconv>
#include <ostream>

#include "toolkit/Text.h"

namespace simulator {
namespace {

template <typename... Number>
std::string digits(Number... number) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.begin(), text.end(), number...).ptr};
}

}  // namespace

Value::Value(const void* pointer)
    : bits_(reinterpret_cast<std::int64_t>(pointer)), shown_(pointer ? "0x" + digits(bits_, 16) : "null") {}

Value::Value(std::int64_t integer) : bits_(integer), shown_(digits(integer)) {}

Value::Value(double real) : bits_(std::bit_cast<std::int64_t>(real)), shown_(digits(real)) {
  if (shown_.find_first_of(".en") == std::string::npos) shown_ += ".0";
}

Value::Value(const std::string& text) : shown_('\'' + text + '\'') {}

Value::Value(const std::u16string& text) : Value(toolkit::toNarrow(text.c_str())) {}

Value Value::ofBytes(const void* bytes, std::size_t size) {
  Value value;
  value.shown_ = "bytes";
  for (std::size_t index = 0; index < size; ++index) {
    value.shown_ += ' ' + digits(int{static_cast<const std::uint8_t*>(bytes)[index]}, 16);
  }
  return value;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << value.shown(); }

}  // namespace simulator
