// Toolkit arrays: those that the add-in builds, and those that other exports hand to it.
//
// An `array` argument is the array itself, the address of element 0. A `variable` argument is the address of the
// caller's variable that holds the array: such a call may move the array, and element addresses are then stale.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new array that grows `step` elements at a time, or null on failure. Free it with `ProArrayWrapper_Free`.
HOSTLIB_API ProArray ProArrayWrapper_Alloc(int32_t count, int32_t elementSize, int32_t step);
HOSTLIB_API ProArray ProArrayWrapper_AllocModelItems(int32_t count, int32_t step);

/// Frees the array, but nothing that its elements point to.
HOSTLIB_API ProError ProArrayWrapper_Free(ProArray* variable);

/// The number of elements; 0 on failure.
HOSTLIB_API int32_t ProArrayWrapper_SizeGet(ProArray array);

HOSTLIB_API ProError ProArrayWrapper_SizeSet(ProArray* variable, int32_t count);

/// Inserts `count` elements before `index`; -1 appends them.
HOSTLIB_API ProError ProArrayWrapper_ObjectAdd(ProArray* variable, int32_t index, int32_t count, const void* objects);

HOSTLIB_API ProError ProArrayWrapper_ObjectRemove(ProArray* variable, int32_t index, int32_t count);

// Elements. Getters give an address inside the array, not a copy. For an index out of range they give null, and setters
// -2; an array whose size cannot be read has no index in range.

/// The value of an 8-byte element; null for an index out of range, too.
HOSTLIB_API void* ProArrayWrapper_ItemGet(void** array, int32_t index);

HOSTLIB_API void** ProArrayWrapper_ItemGetPtr(void** array, int32_t index);
HOSTLIB_API ProError ProArrayWrapper_ItemSet(void** array, int32_t index, void* value);

/// `elementSize` must be the one that the array was allocated with; 0 or less is refused like an index out of range.
HOSTLIB_API void* ProArrayWrapper_ItemGetOfSize(ProArray array, int32_t index, int32_t elementSize);
HOSTLIB_API ProError ProArrayWrapper_ItemSetOfSize(ProArray array, int32_t index, int32_t elementSize,
                                                   const void* source);

HOSTLIB_API ProModelitem* ProArrayWrapper_ItemGetModelItem(ProModelitem* array, int32_t index);
HOSTLIB_API ProError ProArrayWrapper_ItemSetModelItem(ProModelitem* array, int32_t index, const ProModelitem* item);

HOSTLIB_API CableParameterRecord* ProArrayWrapper_ItemGetCablingParameter(CableParameterRecord* array, int32_t index);
HOSTLIB_API ProError ProArrayWrapper_ItemSetCablingParameter(CableParameterRecord* array, int32_t index,
                                                             const CableParameterRecord* parameter);

HOSTLIB_API ProAsmcomppath* ProArrayWrapper_ItemAsmcomppathPtrGet(ProAsmcomppath* array, int32_t index,
                                                                  int32_t ignored);

}  // namespace hostlib
