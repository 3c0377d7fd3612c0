// How a command of the Object TOOLKIT reaches the add-in.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"
#include "toolkit/object/pfcCommand.h"

namespace hostlib {

class UICommandListener final : public virtual pfcUICommandActionListener {
 public:
  UICommandListener(CommandCallback callback, int32_t value) : callback_(callback), value_(value) {}

  void OnCommand() override;

 private:
  CommandCallback callback_;
  int32_t value_;
};

/// A new listener that calls `callback(value)` at each pick of its command, on Creo's thread; with a null callback it
/// does nothing. Keep the callback alive as long as the listener.
HOSTLIB_API UICommandListener* UICommandListener_create(CommandCallback callback, int32_t value);

/// Destroys the listener at once, whoever still holds it; null is ignored.
///
/// Call it only on a listener that was never registered. The toolkit destroys a registered one when it lets go of its
/// last reference. That includes a registration that raised the toolkit's exception: such a listener is already gone,
/// unless an earlier command holds it. Only when the library itself ran out of memory is it still the caller's.
HOSTLIB_API void UICommandListener_delete(UICommandListener* listener);

}  // namespace hostlib
