#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>

namespace simulator {

/// An argument or a result without its C++ type. Two values are equal when they read the same.
class Value {
 public:
  /// What a function without a result gives.
  Value() = default;

  Value(std::nullptr_t) : Value(static_cast<const void*>(nullptr)) {}
  Value(const void* pointer);
  Value(std::int64_t integer);
  Value(double real);
  Value(const std::string& text);
  Value(const std::u16string& text);

  /// Any other number or pointer; a container or a pair by its members; a record by its bytes.
  template <typename T>
  Value(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      *this = Value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_pointer_v<T>) {
      *this = Value(reinterpret_cast<const void*>(value));
    } else if constexpr (std::is_convertible_v<T, const void*>) {
      *this = Value(static_cast<const void*>(value));
    } else if constexpr (requires { value.begin(); }) {
      shown_ = "[ ";
      for (const auto& member : value) shown_ += Value(member).shown_ + ' ';
      shown_ += ']';
    } else if constexpr (requires { value.second; }) {
      shown_ = '(' + Value(value.first).shown_ + ", " + Value(value.second).shown_ + ')';
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      *this = ofBytes(&value, sizeof value);
    }
  }

  static Value ofBytes(const void* bytes, std::size_t size);

  /// The number or pointer that the value was made from.
  template <typename T>
  T as() const {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<T>(bits_);
    } else if constexpr (std::is_floating_point_v<T>) {
      return std::bit_cast<double>(bits_);
    } else {
      return static_cast<T>(bits_);
    }
  }

  const std::string& shown() const { return shown_; }
  bool operator==(const Value& other) const { return shown_ == other.shown_; }

 private:
  std::int64_t bits_ = 0;
  std::string shown_ = "nothing";
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace simulator
