// Text that crosses in a buffer of the caller's. `toolkit/Text.h` has the copies that terminate.
#pragma once

#include "source/support/Arrays.h"
#include "toolkit/Text.h"

namespace hostlib {

/// Writes exactly `length` characters: the text, then zeros. A text that fills the buffer, or is cut to it, gets no
/// terminator.
inline void copyPadded(std::u16string_view text, char16_t* buffer, int32_t length) {
  const std::span<char16_t> destination = counted(buffer, length);
  std::ranges::fill(destination.subspan(text.copy(buffer, destination.size())), 0);
}

/// Compares whole texts, case and all. Null equals nothing.
inline bool isNamed(const ProName& field, const char16_t* name) {
  int32_t order = 0;
  return succeeded(toolkit::compareWide(field.data(), name, toolkit::kWholeText, &order)) && order == 0;
}

}  // namespace hostlib
