/*
 * Brings foreign geometry into Creo, as a new model or as an import feature, and reads the data of
 * such a feature. Feature and data records belong to the caller and have separate free functions.
 * The data getters read the record and do not go back to Creo, so after a redefinition the data
 * must be fetched again.
 */
#include "source/model/exchange/ProImportfeatWrapper.h"

#include "source/support/Records.h"
#include "source/support/Text.h"

namespace hostlib {

namespace {

// Tests a bit mask. With attributes 5 and mask 4 the result is 4, so true; with mask 2 it is 0, so
// false.
bool hasAttribute(const ProImportfeatData* data, std::uint32_t attribute) {
  return (data->attributes & attribute) != 0;
}

}  // namespace

ProMdl ProImportWrapper_ModelWithOptionsCreate(const char16_t* file, const char16_t* profile, int32_t importType,
                                               ProMdlType modelType, int32_t representation, const char16_t* name) {
  return outputOr(nullptr, ProIntfimportModelWithOptionsMdlnameCreate, file, profile, importType, modelType,
                  representation, name, nullptr, nullptr);
}

ProFeature* ProImportfeatWrapper_CreateFromFile(ProSolid solid, const void* sourceData, ProIntfType sourceType,
                                                ProCsys csys) {
  // The source lives on the stack and merely borrows the pointer. The caller's data must stay
  // valid throughout the call and must match the given type.
  const ProImportSource source{sourceType, sourceData};
  return recordOrNull(ProImportfeatCreate, solid, &source, csys, nullptr);
}

void ProImportfeatWrapper_Free(ProFeature* feature) { freeRecord(feature); }

// Replaces the source of an existing feature. The toolkit's status is dropped, so the caller is
// not told of a failure.
void ProImportfeatWrapper_RedefineSource(const ProFeature* feature, const void* sourceData, ProIntfType sourceType) {
  const ProImportRedefinition redefinition{ProImportRedefinition::kReplaceSource, {sourceType, sourceData}};
  ProImportfeatRedefine(feature, &redefinition);
}

ProImportfeatData* ProImportfeatWrapper_DataGet(const ProFeature* feature) {
  return recordOrNull(ProImportfeatDataGet, feature);
}

// With all fields zero, the three attribute getters return 0 and the path reads as empty.
ProImportfeatData* ProImportfeatDataWrapper_Create() { return newRecord<ProImportfeatData>().release(); }

void ProImportfeatDataWrapper_Free(ProImportfeatData* data) { freeRecord(data); }

ProIntfType ProImportfeatDataWrapper_IntfTypeGet(const ProImportfeatData* data) { return data->interfaceType; }

ProCsys ProImportfeatDataWrapper_CSysGet(const ProImportfeatData* data) { return data->csys; }

Flag ProImportfeatDataWrapper_JoinSurfacesGet(const ProImportfeatData* data) {
  return hasAttribute(data, ProImportfeatData::kJoinSurfaces);
}

Flag ProImportfeatDataWrapper_AttemptMakeSolidGet(const ProImportfeatData* data) {
  return hasAttribute(data, ProImportfeatData::kAttemptMakeSolid);
}

Flag ProImportfeatDataWrapper_CutOrAddGet(const ProImportfeatData* data) {
  return hasAttribute(data, ProImportfeatData::kCutOrAdd);
}

void ProImportfeatDataWrapper_PathGet(const ProImportfeatData* data, char16_t* buffer) {
  // The buffer needs the full size even for a short path: one of 8 characters is followed by 252
  // zeros.
  copyPadded(toolkit::textOf(data->path), buffer, kPathSize);
}

}  // namespace hostlib
