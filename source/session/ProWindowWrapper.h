// Creo's windows, by their ids.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProWindowWrapper_CurrentGet();

/// Opens a window for a model; -1 if Creo gives none.
HOSTLIB_API int32_t ProWindowWrapper_MdlnameCreate(const char16_t* modelName, ProMdlType type);

/// The model in the window; null if Creo gives none.
HOSTLIB_API ProMdl ProWindowWrapper_MdlGet(int32_t window);

HOSTLIB_API void ProWindowWrapper_WindowsVisit(WindowVisitCallback callback);

HOSTLIB_API void ProWindowWrapper_Activate(int32_t window);
HOSTLIB_API void ProWindowWrapper_CurrentSet(int32_t window);
HOSTLIB_API void ProWindowWrapper_CurrentClose();
HOSTLIB_API void ProWindowWrapper_Delete(int32_t window);
HOSTLIB_API void ProWindowWrapper_Clear(int32_t window);
HOSTLIB_API void ProWindowWrapper_Refit(int32_t window);
HOSTLIB_API void ProWindowWrapper_Refresh(int32_t window);
HOSTLIB_API void ProWindowWrapper_Repaint(int32_t window);
HOSTLIB_API void ProWindowWrapper_DeviceFlush(std::int64_t device);

}  // namespace hostlib
