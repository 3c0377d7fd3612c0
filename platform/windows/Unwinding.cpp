// Lets a C++ exception leave the DLL for a caller that GCC did not compile.
//
// Windows handles an exception in two passes: it asks each frame whether it takes the exception, and then unwinds to
// the one that does. GCC's runtime runs a frame's destructors by breaking off the second pass, and takes it up again
// in `_Unwind_Resume`, towards a target that only a GCC `catch` writes down. When the taker is a structured handler
// (`__except`, or the .NET runtime's) there is no target, and the unwinding never arrives.
//
// So here a frame with destructors to run takes the exception itself, and raises it anew when they have run, as if it
// were written with `catch (...) { destructors; throw; }`. The exception leaves the DLL from a frame that holds nothing
// any more, and only then is the caller asked. Nothing is added to a call that raises no exception.
//
// This leans on how libgcc's `_GCC_specific_handler` uses a personality routine (see `takeForCleanUp`). The tests in
// `tests/windows` show whether another version of the compiler still does so.

#include <unwind.h>

#include <atomic>
#include <exception>

namespace {

/// The routine that reads a frame's tables of destructors and catches. All C++ frames have the same one.
std::atomic<_Unwind_Personality_Fn> cxxPersonality;

/// That routine, except that a frame with only destructors says that it has a handler.
///
/// When a frame says so in the first pass, libgcc at once asks it again, with `_UA_HANDLER_FRAME` and the same context,
/// where to land. It writes that down as the target, which also serves any GCC frames of Creo's further in.
_Unwind_Reason_Code takeForCleanUp(int version, _Unwind_Action actions, _Unwind_Exception_Class exceptionClass,
                                   _Unwind_Exception* exception, _Unwind_Context* context) {
  const auto ask = [&](int question) {
    return cxxPersonality.load()(version, static_cast<_Unwind_Action>(question), exceptionClass, exception, context);
  };
  if (actions & _UA_HANDLER_FRAME) return _URC_INSTALL_CONTEXT;  // The search below has filled the context in.
  if (actions != _UA_SEARCH_PHASE) return ask(actions);

  const bool catches = ask(_UA_SEARCH_PHASE) == _URC_HANDLER_FOUND;
  const _Unwind_Reason_Code landing = ask(catches ? _UA_CLEANUP_PHASE | _UA_HANDLER_FRAME : _UA_CLEANUP_PHASE);
  return landing == _URC_INSTALL_CONTEXT ? _URC_HANDLER_FOUND : landing;
}

}  // namespace

extern "C" {

// The linker's `--wrap` sends every call in the DLL, the C++ runtime's included, to the `__wrap_` name, and gives the
// original the `__real_` name. Exceptions pass through these functions: none may be `noexcept` or have a destructor.
using FrameHandler = int(void* record, void* frame, void* context, void* dispatcher, _Unwind_Personality_Fn);
FrameHandler __real__GCC_specific_handler, __wrap__GCC_specific_handler;
[[noreturn]] void __wrap__Unwind_Resume(_Unwind_Exception* exception);

/// Windows comes here for each C++ frame. The original asks the personality routine about GCC's exceptions only.
int __wrap__GCC_specific_handler(void* record, void* frame, void* context, void* dispatcher,
                                 _Unwind_Personality_Fn personality) {
  cxxPersonality = personality;
  return __real__GCC_specific_handler(record, frame, context, dispatcher, takeForCleanUp);
}

/// A frame comes here after its destructors. Raising returns only when nobody takes the exception.
void __wrap__Unwind_Resume(_Unwind_Exception* exception) {
  _Unwind_RaiseException(exception);
  std::terminate();
}
}
