// Clang compiles this file: GCC has no `__try`, and the library's real caller is not built with GCC either.

#include "StructuredHandler.h"

int runUnderHandler(void (*body)(void* context), int (*filter)(void* context, void* pointers), void* context) {
  __try {
    body(context);
    return 0;
  } __except (filter(context, _exception_info())) {
    return 1;
  }
}
