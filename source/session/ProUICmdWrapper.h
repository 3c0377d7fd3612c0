// Commands, menus, ribbon contexts and macros, through the function toolkit.
//
// Labels, help texts and descriptions are keys into the message file, whose name may have any length.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Registers a command and returns its id, or null on failure. Without an access function it is always available.
/// Creo calls both functions for the rest of the session: keep them alive.
HOSTLIB_API ProCmdId ProUICmdWrapper_ActionAdd(const char* name, CommandActionFunction action,
                                               CommandAccessFunction access, Flag inInactiveWindow,
                                               Flag inAccessoryWindow);

HOSTLIB_API void ProUICmdWrapper_Designate(ProCmdId command, const char* label, const char* help,
                                           const char* description, const char* messageFile);
HOSTLIB_API void ProUICmdWrapper_IconSet(ProCmdId command, const char* icon);

/// Adds a menu to the menu bar, before or after its neighbor.
HOSTLIB_API void ProMenubarWrapper_MenuAdd(const char* name, const char* label, const char* neighbor, Flag addAfter,
                                           const char* messageFile);

/// Adds a submenu, or a button for a command, to a menu.
HOSTLIB_API void ProMenubarmenuWrapper_MenuAdd(const char* parent, const char* name, const char* label,
                                               const char* neighbor, Flag addAfter, const char* messageFile);
HOSTLIB_API void ProMenubarmenuWrapper_PushbuttonAdd(const char* parent, const char* name, const char* label,
                                                     const char* help, const char* neighbor, Flag addAfter,
                                                     ProCmdId command, const char* messageFile);

/// -1 on failure.
HOSTLIB_API int32_t ProRibbonContextWrapper_Get(int32_t window);

HOSTLIB_API void ProRibbonContextWrapper_Set(int32_t window, int32_t context);

/// Queues a macro; `ExecuteMacro` runs what is queued.
HOSTLIB_API ProError LoadMacro(const char16_t* macro);
HOSTLIB_API ProError ExecuteMacro();

}  // namespace hostlib
