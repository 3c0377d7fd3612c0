/*
 * Lets the add-in show a model, look up its items and view it as a solid. Each call takes a handle
 * out of its box, and each object found goes back in a new box that the caller must delete.
 */
#include "source/object/PfcModel.h"

#include "toolkit/object/xstring.h"

namespace hostlib {

void PfcModel_display(const Box<pfcModel>* model) { handleIn(model)->Display(); }

Box<pfcModelItem>* PfcModel_getModelItemById(const Box<pfcModel>* model, pfcModelItemType type, int32_t id) {
  return newBox([&] { return handleIn(model)->GetItemById(type, id); });
}

Box<pfcModelItem>* PfcModel_getModelItemByName(const Box<pfcModel>* model, pfcModelItemType type, const char* name) {
  return newBox([&] { return handleIn(model)->GetItemByName(type, xstring(name)); });
}

Box<wfcWSolid>* pfcModel_castwfcWSolid(const Box<pfcModel>* model) {
  const xrchandle<pfcModel> handle = handleIn(model);
  const pfcModelType type = handle->GetType();
  // Other types return before a box is made, so the caller gets a null pointer here, not a box
  // that holds null.
  if (type != pfcMDL_ASSEMBLY && type != pfcMDL_PART) return nullptr;
  return newBox([&] { return xcast<wfcWSolid>(handle); });
}

void PfcModel_delete(Box<pfcModel>* model) { DeleteHandleBox(model); }

void pfcModelItem_delete(Box<pfcModelItem>* item) { DeleteHandleBox(item); }

}  // namespace hostlib
