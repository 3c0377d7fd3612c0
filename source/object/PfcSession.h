// The session, as the Object TOOLKIT sees it. `HandleBox.h` has the rules for boxes and exceptions.
#pragma once

#include "source/object/HandleBox.h"
#include "source/object/UICommandListener.h"
#include "source/support/Export.h"
#include "toolkit/object/wfcSession.h"

namespace hostlib {

/// The current session. Free the box with `PfcSession_delete`.
HOSTLIB_API Box<pfcSession>* PfcSession_create();

HOSTLIB_API void PfcSession_delete(Box<pfcSession>* session);

/// Loads a model. Free the box with `PfcModel_delete`. No export makes a descriptor box.
HOSTLIB_API Box<pfcModel>* PfcSession_RetrieveModel(const Box<pfcSession>* session,
                                                    const Box<pfcModelDescriptor>* descriptor);

/// Imports a Parasolid file as a new part. Null, and nothing is imported, unless the kind is exactly ".x_t".
/// Free the box with `PfcModel_delete`.
HOSTLIB_API Box<pfcModel>* PfcSession_ImportModel(const char16_t* modelName, const char16_t* filePath,
                                                  const char16_t* fileKind);

HOSTLIB_API void PfcSession_EraseUndisplayedModels(const Box<pfcSession>* session);

/// The same session with the further methods of its wfc class; a box that holds null gives one that holds null.
/// Free the box with `WfcWSession_delete`.
HOSTLIB_API Box<wfcWSession>* WfcWSession_create(const Box<pfcSession>* session);

HOSTLIB_API void WfcWSession_delete(Box<wfcWSession>* session);

/// The active model, or null when there is none or it is not a part. Free the box with `PfcModel_delete`.
HOSTLIB_API Box<pfcModel>* WfcWSession_GetActivePart(const Box<wfcWSession>* session);

/// A new section. Any of the `delete` exports for boxes frees the box.
HOSTLIB_API Box<wfcSection>* WfcWSession_CreateSection2D(const Box<wfcWSession>* session);

HOSTLIB_API void WfcWSession_RibbonDefinitionfileLoad(const Box<wfcWSession>* session, const char16_t* file);

/// Registers a command whose picks go to the listener, which may be null. From here on the listener is the toolkit's:
/// see `UICommandListener_delete`. Free the box with `PfcUICommand_delete`.
HOSTLIB_API Box<pfcUICommand>* WfcWSession_UICreateCommand(const Box<wfcWSession>* session, const char16_t* name,
                                                           UICommandListener* listener);

}  // namespace hostlib
