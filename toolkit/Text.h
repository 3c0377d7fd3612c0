// The toolkit's text functions. They do not call Creo. Narrow text is UTF-8 and wide text UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/records/Core.h"

/// The number of characters before the terminator; -2 for null.
ProError ProWstringLengthGet(const char16_t* text, int32_t* length);

namespace toolkit {

/// In place of a count: all characters up to the terminator.
inline constexpr int32_t kWholeText = -1;

/// Writes the toolkit's size of a wide character, 2, and fails unless the application's is the same.
ProError checkWideCharacterSize(int32_t size, int32_t* toolkitSize);

// The conversions take the whole text and return the destination, or null when either argument is null. A sequence
// that is not valid becomes U+FFFD.

/// The destination needs a character for each byte of the source, and one for the terminator.
char16_t* narrowToWide(char16_t* destination, const char* source);
/// The destination needs three bytes for each character of the source, and one for the terminator.
char* wideToNarrow(char* destination, const char16_t* source);

// The same conversions into a string that is sized to its text. Null gives the empty string.
std::u16string toWide(const char* text);
std::string toNarrow(const char16_t* text);

/// Compares at most `count` characters and writes 0 to `order` when they are equal; -2 for null.
ProError compareWide(const char16_t* first, const char16_t* second, int32_t count, int32_t* order);

/// Appends `count` characters and a terminator; -2 for null, or a count below -1 or past the end of the source.
ProError appendWide(const char16_t* source, char16_t* destination, int32_t count);

/// The text up to its terminator, which is looked for in the first `limit` characters only.
template <typename Character>
std::basic_string_view<Character> textWithin(const Character* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return {text, length};
}

/// The text of a field that need not be terminated when it is full.
template <typename Character, std::size_t size>
std::basic_string_view<Character> textOf(const std::array<Character, size>& field) {
  return textWithin(field.data(), size);
}

/// Copies the text and a terminator to a buffer that is known to have room for both.
template <typename Character>
void copyTerminated(std::basic_string_view<Character> text, Character* buffer) {
  std::char_traits<Character>::move(buffer, text.data(), text.size());
  buffer[text.size()] = 0;
}

/// Copies the text and a terminator if both fit in `length` characters; otherwise leaves the buffer alone.
template <typename Character>
bool copyIfFits(std::basic_string_view<Character> text, Character* buffer, int32_t length) {
  if (std::ssize(text) >= length) return false;
  copyTerminated(text, buffer);
  return true;
}

}  // namespace toolkit
