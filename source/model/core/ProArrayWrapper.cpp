/*
 * Gives callers access to toolkit arrays of several element types. Calls that create, resize or
 * free pass straight through to the toolkit, while element access first checks the index against
 * the size that the toolkit reports. Setters find the element with the same check and then go
 * through `store`, which turns a missing element into an error.
 */
#include "source/model/core/ProArrayWrapper.h"

#include <cstring>

#include "source/support/Arrays.h"

namespace hostlib {

namespace {

ProError store(void* element, const void* source, std::size_t size) {
  if (!element) return PRO_TK_BAD_INPUTS;
  // Allows source and element to overlap, as when the source is an address inside the same array.
  std::memmove(element, source, size);
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProArray ProArrayWrapper_Alloc(int32_t count, int32_t elementSize, int32_t step) {
  return outputOr(nullptr, ProArrayAlloc, count, elementSize, step);
}

ProArray ProArrayWrapper_AllocModelItems(int32_t count, int32_t step) {
  return ProArrayWrapper_Alloc(count, sizeof(ProModelitem), step);
}

ProError ProArrayWrapper_Free(ProArray* variable) { return ProArrayFree(variable); }

int32_t ProArrayWrapper_SizeGet(ProArray array) { return outputOr(0, ProArraySizeGet, array); }

ProError ProArrayWrapper_SizeSet(ProArray* variable, int32_t count) { return ProArraySizeSet(variable, count); }

ProError ProArrayWrapper_ObjectAdd(ProArray* variable, int32_t index, int32_t count, const void* objects) {
  return ProArrayObjectAdd(variable, index, count, objects);
}

ProError ProArrayWrapper_ObjectRemove(ProArray* variable, int32_t index, int32_t count) {
  return ProArrayObjectRemove(variable, index, count);
}

void* ProArrayWrapper_ItemGet(void** array, int32_t index) {
  void* const* const element = elementAt(array, index);
  return element ? *element : nullptr;
}

void** ProArrayWrapper_ItemGetPtr(void** array, int32_t index) { return elementAt(array, index); }

ProError ProArrayWrapper_ItemSet(void** array, int32_t index, void* value) {
  // Stores the pointer itself, not what it points to, hence the address of the parameter.
  return store(elementAt(array, index), &value, sizeof value);
}

void* ProArrayWrapper_ItemGetOfSize(ProArray array, int32_t index, int32_t elementSize) {
  if (!isIndexOf(index, ProArrayWrapper_SizeGet(array)) || elementSize <= 0) return nullptr;
  // Widened before multiplying, so a large index times the size does not overflow 32 bits. Index 3
  // with 24-byte elements gives an offset of 72 bytes.
  return static_cast<std::byte*>(array) + std::ptrdiff_t{index} * elementSize;
}

ProError ProArrayWrapper_ItemSetOfSize(ProArray array, int32_t index, int32_t elementSize, const void* source) {
  // A negative size would become huge in this cast, but the getter has then returned null and
  // `store` stops before it copies.
  return store(ProArrayWrapper_ItemGetOfSize(array, index, elementSize), source, static_cast<std::size_t>(elementSize));
}

ProModelitem* ProArrayWrapper_ItemGetModelItem(ProModelitem* array, int32_t index) { return elementAt(array, index); }

ProError ProArrayWrapper_ItemSetModelItem(ProModelitem* array, int32_t index, const ProModelitem* item) {
  return store(elementAt(array, index), item, sizeof *item);
}

CableParameterRecord* ProArrayWrapper_ItemGetCablingParameter(CableParameterRecord* array, int32_t index) {
  return elementAt(array, index);
}

ProError ProArrayWrapper_ItemSetCablingParameter(CableParameterRecord* array, int32_t index,
                                                 const CableParameterRecord* parameter) {
  // Copies the record's bytes only. A multiple parameter's `values` array is not duplicated:
  // source and element then refer to the same one.
  return store(elementAt(array, index), parameter, sizeof *parameter);
}

ProAsmcomppath* ProArrayWrapper_ItemAsmcomppathPtrGet(ProAsmcomppath* array, int32_t index, int32_t /*ignored*/) {
  return elementAt(array, index);
}

}  // namespace hostlib
