// The Windchill servers of the session, their workspaces and their contexts.
#pragma once

#include "platform/Automation.h"
#include "source/support/Export.h"

namespace hostlib {

// Lists come as a new one-dimensional safe array of `BSTR`, which the caller destroys.

/// Stores null on failure, and when there is no server.
HOSTLIB_API void ProWindchillUtils_ServersCollect(platform::SAFEARRAY** servers);

/// These two leave the caller's variables as they were on failure, and for an empty list.
HOSTLIB_API void ProWindchillUtils_ContextsCollect(const char16_t* server, platform::SAFEARRAY** contexts);
HOSTLIB_API void ProWindchillUtils_WorkspacesCollect(const char16_t* server, platform::SAFEARRAY** names,
                                                     platform::SAFEARRAY** contexts);

// Single texts. One of exactly `length` characters gets no terminator. A longer one is cut to that, and the status is
// -65. When Creo fails, the buffer stays untouched.

HOSTLIB_API ProError ProWindchillUtils_ServerActiveGet(char16_t* buffer, int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ServerActiveContextGet(const char16_t* server, char16_t* buffer, int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ServerAliasGet(const char16_t* url, const char16_t* workspace, char16_t* buffer,
                                                      int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ServerLocationGet(const char16_t* server, char16_t* buffer, int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ServerWorkspaceGet(const char16_t* server, char16_t* buffer, int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ServerAliasedURLToURL(const char16_t* aliasedUrl, char16_t* buffer,
                                                             int32_t length);
HOSTLIB_API ProError ProWindchillUtils_ModelNameToAliasedURL(const char16_t* server, const char16_t* modelName,
                                                             char16_t* buffer, int32_t length);

/// The buffers are crossed: Creo's second text goes to the one that comes first. `length` is that of each.
HOSTLIB_API ProError ProWindchillUtils_ServerAliasedURLToModelName(const char16_t* aliasedUrl, char16_t* secondText,
                                                                   char16_t* firstText, int32_t length);

// Files

HOSTLIB_API ProError ProWindchillUtils_FileCopyToWS(const char16_t* file, const char16_t* workspace,
                                                    const char16_t* primaryContent);
HOSTLIB_API ProError ProWindchillUtils_CurrentWorkspaceFileImport(int32_t dependencies, const char16_t* file);

}  // namespace hostlib
