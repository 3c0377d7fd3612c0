// Model item records: the type, id and owner that name anything inside a model.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new record. Creo is not asked whether the item exists.
HOSTLIB_API ProModelitem* ProModelitemWrapper_Construct(ProMdl owner, ProType type, int32_t id);

/// A new record with type -2, id 0 and no owner.
HOSTLIB_API ProModelitem* ProModelitemWrapper_EmptyCreate();

/// Frees an item record that any export made: also a feature, a geometry item, a component, a cable or a bundle.
HOSTLIB_API void ProModelitemWrapper_Free(ProModelitem* item);

HOSTLIB_API ProType ProModelitemWrapper_TypeGet(const ProModelitem* item);
HOSTLIB_API int32_t ProModelitemWrapper_IdGet(const ProModelitem* item);
HOSTLIB_API ProMdl ProModelitemWrapper_OwnerGet(const ProModelitem* item);

/// The buffer needs room for 32 characters.
HOSTLIB_API void ProModelitemWrapper_NameGet(const ProModelitem* item, char16_t* buffer);

HOSTLIB_API void ProModelitemWrapper_NameSet(const ProModelitem* item, const char16_t* name);

/// 0 if Creo gives no answer.
HOSTLIB_API Flag ProModelitemWrapper_NameCanChange(const ProModelitem* item);

}  // namespace hostlib
