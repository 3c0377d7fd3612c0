/*
 * Gives a registered command its texts and icon. The wide strings are converted to `xstring`
 * temporaries that live until the toolkit's call returns, and freeing the box only drops one
 * reference.
 */
#include "source/object/PfcUICommand.h"

#include "toolkit/object/xstring.h"

namespace hostlib {

void PfcUICommand_Designate(const Box<pfcUICommand>* command, const char16_t* messageFile, const char16_t* label,
                            const char16_t* help, const char16_t* description) {
  handleIn(command)->Designate(xstring(messageFile), xstring(label), xstring(help), xstring(description));
}

void PfcUICommand_SetIcon(const Box<pfcUICommand>* command, const char16_t* icon) {
  handleIn(command)->SetIcon(xstring(icon));
}

void PfcUICommand_delete(Box<pfcUICommand>* command) { DeleteHandleBox(command); }

}  // namespace hostlib
