#include "source/session/ProUICmdWrapper.h"

#include "source/support/Results.h"
#include "toolkit/Text.h"

namespace hostlib {

using toolkit::toWide;

namespace {

constexpr int32_t kCommandPriority = 0;

int32_t DefaultCommandAccess(int32_t /*accessMode*/) { return kCommandAvailable; }

}  // namespace

ProCmdId ProUICmdWrapper_ActionAdd(const char* name, CommandActionFunction action, CommandAccessFunction access,
                                   Flag inInactiveWindow, Flag inAccessoryWindow) {
  return outputOr(nullptr, ProCmdActionAdd, name, action, kCommandPriority, access ? access : DefaultCommandAccess,
                  toBoolean(inInactiveWindow), toBoolean(inAccessoryWindow));
}

void ProUICmdWrapper_Designate(ProCmdId command, const char* label, const char* help, const char* description,
                               const char* messageFile) {
  ProCmdDesignate(command, label, help, description, toWide(messageFile).c_str());
}

void ProUICmdWrapper_IconSet(ProCmdId command, const char* icon) { ProCmdIconSet(command, icon); }

void ProMenubarWrapper_MenuAdd(const char* name, const char* label, const char* neighbor, Flag addAfter,
                               const char* messageFile) {
  ProMenubarMenuAdd(name, label, neighbor, toBoolean(addAfter), toWide(messageFile).c_str());
}

void ProMenubarmenuWrapper_MenuAdd(const char* parent, const char* name, const char* label, const char* neighbor,
                                   Flag addAfter, const char* messageFile) {
  ProMenubarmenuMenuAdd(parent, name, label, neighbor, toBoolean(addAfter), toWide(messageFile).c_str());
}

void ProMenubarmenuWrapper_PushbuttonAdd(const char* parent, const char* name, const char* label, const char* help,
                                         const char* neighbor, Flag addAfter, ProCmdId command,
                                         const char* messageFile) {
  ProMenubarmenuPushbuttonAdd(parent, name, label, help, neighbor, toBoolean(addAfter), command,
                              toWide(messageFile).c_str());
}

int32_t ProRibbonContextWrapper_Get(int32_t window) { return outputOr(-1, ProRibbonContextGet, window); }

void ProRibbonContextWrapper_Set(int32_t window, int32_t context) { ProRibbonContextSet(window, context); }

ProError LoadMacro(const char16_t* macro) { return ProMacroLoad(macro); }

ProError ExecuteMacro() { return ProMacroExecute(); }

}  // namespace hostlib
