/*
 * Takes Creo's start and stop calls and passes them on to the application. The start call keeps a
 * copy of Creo's record, sets the application id and resets the operations, whose next calls then
 * come back through `findFunction` to search the new table. This has to happen before the display
 * version is asked for, since that is an operation itself.
 */
#include "toolkit/Startup.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "toolkit/Toolkit.h"

namespace {

// Before the first start the function count is 0, so a lookup finds nothing.
ProToolkitStartup creo{};

void forgetFunctions() {
// The list that declares the operations is expanded again here, giving one `forget` for each
// entry.
#define PRO_OPERATION(name, parameters) toolkit::name##Operation::forget();
#include "toolkit/operations/All.def"
#undef PRO_OPERATION
}

}  // namespace

toolkit::Address toolkit::findFunction(const char* name) {
  for (std::int32_t index = 0; index < creo.function_count; ++index) {
    const ProToolkitFunction& function = creo.functions[index];
    // An entry with a null address is passed over, so it counts as missing.
    if (function.address && std::strcmp(function.name, name) == 0) return function.address;
  }
  std::fprintf(stderr, "couldn't find pointer to ProE-side function %s\n", name);
  return nullptr;
}

std::int32_t user_initialize_plus(const ProToolkitStartup* startup) {
  if (!startup || !startup->functions) return PRO_TK_GENERAL_ERROR;
  creo = *startup;
  toolkit::applicationId = creo.application_id;
  forgetFunctions();

  char* text = nullptr;
  const bool hasDisplayVersion = succeeded(ProEngineerDisplayversionGet(&text));
  // Keeps the string until `HostInitialize` has returned, then releases it. When the query fails
  // this is null, and the version from the record is used.
  const std::unique_ptr<char, decltype(ProStringFree)> displayVersion(hasDisplayVersion ? text : nullptr);

  if (creo.error_buffer) creo.error_buffer[0] = 0;
  return HostInitialize(creo.argument_count, creo.arguments, displayVersion ? displayVersion.get() : creo.version,
                        creo.build, creo.error_buffer);
}

std::int32_t user_terminate_plus() { return HostTerminate(); }
