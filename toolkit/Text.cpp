/*
 * Converts between UTF-8 and UTF-16, and measures, compares and appends wide text. `convert` works
 * one code point at a time: `decode` takes it from the source and `encode` adds it to the
 * destination, up to the terminator. `toWide` and `toNarrow` allocate for the longest possible
 * result, convert into that space and then cut the string to its real length. The functions that
 * write to a caller's buffer cannot check its size.
 */
#include "toolkit/Text.h"

ProError ProWstringLengthGet(const char16_t* text, int32_t* length) {
  if (!text || !length) return PRO_TK_BAD_INPUTS;
  *length = static_cast<int32_t>(std::u16string_view(text).size());
  return PRO_TK_NO_ERROR;
}

namespace toolkit {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By the number of bytes that follow the first of a UTF-8 sequence.
constexpr std::array<char32_t, 4> kLeadMarker{0x00, 0xC0, 0xE0, 0xF0};
// A smaller code point in a sequence of that length is overlong, which `decode` rejects. `encode`
// uses the same table to choose the length.
constexpr std::array<char32_t, 4> kSmallestCodePoint{0, 0x80, 0x800, kSupplementaryPlanes};

bool isSurrogate(char32_t code) { return code >= kHighSurrogates && code < kSurrogatesEnd; }
bool isLowSurrogate(char32_t code) { return code >= kLowSurrogates && code < kSurrogatesEnd; }

// `decode` takes one code point from the text and `encode` adds one; both move the pointer on.

char32_t decode(const char*& text) {
  const char32_t lead = static_cast<unsigned char>(*text++);
  if (lead < kSmallestCodePoint[1]) return lead;
  // A byte from 0x80 to 0xBF can only continue a sequence, so it is replaced when it comes first.
  if (lead < kLeadMarker[1]) return kReplacement;

  std::size_t following = 3;
  while (lead < kLeadMarker[following]) --following;
  char32_t code = lead - kLeadMarker[following];
  for (std::size_t index = 0; index < following; ++index) {
    // The offending byte is not consumed and starts the next code point. A terminator stops the
    // loop here too, so a sequence that is cut short never leads past the end.
    if ((*text & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(*text++ & 0x3F);
  }
  // C0 80 gives 0, which is below 0x80 and so is replaced. A lead of F8 with three continuation
  // bytes gives at least 0x200000, above the last code point.
  return code < kSmallestCodePoint[following] || code > kLastCodePoint || isSurrogate(code) ? kReplacement : code;
}

char32_t decode(const char16_t*& text) {
  const char32_t first = *text++;
  if (!isSurrogate(first)) return first;
  // Looking at the next unit is within bounds, as it is at worst the terminator. That is no low
  // surrogate, so a high one at the end is replaced.
  if (isLowSurrogate(first) || !isLowSurrogate(*text)) return kReplacement;
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return kSupplementaryPlanes + ((first - kHighSurrogates) << 10) + (*text++ - kLowSurrogates);
}

// U+20AC is at least 0x800, so two bytes follow the first: E2 82 AC.
void encode(char32_t code, char*& text) {
  std::size_t following = 3;
  while (code < kSmallestCodePoint[following]) --following;
  *text++ = static_cast<char>(kLeadMarker[following] | code >> (6 * following));
  while (following-- > 0) *text++ = static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

void encode(char32_t code, char16_t*& text) {
  if (code >= kSupplementaryPlanes) {
    *text++ = static_cast<char16_t>(kHighSurrogates + ((code - kSupplementaryPlanes) >> 10));
    // The offset 0x10000 has no bits among the low ten, so they can be taken without subtracting
    // it.
    code = kLowSurrogates + (code & 0x3FF);
  }
  *text++ = static_cast<char16_t>(code);
}

template <typename To, typename From>
To* convert(To* destination, const From* source) {
  if (!destination || !source) return nullptr;
  To* end = destination;
  while (*source != 0) encode(decode(source), end);
  *end = 0;
  return destination;
}

template <typename To, typename From>
std::basic_string<To> converted(const From* source, std::size_t growth, To* (*conversion)(To*, const From*)) {
  if (!source) return {};
  // The growth covers the worst case. A UTF-8 byte yields at most one unit, and a UTF-16 unit at
  // most three bytes, as a surrogate pair needs only four. When the text fills the string, the
  // final 0 lands on the string's own terminator.
  std::basic_string<To> text(std::char_traits<From>::length(source) * growth, 0);
  conversion(text.data(), source);
  text.resize(std::char_traits<To>::length(text.c_str()));
  return text;
}

std::u16string_view firstCharacters(const char16_t* text, int32_t count) {
  return count == kWholeText ? std::u16string_view(text) : textWithin(text, static_cast<std::size_t>(count));
}

}  // namespace

ProError checkWideCharacterSize(int32_t size, int32_t* toolkitSize) {
  *toolkitSize = sizeof(char16_t);
  // The toolkit's size has been written by now, so the caller learns it even when this fails.
  return size == *toolkitSize ? PRO_TK_NO_ERROR : PRO_TK_GENERAL_ERROR;
}

char16_t* narrowToWide(char16_t* destination, const char* source) { return convert(destination, source); }

char* wideToNarrow(char* destination, const char16_t* source) { return convert(destination, source); }

std::u16string toWide(const char* text) { return converted(text, 1, narrowToWide); }

std::string toNarrow(const char16_t* text) { return converted(text, 3, wideToNarrow); }

ProError compareWide(const char16_t* first, const char16_t* second, int32_t count, int32_t* order) {
  if (!first || !second || !order || count < kWholeText) return PRO_TK_BAD_INPUTS;
  *order = firstCharacters(first, count).compare(firstCharacters(second, count));
  return PRO_TK_NO_ERROR;
}

ProError appendWide(const char16_t* source, char16_t* destination, int32_t count) {
  if (!source || !destination || count < kWholeText) return PRO_TK_BAD_INPUTS;
  const std::u16string_view text = firstCharacters(source, count);
  // A count of 5 with a text of 3 is refused before anything is written. `kWholeText` is -1 and
  // always passes.
  if (std::ssize(text) < count) return PRO_TK_BAD_INPUTS;
  // The source was measured before its terminator can be overwritten, so a text can be appended to
  // itself.
  copyTerminated(text, destination + std::u16string_view(destination).size());
  return PRO_TK_NO_ERROR;
}

}  // namespace toolkit
