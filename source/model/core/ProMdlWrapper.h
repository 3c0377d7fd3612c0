// The models of the session, the current mode, and notifications. Model handles belong to Creo.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// The current model, or null when there is none.
HOSTLIB_API ProMdl ProMdlWrapper_CurrentGet();

/// A model that is already in the session; null on failure.
HOSTLIB_API ProMdl ProMdlWrapper_ByNameGet(const char16_t* name, ProMdlfileType type);

/// Loads a model into the session; null on failure.
HOSTLIB_API ProMdl ProMdlWrapper_MdlnameRetrieve(const char16_t* name, ProMdlfileType type);

/// Calls back for each model of that type. The status is that of the listing if it fails, or else that of freeing the
/// list.
HOSTLIB_API ProError ProMdlWrapper_SessionModels(ProMdlType type, ElementCallback<ProMdl> callback);

/// Does nothing; the handle stays valid.
HOSTLIB_API void ProMdlWrapper_Free(ProMdl model);

HOSTLIB_API void ProMdlWrapper_Display(ProMdl model);
HOSTLIB_API void ProMdlWrapper_Save(ProMdl model);
HOSTLIB_API void ProMdlWrapper_Rename(ProMdl model, const char16_t* name);
HOSTLIB_API void ProMdlWrapper_Delete(ProMdl model);
HOSTLIB_API void ProMdlWrapper_Erase(ProMdl model);
HOSTLIB_API void ProMdlWrapper_EraseAll(ProMdl model);
HOSTLIB_API void ProMdlWrapper_EraseNotDisplayed();

/// -6, and nothing is copied, when either name has more than 180 characters.
HOSTLIB_API ProError ProMdlWrapper_ModelFileCopy(ProMdlfileType type, const char16_t* source, const char16_t* target);

/// Activates the current window, which redraws its model tree. The model takes no part.
HOSTLIB_API ProError ProMdlWrapper_TreetoolRefresh(ProMdl ignored);

/// Does nothing for a length below 180.
HOSTLIB_API void ProMdlWrapper_MdlnameGet(ProMdl model, char16_t* buffer, int32_t length);

/// Does nothing for a length below 216.
HOSTLIB_API void ProMdlWrapper_DisplaynameGet(ProMdl model, Flag withExtension, char16_t* buffer, int32_t length);

/// Does nothing for a length below 260.
HOSTLIB_API void ProMdlWrapper_DirectoryPathGet(ProMdl model, char16_t* buffer, int32_t length);

/// The version stamp as narrow text. The buffer stays untouched on failure, and when the text and its terminator do not
/// fit in `length` bytes.
HOSTLIB_API void ProMdlWrapper_VerstampGet(ProMdl model, char* buffer, int32_t length);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProMdlWrapper_IdGet(ProMdl model);
HOSTLIB_API ProMdlType ProMdlWrapper_TypeGet(ProMdl model);
HOSTLIB_API int32_t ProMdlWrapper_WindowGet(ProMdl model);

/// 0 on failure.
HOSTLIB_API Flag ProMdlWrapper_IsModifiable(ProMdl model, Flag showUi);
HOSTLIB_API Flag ProMdlWrapper_IsSaveAllowed(ProMdl model, Flag showUi);
HOSTLIB_API Flag ProMdlWrapper_ModificationVerify(ProMdl model);

// New item records. Free them with `ProModelitemWrapper_Free`.

/// The model as an item; all zeros if Creo gives none.
HOSTLIB_API ProModelitem* ProMdlWrapper_ToModelitem(ProMdl model);

/// Creo is not asked whether the item exists.
HOSTLIB_API ProModelitem* ProMdlWrapper_ModelItemByIdGet(ProMdl model, ProType type, int32_t id);

/// Null on failure.
HOSTLIB_API ProModelitem* ProMdlWrapper_ModelItemByNameGet(ProMdl model, ProType type, const char16_t* name);

// The mode and notifications

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProModeWrapper_CurrentGet();

/// Creo calls the function, with the arguments of that type of notification, until it is unset. Keep it alive.
HOSTLIB_API void ProNotifyWrapper_NotificationSet(int32_t type, NotificationFunction function);

HOSTLIB_API void ProNotifyWrapper_NotificationUnset(int32_t type);

}  // namespace hostlib
