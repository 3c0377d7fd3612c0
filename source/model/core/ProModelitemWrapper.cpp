/*
 * Hands out model item records as raw pointers: a local record is copied, its owner lets go of the
 * copy, and the caller must give it back to the free function. The field getters read straight
 * through the pointer, so it must not be null, while the name functions ask Creo.
 */
#include "source/model/core/ProModelitemWrapper.h"

#include "source/support/Records.h"

namespace hostlib {

ProModelitem* ProModelitemWrapper_Construct(ProMdl owner, ProType type, int32_t id) {
  // The braces follow the field order type, id, owner, which differs from the parameter order.
  return copyRecord(ProModelitem{type, id, owner}).release();
}

ProModelitem* ProModelitemWrapper_EmptyCreate() { return ProModelitemWrapper_Construct(nullptr, kUnusedItemType, 0); }

void ProModelitemWrapper_Free(ProModelitem* item) { freeRecord(item); }

ProType ProModelitemWrapper_TypeGet(const ProModelitem* item) { return item->type; }

int32_t ProModelitemWrapper_IdGet(const ProModelitem* item) { return item->id; }

ProMdl ProModelitemWrapper_OwnerGet(const ProModelitem* item) { return item->owner; }

void ProModelitemWrapper_NameGet(const ProModelitem* item, char16_t* buffer) { ProModelitemNameGet(item, buffer); }

void ProModelitemWrapper_NameSet(const ProModelitem* item, const char16_t* name) { ProModelitemNameSet(item, name); }

Flag ProModelitemWrapper_NameCanChange(const ProModelitem* item) {
  return outputLeft(PRO_B_FALSE, ProModelitemNameCanChange, item);
}

}  // namespace hostlib
