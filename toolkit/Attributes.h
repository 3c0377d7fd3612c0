// Everything in the library that is specific to a compiler, apart from the mends to its runtime in `platform/windows`.
#pragma once

#if defined(_WIN32)
#define TOOLKIT_EXPORT extern "C" __declspec(dllexport)
#else
#define TOOLKIT_EXPORT extern "C" __attribute__((visibility("default")))
#endif
