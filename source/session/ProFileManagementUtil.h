// The application's paths, the working directory, and the file dialogs.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// These do nothing for a length below 260.
HOSTLIB_API void ProFileManagementUtil_ApplExecPathGet(char16_t* buffer, int32_t length);
HOSTLIB_API void ProFileManagementUtil_ApplTextPathGet(char16_t* buffer, int32_t length);
HOSTLIB_API void ProFileManagementUtil_DirectoryCurrentGet(char16_t* buffer, int32_t length);

HOSTLIB_API void ProFileManagementUtil_DirectoryChange(const char16_t* path);

/// Dialogs that filter by name. `chosen` needs room for 260 characters.
HOSTLIB_API ProError ProFileManagementUtil_FileMdlnameOpen(const char16_t* title, const char16_t* filter,
                                                           const char16_t* folder, const char16_t* preselected,
                                                           char16_t* chosen);
HOSTLIB_API ProError ProFileManagementUtil_FileMdlnameSave(const char16_t* title, const char16_t* filter,
                                                           const char16_t* folder, const char16_t* preselected,
                                                           char16_t* chosen);

/// Dialogs that filter by file type. When Creo refuses an array of `count` types, or that is negative, no dialog is
/// shown and the status is the allocation's.
HOSTLIB_API ProError ProFileManagementUtil_FileMdlfiletypeOpen(const char16_t* title, const ProMdlfileType* types,
                                                               int32_t count, const char16_t* folder,
                                                               const char16_t* preselected, char16_t* chosen);
HOSTLIB_API ProError ProFileManagementUtil_FileMdlfiletypeSave(const char16_t* title, const ProMdlfileType* types,
                                                               int32_t count, const char16_t* folder,
                                                               const char16_t* preselected, char16_t* chosen);

}  // namespace hostlib
