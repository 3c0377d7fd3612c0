// A cabling assembly as a whole. Of a `ProName` argument, all 32 characters are read or written.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The current model if it is an assembly, or else null. Creo owns it.
HOSTLIB_API ProAssembly ProAssemblyWrapper_CurrentGet();

/// Does nothing; the handle stays valid.
HOSTLIB_API void ProAssemblyWrapper_Free(ProAssembly assembly);

/// An array, or null on failure. Free it with `ProArrayWrapper_Free`.
HOSTLIB_API ProHarness* ProAssemblyWrapper_HarnessesCollect(ProAssembly assembly);
HOSTLIB_API ProConnector* ProAssemblyWrapper_ConnectorsGet(ProAssembly assembly);
HOSTLIB_API ProCablelocation* ProAssemblyWrapper_HarnessLocationsCollect(ProAssembly assembly, ProHarness harness);
HOSTLIB_API ProCablelocation* ProAssemblyWrapper_CableLocationsCollect(ProAssembly assembly, const ProCable* cable);
HOSTLIB_API ProCable* ProAssemblyWrapper_BundleCablesCollect(const ProBundle* bundle);

/// Null on failure. Creo owns the harness.
HOSTLIB_API ProHarness ProAssemblyWrapper_HarnessCreate(ProAssembly assembly, const char16_t* name);

HOSTLIB_API ProError ProAssemblyWrapper_SpoolCreate(ProAssembly assembly, const char16_t* name, int32_t cableType,
                                                    int32_t sheathType);

/// A new record, or null on failure. Free it with `ProModelitemWrapper_Free`.
HOSTLIB_API ProCable* ProAssemblyWrapper_CableCreate(ProMdl owner, const ProName* spoolName, const char16_t* name);
HOSTLIB_API ProBundle* ProAssemblyWrapper_BundleCreate(ProAssembly assembly, ProHarness harness,
                                                       const ProName* spoolName, const char16_t* name,
                                                       const ProCable* cables, ByteFlag flat);

// Name lists. Each name and a colon are appended to the text that is already in the buffer: "A:B:". The result is the
// number of names. It is 0 on failure, and when a name does not fit; the names before that one stay in the buffer.

HOSTLIB_API int32_t ProAssemblyWrapper_CablesFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length);
HOSTLIB_API int32_t ProAssemblyWrapper_ConnectorsFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length);
HOSTLIB_API int32_t ProAssemblyWrapper_SpoolsFromLogicalGet(ProAssembly assembly, char16_t* buffer, int32_t length);
HOSTLIB_API int32_t ProAssemblyWrapper_SpoolsCollect(ProAssembly assembly, char16_t* buffer, int32_t length);

// Creating from logical (schematic) data

HOSTLIB_API ProError ProAssemblyWrapper_NeutralwirelistImport(ProAssembly assembly, const char16_t* file);
HOSTLIB_API ProError ProAssemblyWrapper_CablesFromLogicalCreate(ProAssembly assembly, ProHarness harness,
                                                                const ProName* name);

/// The first cable created, as a new record; null when there is none, or on failure.
/// Free it with `ProModelitemWrapper_Free`.
HOSTLIB_API ProCable* ProAssemblyWrapper_CableFromLogicalAllCreate(ProAssembly assembly, ProHarness harness,
                                                                   const ProName* name);

/// How many were created; 0 on failure.
HOSTLIB_API int32_t ProAssemblyWrapper_CablesCreateAllLogical(ProAssembly assembly, ProHarness harness);
HOSTLIB_API int32_t ProAssemblyWrapper_SpoolsCreateAllLogical(ProAssembly assembly);

/// How many spools were created, with the name of the first in `createdName`; or a negative `ProError`, which is -2 for
/// a name of more than 31 characters.
HOSTLIB_API int32_t ProAssemblyWrapper_SpoolFromLogicalCreate(ProAssembly assembly, const char16_t* name,
                                                              ProName* createdName);

// Routing

/// Routes a cable of the first harness from an entry port of one connector to an entry port of another, both found by
/// their exact names, and regenerates the assembly. 1 when the cable was routed, even if the regeneration then fails;
/// otherwise 0. Ports that were found stay highlighted.
HOSTLIB_API ByteFlag ProAssemblyWrapper_RouteCablesThruCSYSWithoutUserSel(
    ProAssembly assembly, const char16_t* cableName, const ProConnector* firstConnector,
    const ProConnector* secondConnector, const char16_t* firstPort, const char16_t* secondPort);

}  // namespace hostlib
