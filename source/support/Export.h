// What every export family's header starts from, and the rules that hold for all of them.
//
// - A comment covers the declarations below it, up to the next blank line.
// - Wide text is UTF-16 and narrow text UTF-8, both terminated. A length beside a buffer counts characters.
// - An export that returns a `ProError` passes the toolkit's on, unless its comment says otherwise. One that returns
//   nothing gives no sign of a failure.
// - "Null on failure" (or 0, or -1) drops the toolkit's status. "If Creo gives none" means that the status is not
//   looked at: the result is whatever Creo wrote, or else the value named.
// - A null pointer or callback is the caller's error, unless a comment gives it a meaning. Exports that free a record
//   of the library's ignore null.
// - When memory runs out, `std::bad_alloc` leaves the export. No export returns null for that reason. A failure of the
//   Object TOOLKIT leaves it as `xthrowable`.
// - A caller built with GCC catches these by type. On Windows any other caller gets a structured exception with the
//   code 0x20474343, whatever the type. Its handler is asked once, after the export has released all that it made; only
//   the exception object stays behind. On Linux, Mono cannot catch them, and the process aborts.
// - Exports keep no state and take no lock. They run on the caller's thread, and so do callbacks, before the export
//   returns, unless they are registered for later.
#pragma once

#include <cstdint>

#include "toolkit/Attributes.h"
#include "toolkit/Toolkit.h"

/// Exports the function under its plain name.
#define HOSTLIB_API TOOLKIT_EXPORT

namespace hostlib {

/// A 32-bit boolean. As an argument, anything but 0 is true; as a result it is 1 or 0.
using Flag = int32_t;

/// The same in one byte. The rest of its register is undefined, in both directions.
using ByteFlag = std::uint8_t;

constexpr ProBoolean toBoolean(Flag flag) { return flag != 0 ? PRO_B_TRUE : PRO_B_FALSE; }

}  // namespace hostlib
