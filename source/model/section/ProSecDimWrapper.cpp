#include "source/model/section/ProSecDimWrapper.h"

#include "source/model/section/IdLists.h"

namespace hostlib {

int32_t ProSecDimWrapper_Create(const SectionBox* box, const int32_t* entities, const int32_t* senses, int32_t count,
                                int32_t type, const ProPoint2d* location) {
  return outputOr(-1, ProSecdimCreate, box->section, entities, senses, count, type, location);
}

void ProSecDimWrapper_Delete(const SectionBox* box, int32_t dimension) { ProSecdimDelete(box->section, dimension); }

void ProSecDimWrapper_IdsGet(const SectionBox* box, ElementIdCallback callback) {
  forEachId(callback, ProSecdimIdsGet, box->section);
}

void ProSecDimWrapper_ReferencesGet(const SectionBox* box, int32_t dimension, ElementPairCallback callback) {
  forEachIdPair(callback, ProSecdimReferencesGet, box->section, dimension);
}

int32_t ProSecDimWrapper_TypeGet(const SectionBox* box, int32_t dimension) {
  return outputOr(-1, ProSecdimTypeGet, box->section, dimension);
}

double ProSecDimWrapper_ValueGet(const SectionBox* box, int32_t dimension) {
  return outputLeft(0.0, ProSecdimValueGet, box->section, dimension);
}

Flag ProSecDimWrapper_IsLocked(const SectionBox* box, int32_t dimension) {
  return outputLeft(PRO_B_FALSE, ProSecdimIsLocked, box->section, dimension) != PRO_B_FALSE;
}

Flag ProSecDimWrapper_DiameterInquire(const SectionBox* box, int32_t dimension) {
  return outputLeft(PRO_B_FALSE, ProSecdimDiameterInquire, box->section, dimension) != PRO_B_FALSE;
}

void ProSecDimWrapper_LocationGet(const SectionBox* box, int32_t dimension, ProPoint2d* location) {
  ProSecdimLocationGet(box->section, dimension, location);
}

void ProSecDimWrapper_ValueSet(const SectionBox* box, int32_t dimension, double value) {
  ProSecdimValueSet(box->section, dimension, value);
}

void ProSecDimWrapper_LockSet(const SectionBox* box, int32_t dimension, Flag locked) {
  ProSecdimLockSet(box->section, dimension, toBoolean(locked));
}

void ProSecDimWrapper_Strengthen(const SectionBox* box, int32_t dimension) {
  ProSecdimStrengthen(box->section, dimension);
}

void ProSecDimWrapper_DiameterSet(const SectionBox* box, int32_t dimension) {
  ProSecdimDiameterSet(box->section, dimension);
}

void ProSecDimWrapper_DiameterClear(const SectionBox* box, int32_t dimension) {
  ProSecdimDiameterClear(box->section, dimension);
}

}  // namespace hostlib
