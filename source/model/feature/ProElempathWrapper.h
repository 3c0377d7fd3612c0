// Element paths, which name an element inside a tree, and the lists of items from which the add-in builds them.
#pragma once

#include <cstddef>

#include "source/support/Export.h"

namespace hostlib {

/// The caller reads the items through these three addresses, so the list cannot be a `std::vector`, whose layout is
/// each compiler's own. All three are null until there has been an item, and they change when the list grows.
struct ElempathItemList {
  ProElempathItem* first;
  ProElempathItem* pastLast;
  ProElempathItem* pastStorage;
};
static_assert(sizeof(ElempathItemList) == 24 && offsetof(ElempathItemList, pastLast) == 8 &&
              offsetof(ElempathItemList, pastStorage) == 16);

struct ElementPathBlock {
  ProElempath path;
};
static_assert(sizeof(ElementPathBlock) == 8);

// Lists. An item's type is 1 when its value is an element id and 2 when it is an index; neither is checked.

/// A new, empty list. Free it with `ProElempathItemsWrapper_Free`.
HOSTLIB_API ElempathItemList* ProElempathItemsWrapper_Alloc();

HOSTLIB_API void ProElempathItemsWrapper_Free(ElempathItemList* list);
HOSTLIB_API std::size_t ProElempathItemsWrapper_Size(const ElempathItemList* list);
HOSTLIB_API void ProElempathItemsWrapper_ItemAdd(ElempathItemList* list, int32_t type, int32_t value);

/// Does nothing for an index out of range.
HOSTLIB_API void ProElempathItemsWrapper_ItemSet(ElempathItemList* list, int32_t index, int32_t type, int32_t value);

/// New items are {0, 0}. Does nothing for a negative count.
HOSTLIB_API void ProElempathItemsWrapper_Resize(ElempathItemList* list, int32_t count);

// Paths

/// A new block with an empty path, or with null if Creo gives none. Free both with `ProElempathWrapper_Free`.
HOSTLIB_API ElementPathBlock* ProElempathWrapper_Alloc();

HOSTLIB_API void ProElempathWrapper_Free(ElementPathBlock* block);

/// The number of items; 0 if Creo gives none.
HOSTLIB_API int32_t ProElempathWrapper_SizeGet(const ElementPathBlock* block);

/// Replaces the list's items with the path's. On failure the list stays as it was.
HOSTLIB_API void ProElempathWrapper_DataGet(const ElementPathBlock* block, ElempathItemList* list);

/// Replaces the path's items with the list's.
HOSTLIB_API ProError ProElempathWrapper_DataSet(const ElementPathBlock* block, const ElempathItemList* list);

}  // namespace hostlib
