/*
 * Makes and reads component paths and assembly items, which are records that the caller frees with
 * the matching function. Filling a path goes through the toolkit, while its length and ids are
 * read straight from the record.
 */
#include "source/model/assembly/ProAsmcomppathWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

ProAsmcomppath* ProAsmcomppathWrapper_Alloc() { return newRecord<ProAsmcomppath>().release(); }

void ProAsmcomppathWrapper_Free(ProAsmcomppath* path) { freeRecord(path); }

void ProAsmcomppathWrapper_Init(ProAssembly top, ProAsmcomppath* path, const int32_t* ids, int32_t count) {
  // Must precede the copy, which would otherwise run past the fixed table.
  if (count < 0 || count > ProAsmcomppath::kMaxDepth) return;
  ProAsmcomppath::IdTable table{-1};  // An empty table starts with -1.
  std::copy_n(ids, count, table.begin());
  ProAsmcomppathInit(top, table.data(), count, path);
}

int32_t ProAsmcomppathWrapper_Length(const ProAsmcomppath* path) { return path->depth; }

int32_t ProAsmcomppathWrapper_Item(const ProAsmcomppath* path, int32_t index) {
  // The limit holds even if the record claims more: depth 3 allows the indexes 0 to 2, depth 30
  // only 0 to 24.
  return isIndexOf(index, std::min(path->depth, ProAsmcomppath::kMaxDepth)) ? path->ids.data()[index] : -1;
}

Flag ProAsmcomppathWrapper_IsConnector(const ProAsmcomppath* path) { return confirms(ProAsmcompIsConnector, path); }

Flag ProAsmcomppathWrapper_IsHarness(const ProAsmcomppath* path) { return confirms(ProAsmcompIsHarness, path); }

ProAsmitem* ProAsmitemWrapper_Alloc(const ProModelitem* item, const ProAsmcomppath* path) {
  // The null stands where a name would go.
  return recordLeft(ProAsmcompAsmitemInit, item->owner, item->id, item->type, nullptr, path);
}

void ProAsmitemWrapper_Free(ProAsmitem* item) { freeRecord(item); }

void ProAsmitemWrapper_GetName(const ProAsmitem* item, ProName* name) { *name = item->name; }

void ProAsmitemWrapper_SetName(ProAsmitem* item, const ProName* name) { item->name = *name; }

}  // namespace hostlib
