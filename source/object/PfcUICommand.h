// Commands that `WfcWSession_UICreateCommand` made. `HandleBox.h` has the rules for boxes and exceptions.
#pragma once

#include "source/object/HandleBox.h"
#include "source/support/Export.h"
#include "toolkit/object/pfcCommand.h"

namespace hostlib {

/// Gives the command its texts, which are keys into the message file.
HOSTLIB_API void PfcUICommand_Designate(const Box<pfcUICommand>* command, const char16_t* messageFile,
                                        const char16_t* label, const char16_t* help, const char16_t* description);

HOSTLIB_API void PfcUICommand_SetIcon(const Box<pfcUICommand>* command, const char16_t* icon);

/// Frees the box. The command stays registered.
HOSTLIB_API void PfcUICommand_delete(Box<pfcUICommand>* command);

}  // namespace hostlib
