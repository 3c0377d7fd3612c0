#pragma once

#include <string>

#include "toolkit/Text.h"

/// The Object TOOLKIT's string. Methods take its narrow text, which lasts as long as the string. Null makes it empty.
class xstring {
 public:
  explicit xstring(const char* text) : text_(text ? text : "") {}
  explicit xstring(const char16_t* text) : text_(toolkit::toNarrow(text)) {}

  operator const char*() const { return text_.c_str(); }

  bool equals(const char16_t* text) const { return text_ == toolkit::toNarrow(text); }

 private:
  std::string text_;
};
