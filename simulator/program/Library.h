#pragma once

#include "toolkit/Startup.h"

namespace simulator {

/// The two entries of a toolkit application.
struct Library {
  decltype(&user_initialize_plus) initialize = nullptr;
  decltype(&user_terminate_plus) terminate = nullptr;
};

/// Loads the file for good. Both entries are null when it cannot be loaded.
Library loadLibrary(const char* path);

}  // namespace simulator
