// Foreign geometry: as an import feature of a model, or as a new model.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Imports a file as a new model, which Creo owns; null on failure.
HOSTLIB_API ProMdl ProImportWrapper_ModelWithOptionsCreate(const char16_t* file, const char16_t* profile,
                                                           int32_t importType, ProMdlType modelType,
                                                           int32_t representation, const char16_t* name);

/// Creates an import feature. A new record, or null on failure. Free it with `ProImportfeatWrapper_Free`.
HOSTLIB_API ProFeature* ProImportfeatWrapper_CreateFromFile(ProSolid solid, const void* sourceData,
                                                            ProIntfType sourceType, ProCsys csys);

HOSTLIB_API void ProImportfeatWrapper_Free(ProFeature* feature);
HOSTLIB_API void ProImportfeatWrapper_RedefineSource(const ProFeature* feature, const void* sourceData,
                                                     ProIntfType sourceType);

// The data of an import feature. The record has 552 bytes in the builds for 7.0 and 9.0, and 544 in the others.

/// A new record, or null on failure. Free it with `ProImportfeatDataWrapper_Free`.
HOSTLIB_API ProImportfeatData* ProImportfeatWrapper_DataGet(const ProFeature* feature);

/// A new record of zeros.
HOSTLIB_API ProImportfeatData* ProImportfeatDataWrapper_Create();

HOSTLIB_API void ProImportfeatDataWrapper_Free(ProImportfeatData* data);
HOSTLIB_API ProIntfType ProImportfeatDataWrapper_IntfTypeGet(const ProImportfeatData* data);
HOSTLIB_API ProCsys ProImportfeatDataWrapper_CSysGet(const ProImportfeatData* data);
HOSTLIB_API Flag ProImportfeatDataWrapper_JoinSurfacesGet(const ProImportfeatData* data);
HOSTLIB_API Flag ProImportfeatDataWrapper_AttemptMakeSolidGet(const ProImportfeatData* data);
HOSTLIB_API Flag ProImportfeatDataWrapper_CutOrAddGet(const ProImportfeatData* data);

/// Writes exactly 260 characters: the path, then zeros. A path of 260 characters gets no terminator.
HOSTLIB_API void ProImportfeatDataWrapper_PathGet(const ProImportfeatData* data, char16_t* buffer);

}  // namespace hostlib
