#include "source/model/feature/ProElempathWrapper.h"

#include <memory>

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

std::size_t sizeOf(const ElempathItemList& list) { return static_cast<std::size_t>(list.pastLast - list.first); }

std::size_t capacityOf(const ElempathItemList& list) { return static_cast<std::size_t>(list.pastStorage - list.first); }

void freeStorage(const ElempathItemList& list) {
  if (list.first) std::allocator<ProElempathItem>().deallocate(list.first, capacityOf(list));
}

void resize(ElempathItemList& list, std::size_t size) {
  if (size > capacityOf(list)) {
    const std::size_t capacity = std::max(size, 2 * capacityOf(list));
    ProElempathItem* const storage = std::allocator<ProElempathItem>().allocate(capacity);
    ProElempathItem* const pastLast = std::copy(list.first, list.pastLast, storage);
    freeStorage(list);
    list = {storage, pastLast, storage + capacity};
  }
  if (size > sizeOf(list)) std::fill(list.pastLast, list.first + size, ProElempathItem{});
  list.pastLast = list.first + size;
}

}  // namespace

ElempathItemList* ProElempathItemsWrapper_Alloc() { return newRecord<ElempathItemList>().release(); }

void ProElempathItemsWrapper_Free(ElempathItemList* list) {
  if (list) freeStorage(*list);
  freeRecord(list);
}

std::size_t ProElempathItemsWrapper_Size(const ElempathItemList* list) { return sizeOf(*list); }

void ProElempathItemsWrapper_ItemAdd(ElempathItemList* list, int32_t type, int32_t value) {
  const std::size_t index = sizeOf(*list);
  resize(*list, index + 1);
  list->first[index] = {type, value};
}

void ProElempathItemsWrapper_ItemSet(ElempathItemList* list, int32_t index, int32_t type, int32_t value) {
  if (isIndexOf(index, list->pastLast - list->first)) list->first[index] = {type, value};
}

void ProElempathItemsWrapper_Resize(ElempathItemList* list, int32_t count) {
  if (count >= 0) resize(*list, static_cast<std::size_t>(count));
}

ElementPathBlock* ProElempathWrapper_Alloc() {
  Record<ElementPathBlock> block = newRecord<ElementPathBlock>();
  ProElempathAlloc(&block->path);
  return block.release();
}

void ProElempathWrapper_Free(ElementPathBlock* block) {
  if (block) ProElempathFree(&block->path);
  freeRecord(block);
}

int32_t ProElempathWrapper_SizeGet(const ElementPathBlock* block) {
  return outputLeft(0, ProElempathSizeGet, block->path);
}

void ProElempathWrapper_DataGet(const ElementPathBlock* block, ElempathItemList* list) {
  const auto [status, count] = ask(0, ProElempathSizeGet, block->path);
  Array<ProElempathItem> items;
  if (failed(status) || failed(items.allocate(count)) || failed(ProElempathDataGet(block->path, items.variable()))) {
    return;
  }
  ProElempathItemsWrapper_Resize(list, count);
  std::copy_n(items.get(), count, list->first);
}

ProError ProElempathWrapper_DataSet(const ElementPathBlock* block, const ElempathItemList* list) {
  return ProElempathDataSet(block->path, list->first, static_cast<int32_t>(sizeOf(*list)));
}

}  // namespace hostlib
