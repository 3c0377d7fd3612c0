// The simulator's arrays and texts. An array moves whenever its size changes, so that a stale pointer shows.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "toolkit/records/Core.h"

namespace simulator {

void offerMemory();

char* newText(std::string_view text);
char16_t* newText(std::u16string_view text);

ProArray newArray(const void* elements, std::size_t count, std::size_t elementSize);
ProError freeArray(const void* array);

/// The count of an array of elements of that size. Another element size is a problem in the ledger.
std::size_t countOf(const void* array, std::size_t elementSize);

template <typename Element>
Element* newArray(const std::vector<Element>& elements) {
  return static_cast<Element*>(newArray(elements.data(), elements.size(), sizeof(Element)));
}

template <typename Element>
std::vector<Element> contentsOf(const Element* array) {
  return {array, array + countOf(array, sizeof(Element))};
}

}  // namespace simulator
