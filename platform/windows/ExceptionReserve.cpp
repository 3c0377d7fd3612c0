// Lets the DLL raise `std::bad_alloc` when the heap has nothing left.
//
// The C++ runtime keeps a reserve for exception objects. MinGW's, however, allocates two more things at their first
// use, and ends the process when it cannot: the mutex that guards the reserve, and a thread's count of exceptions. This
// file has both made while the DLL is being loaded.

#include <pthread.h>

#include <exception>

extern "C" {

// The linker's `--wrap` sends the runtime's calls to the `__wrap_` name, and gives the original the `__real_` name.
using MutexInit = int(pthread_mutex_t*, const pthread_mutexattr_t*);
MutexInit __real_pthread_mutex_init, __wrap_pthread_mutex_init;

/// A mutex gets its memory when it is first locked.
int __wrap_pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
  const int error = __real_pthread_mutex_init(mutex, attributes);
  if (error == 0 && pthread_mutex_lock(mutex) == 0) pthread_mutex_unlock(mutex);
  return error;
}
}

namespace {

/// Asking for the count makes it, for the thread that loads the DLL.
[[maybe_unused]] const volatile int exceptionsAtLoad = std::uncaught_exceptions();

}  // namespace
