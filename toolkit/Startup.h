// The toolkit's DLL mode: the binary contract between Creo and an application that it loads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/Attributes.h"

struct ProToolkitFunction {
  const char* name;  ///< "ProMdlCurrentGet_v"
  void (*address)();
};
static_assert(sizeof(ProToolkitFunction) == 16);

struct ProToolkitStartup {
  std::int32_t application_id;
  std::int32_t argument_count;
  char** arguments;
  const char* version;
  const char* build;
  const char16_t* exec_path;
  const char16_t* text_path;
  const ProToolkitFunction* functions;  ///< In any order; outlives the library's use of it.
  std::int32_t function_count;
  char16_t* error_buffer;
};
static_assert(sizeof(ProToolkitStartup) == 72 && offsetof(ProToolkitStartup, functions) == 48 &&
              offsetof(ProToolkitStartup, error_buffer) == 64);

/// Creo's call to start the application: the result of `HostInitialize`, or -1 for a null record or table.
/// The table is kept whatever `HostInitialize` answers, and replaces that of an earlier start.
TOOLKIT_EXPORT std::int32_t user_initialize_plus(const ProToolkitStartup* startup);

/// Creo's call to stop the application: the result of `HostTerminate`.
TOOLKIT_EXPORT std::int32_t user_terminate_plus();

// The application defines these two. They are not exported.
std::int32_t HostInitialize(std::int32_t argumentCount, char** arguments, const char* version, const char* build,
                            char16_t* errorBuffer);
std::int32_t HostTerminate();
