// A Windows structured exception handler, which is how the .NET runtime catches what leaves an export.
#pragma once

/// Runs the body under `__try`. The filter is given the exception's EXCEPTION_POINTERS, and answers 1 to catch it or 0
/// to pass it on. The result is 1 when an exception was caught.
int runUnderHandler(void (*body)(void* context), int (*filter)(void* context, void* pointers), void* context);
