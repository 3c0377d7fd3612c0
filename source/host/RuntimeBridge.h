// The bridge to the .NET runtime and to the managed add-in. It holds the only state that the library's sources keep,
// and is used on the thread that starts and stops the library.
#pragma once

#include "platform/Com.h"

namespace hostlib {

/// Starts the runtime and calls the add-in's connect method. A failure is printed on standard output and leaves no
/// hosting interface held.
platform::HRESULT ConnectManagedAddin();

/// Calls the add-in's disconnect method, if there is a runtime host, and releases the hosting interfaces. The runtime
/// keeps running: it cannot be started twice in one process. Always 0.
std::int32_t DisconnectManagedAddin();

}  // namespace hostlib
