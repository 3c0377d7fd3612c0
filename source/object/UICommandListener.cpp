/*
 * Joins a toolkit command to a plain function: the listener keeps a callback and a number, and
 * `OnCommand` passes the number on.
 */
#include "source/object/UICommandListener.h"

namespace hostlib {

void UICommandListener::OnCommand() {
  if (callback_) callback_(value_);
}

UICommandListener* UICommandListener_create(CommandCallback callback, int32_t value) {
  return new UICommandListener(callback, value);
}

void UICommandListener_delete(UICommandListener* listener) { delete listener; }

}  // namespace hostlib
