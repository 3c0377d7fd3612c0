// Models and their items, as the Object TOOLKIT sees them. `HandleBox.h` has the rules for boxes and exceptions.
#pragma once

#include "source/object/HandleBox.h"
#include "source/support/Export.h"
#include "toolkit/object/pfcModel.h"

namespace hostlib {

HOSTLIB_API void PfcModel_display(const Box<pfcModel>* model);

/// The box holds null when the model has no such item. Free it with `pfcModelItem_delete`.
HOSTLIB_API Box<pfcModelItem>* PfcModel_getModelItemById(const Box<pfcModel>* model, pfcModelItemType type, int32_t id);
HOSTLIB_API Box<pfcModelItem>* PfcModel_getModelItemByName(const Box<pfcModel>* model, pfcModelItemType type,
                                                           const char* name);

/// The model as a solid, or null when it is neither an assembly nor a part. Free the box with `PfcModel_delete`.
HOSTLIB_API Box<wfcWSolid>* pfcModel_castwfcWSolid(const Box<pfcModel>* model);

HOSTLIB_API void PfcModel_delete(Box<pfcModel>* model);
HOSTLIB_API void pfcModelItem_delete(Box<pfcModelItem>* item);

}  // namespace hostlib
