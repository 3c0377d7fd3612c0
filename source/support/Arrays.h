// Toolkit arrays and the caller's arrays, as spans.
#pragma once

#include <algorithm>
#include <span>

#include "source/support/Owners.h"
#include "source/support/Results.h"

namespace hostlib {

/// The elements of an array that comes with a count; none for a negative count.
template <typename Element>
std::span<Element> counted(Element* first, int32_t count) {
  return {first, static_cast<std::size_t>(std::max(count, 0))};
}

/// The elements of a toolkit array; none when its size cannot be read.
template <typename Element>
Answer<std::span<Element>> elementsOf(Element* array) {
  const auto count = ask(0, ProArraySizeGet, array);
  return {count.status, counted(array, count.valueOr(0))};
}

constexpr bool isIndexOf(int32_t index, std::ptrdiff_t count) { return index >= 0 && index < count; }

/// The address of an element of a toolkit array; null when it has none at that index, or its size cannot be read.
template <typename Element>
Element* elementAt(Element* array, int32_t index) {
  return isIndexOf(index, outputOr(0, ProArraySizeGet, array)) ? array + index : nullptr;
}

template <typename Element>
ProError freeArray(Element* array) {
  return ProArrayFree(arrayVariable(array));
}

/// Owns a toolkit array, but nothing that its elements point to.
template <typename Element>
class Array : public Owner<Element*, freeArray<Element>> {
 public:
  using Owner<Element*, freeArray<Element>>::Owner;

  /// Gives an empty owner `count` elements without a value; the array grows `step` elements at a time.
  ProError allocate(int32_t count, int32_t step = 1) {
    return this->receive([=](Element** array) { return ProArrayAlloc(count, kSize, step, arrayVariable(*array)); });
  }

  /// Gives an empty owner a copy of the elements.
  ProError allocateCopy(const Element* elements, int32_t count, int32_t step = 1) {
    const ProError status = allocate(count, step);
    if (succeeded(status)) std::copy_n(elements, count, this->get());
    return status;
  }

  ProError insert(int32_t index, const Element& element) {
    return ProArrayObjectAdd(arrayVariable(*this->variable()), index, 1, &element);
  }

  ProError append(const Element& element) { return insert(kArrayEnd, element); }

 private:
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements of an array of handles are pointers.
  static constexpr int32_t kSize = sizeof(Element);
};

/// Calls the operation with the caller's elements, as a temporary toolkit array, for its last argument.
/// A negative count gives -2 and a failed allocation its status; the operation is then not called.
template <typename Element>
ProError callWithArray(const Element* elements, int32_t count, auto operation, auto... arguments) {
  if (count < 0) return PRO_TK_BAD_INPUTS;
  Array<Element> array;
  if (const ProError status = array.allocateCopy(elements, count); failed(status)) return status;
  return operation(arguments..., array.get());
}

}  // namespace hostlib
