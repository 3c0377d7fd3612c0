#include "simulator/Memory.h"

#include <algorithm>

#include "simulator/Creo.h"
#include "toolkit/Text.h"

namespace simulator {
namespace {

struct Shape {
  std::size_t count;
  std::size_t elementSize;
};

const Shape* shapeOf(const void* array) { return creo().ledger.stateOf<Shape>(array); }

void copyBytes(const void* from, std::size_t size, void* to) {
  std::copy_n(static_cast<const std::byte*>(from), size, static_cast<std::byte*>(to));
}

/// Moves the array, with `removed` elements at `index` replaced by `added` ones: those given, or else rubbish.
ProError splice(ProArray* array, int32_t index, int32_t removed, int32_t added, const void* objects) {
  const Shape* const shape = shapeOf(*array);
  if (!shape || index < 0 || removed < 0 || added < 0 || std::cmp_greater(index + removed, shape->count)) {
    return PRO_TK_BAD_INPUTS;
  }
  const std::size_t size = shape->elementSize;
  const auto* const from = static_cast<const std::byte*>(*array);
  auto* const to = static_cast<std::byte*>(newArray(nullptr, shape->count - removed + added, size));
  copyBytes(from, index * size, to);
  if (objects) copyBytes(objects, added * size, to + index * size);
  copyBytes(from + (index + removed) * size, (shape->count - index - removed) * size, to + (index + added) * size);
  return freeArray(std::exchange(*array, to));
}

int32_t sizeOf(const void* array) { return shapeOf(array) ? static_cast<int32_t>(shapeOf(array)->count) : 0; }

template <typename Character>
Character* issueText(const char* kind, std::basic_string_view<Character> text) {
  auto* const copy = static_cast<Character*>(creo().ledger.issue(kind, {}, (text.size() + 1) * sizeof(Character)));
  toolkit::copyTerminated(text, copy);
  return copy;
}

}  // namespace

char* newText(std::string_view text) { return issueText("narrow text", text); }

char16_t* newText(std::u16string_view text) { return issueText("wide text", text); }

ProArray newArray(const void* elements, std::size_t count, std::size_t elementSize) {
  const ProArray array = creo().ledger.issue("array", Shape{count, elementSize}, count * elementSize);
  if (elements) copyBytes(elements, count * elementSize, array);
  return array;
}

ProError freeArray(const void* array) { return creo().ledger.takeBack(array, "array"); }

std::size_t countOf(const void* array, std::size_t elementSize) {
  const Shape* const shape = shapeOf(array);
  if (shape && shape->elementSize == elementSize) return shape->count;
  creo().ledger.complain("not an array of elements of " + std::to_string(elementSize) + " bytes");
  return 0;
}

void offerMemory() {
  creo().on(ProArrayAlloc, [](int32_t count, int32_t elementSize, int32_t step, ProArray* array) {
    if (count < 0 || elementSize <= 0 || step <= 0) return PRO_TK_BAD_INPUTS;
    *array = newArray(nullptr, count, elementSize);
    return PRO_TK_NO_ERROR;
  });
  creo().on(ProArrayFree, [](ProArray* array) { return freeArray(std::exchange(*array, nullptr)); });
  creo().on(ProArraySizeGet, [](const void* array, int32_t* count) {
    if (!shapeOf(array)) return PRO_TK_BAD_INPUTS;
    *count = sizeOf(array);
    return PRO_TK_NO_ERROR;
  });
  creo().on(ProArraySizeSet, [](ProArray* array, int32_t count) {
    const int32_t kept = std::min(count, sizeOf(*array));
    return splice(array, kept, sizeOf(*array) - kept, count - kept, nullptr);
  });
  creo().on(ProArrayObjectAdd, [](ProArray* array, int32_t index, int32_t count, const void* objects) {
    return splice(array, index == kArrayEnd ? sizeOf(*array) : index, 0, count, objects);
  });
  creo().on(ProArrayObjectRemove,
            [](ProArray* array, int32_t index, int32_t count) { return splice(array, index, count, 0, nullptr); });

  creo().on(ProStringFree, [](char* text) { return creo().ledger.takeBack(text, "narrow text"); });
  creo().on(ProVerstampStringFree, [](char** text) { return creo().ledger.takeBack(*text, "narrow text"); });
  creo().on(ProWstringFree, [](char16_t* text) { return creo().ledger.takeBack(text, "wide text"); });
  creo().on(ProWstringproarrayFree, [](char16_t** text) { return creo().ledger.takeBack(*text, "wide text"); });
}

}  // namespace simulator
