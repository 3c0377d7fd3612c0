/*
 * Gives the add-in the session and what hangs on it: models, sections and commands.
 * `PfcSession_create` comes first, and `WfcWSession_create` turns its box into the one that the
 * later exports need. The two boxes are freed separately, since each holds its own reference.
 */
#include "source/object/PfcSession.h"

#include "toolkit/object/xstring.h"

namespace hostlib {

Box<pfcSession>* PfcSession_create() { return newBox(pfcGetProESession); }

void PfcSession_delete(Box<pfcSession>* session) { DeleteHandleBox(session); }

Box<pfcModel>* PfcSession_RetrieveModel(const Box<pfcSession>* session, const Box<pfcModelDescriptor>* descriptor) {
  return newBox([&] { return handleIn(session)->RetrieveModel(handleIn(descriptor)); });
}

Box<pfcModel>* PfcSession_ImportModel(const char16_t* modelName, const char16_t* filePath, const char16_t* fileKind) {
  const xrchandle<pfcSession> session = pfcGetProESession();
  const xstring name(modelName);
  const xstring path(filePath);
  // The match is exact, so ".X_T" or "x_t" returns null. The test stands before the import, so a
  // refused kind creates no model.
  if (!xstring(fileKind).equals(u".x_t")) return nullptr;
  return boxOf(session->ImportNewModel(path, pfcIMPORT_NEW_PARASOLID, pfcMDL_PART, name, nullptr));
}

void PfcSession_EraseUndisplayedModels(const Box<pfcSession>* session) { handleIn(session)->EraseUndisplayedModels(); }

Box<wfcWSession>* WfcWSession_create(const Box<pfcSession>* session) {
  return newBox([&] { return xcast<wfcWSession>(handleIn(session)); });
}

void WfcWSession_delete(Box<wfcWSession>* session) { DeleteHandleBox(session); }

Box<pfcModel>* WfcWSession_GetActivePart(const Box<wfcWSession>* session) {
  const xrchandle<pfcModel> model = handleIn(session)->GetActiveModel();
  // The handle is tested before its type is asked for, since there may be no active model. With an
  // assembly active the result is a null pointer, and no box is left to free.
  return model && model->GetType() == pfcMDL_PART ? boxOf(model) : nullptr;
}

Box<wfcSection>* WfcWSession_CreateSection2D(const Box<wfcWSession>* session) {
  return newBox([&] { return handleIn(session)->CreateSection2D(); });
}

void WfcWSession_RibbonDefinitionfileLoad(const Box<wfcWSession>* session, const char16_t* file) {
  handleIn(session)->RibbonDefinitionfileLoad(xstring(file));
}

Box<pfcUICommand>* WfcWSession_UICreateCommand(const Box<wfcWSession>* session, const char16_t* name,
                                               UICommandListener* listener) {
  const xstring commandName(name);
  return newBox([&] {
    // Made before the session is looked at, so that every exception of the toolkit does the same to the listener.
    const xrchandle<pfcUICommandActionListener> handle(listener);
    // The command gets the listener through a counted handle. If the call throws, `handle` lets go
    // of its reference on the way out.
    return handleIn(session)->UICreateCommand(commandName, handle);
  });
}

}  // namespace hostlib
