// One cable and its parameters. An array that an export returns is the caller's: free it with `ProArrayWrapper_Free`.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The cable as a new record, or null on failure. Free it with `ProModelitemWrapper_Free`.
HOSTLIB_API ProCable* ProHarnessWrapper_CableByNameGet(ProHarness harness, const char16_t* name);

/// The buffer needs room for 32 characters.
HOSTLIB_API ProError ProCableWrapper_NameGet(const ProCable* cable, char16_t* buffer);

HOSTLIB_API ProError ProCableWrapper_ColorGet(const ProCable* cable, ProCableColor* color);

/// 0 if Creo gives none.
HOSTLIB_API int32_t ProCableWrapper_TypeGet(const ProCable* cable);
HOSTLIB_API double ProCableWrapper_LengthGet(const ProCable* cable);

/// Whether Creo answers exactly 1.
HOSTLIB_API ByteFlag ProCableWrapper_IsComplete(const ProCable* cable);

/// Null on failure.
HOSTLIB_API ProCableEnd ProCableWrapper_LogicalEnd1Get(ProAssembly assembly, const ProCable* cable);
HOSTLIB_API ProCableEnd ProCableWrapper_LogicalEnd2Get(ProAssembly assembly, const ProCable* cable);

/// An array, or null on failure.
HOSTLIB_API ProCablesegment* ProCableWrapper_SegmentsGet(const ProCable* cable);
HOSTLIB_API ProCablesegmentInfo* ProCableWrapper_SegmentInfosGet(const ProCable* cable);

/// The length between two numbered locations, from Creo's relation function `cable_len`. It is -1.0 on failure, and for
/// a cable with a double quote in its name, which would change the expression.
HOSTLIB_API double ProCableWrapper_BetweenLocationsLengthGet(ProMdl context, const ProCable* cable, int32_t from,
                                                             int32_t to, ProUnititem* unit);

// Parameters

/// An array, or null on failure. `ProCableparamWrapper.h` tells how to read and free it.
HOSTLIB_API CableParameterRecord* ProCableWrapper_ParametersCollect(ProHarness harness, const ProCable* cable);

/// A new record, all zeros for a multiple parameter; null on failure. Free it with `ProParamValueWrapper_Free`.
HOSTLIB_API ProParamvalue* ProCableWrapper_ParameterGet(ProHarness harness, const ProCable* cable,
                                                        const char16_t* name);

/// Reads all 32 characters of the name. -2, and nothing is set, for a value that is not valid.
HOSTLIB_API ProError ProCableWrapper_ParameterSet(ProHarness harness, const ProCable* cable, const ProName* name,
                                                  const ProParamvalue* value);

HOSTLIB_API ProError ProCableWrapper_ParameterDelete(ProHarness harness, const ProCable* cable, const char16_t* name);

}  // namespace hostlib
