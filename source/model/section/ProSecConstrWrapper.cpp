#include "source/model/section/ProSecConstrWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

int32_t ProSecConstrWrapper_CreateOne(const SectionBox* box, ProSelection reference, int32_t type) {
  return outputOr(-1, ProSectionConstraintCreate, box->section, &reference, 1, type);
}

int32_t ProSecConstrWrapper_CreateTwo(const SectionBox* box, ProSelection first, ProSelection second, int32_t type) {
  const std::array references{first, second};
  return outputOr(-1, ProSectionConstraintCreate, box->section, references.data(), 2, type);
}

void ProSecConstrWrapper_Delete(const SectionBox* box, int32_t constraint) {
  ProSectionConstraintDelete(box->section, constraint);
}

void ProSecConstrWrapper_Deny(const SectionBox* box, int32_t constraint) {
  ProSectionConstraintDeny(box->section, constraint);
}

SectionConstraintRecord* ProSecConstrWrapper_ConstraintsGet(const SectionBox* box, int32_t constraint) {
  Record<SectionConstraintRecord> record = newRecord<SectionConstraintRecord>();
  const ProError status =
      ProSectionConstraintsGet(box->section, constraint, &record->type, &record->status, &record->referenceCount,
                               &record->referenceIds, &record->referenceSenses);
  return succeeded(status) ? record.release() : nullptr;
}

void ProSecConstrWrapper_Free(SectionConstraintRecord* record) {
  if (!record) return;
  freeArray(record->referenceIds);
  freeArray(record->referenceSenses);
  freeRecord(record);
}

int32_t ProSecConstrWrapper_TypeGet(const SectionConstraintRecord* record) { return record->type; }

int32_t ProSecConstrWrapper_StatusGet(const SectionConstraintRecord* record) { return record->status; }

int32_t ProSecConstrWrapper_NumRefsGet(const SectionConstraintRecord* record) { return record->referenceCount; }

int32_t ProSecConstrWrapper_RefIdGet(const SectionConstraintRecord* record, int32_t index) {
  return isIndexOf(index, record->referenceCount) ? record->referenceIds[index] : -1;
}

int32_t ProSecConstrWrapper_RefSenseGet(const SectionConstraintRecord* record, int32_t index) {
  return isIndexOf(index, record->referenceCount) ? record->referenceSenses[index] : -1;
}

}  // namespace hostlib
