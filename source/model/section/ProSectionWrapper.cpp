/*
 * Serves the add-in's calls on a sketch section by passing the handle in a `SectionBox` to Creo's
 * C functions. Results come back through small helpers that swap a failure for a fixed value, such
 * as -1, 0.0 or null, so few exports report a status. A box comes from one of the two exports that
 * allocate it, is lent to the others, and ends in `ProSectionWrapper_Free`. Entity records cross
 * as copies that own their point arrays, which keeps them apart from the section's memory.
 */
#include "source/model/section/ProSectionWrapper.h"

#include "source/model/section/IdLists.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

// The box exists before `operation` runs, so Creo writes the handle straight into it. The status
// is dropped: a caller learns of a failure from the handle in the box, not from a null box.
SectionBox* newSectionBox(auto operation) {
  Record<SectionBox> box = newRecord<SectionBox>();
  operation(&box->section);
  return box.release();
}

// Runs one solving call with an error list that lives only as long as the call.
ProError solve(auto operation, ProSection section) {
  Owner<ProSecerror, ProSecerrorFree> errors;
  errors.receive(ProSecerrorAlloc);
  const ProError status = operation(section, errors.variable());
  // The list is freed here rather than on scope exit so that the status of freeing can count too.
  // The solve's status goes first: if both fail, the caller sees the solve's.
  return firstFailure(status, errors.giveBackNow());
}

/// Gives a copied record its own points in place of the section's, which the family's free would otherwise free.
template <typename Entity>
ProError copyPoints(Entity2DRecord* record) {
  Entity& entity = *reinterpret_cast<Entity*>(record);
  // Without points there is nothing to share, so the copied record can stay as it is.
  if (!entity.points) return PRO_TK_NO_ERROR;
  Array<ProPoint2d> points;
  const ProError status = points.allocateCopy(entity.points, entity.pointCount);
  // Stored before the status is returned, even after a failed allocation, so that the record never
  // leaves here still pointing at the section's array.
  entity.points = points.release();
  return status;
}

}  // namespace

SectionBox* ProSectionWrapper_2DAlloc() { return newSectionBox(ProSection2DAlloc); }

SectionBox* ProSectionWrapper_ActiveGet() { return newSectionBox(ProSectionActiveGet); }

void ProSectionWrapper_Free(SectionBox* box) {
  // The section goes first, because its handle lies inside the box that the next line frees.
  if (box) ProSectionFree(&box->section);
  freeRecord(box);
}

void ProSectionWrapper_NameGet(const SectionBox* box, char16_t* buffer, int32_t length) {
  // Creo's function takes no length, so this test is the only bound on what it writes. A length of
  // 31 leaves the buffer untouched, without even a terminator; 32 is enough.
  if (length >= kNameSize) ProSectionNameGet(box->section, buffer);
}

double ProSectionWrapper_EpsilonGet(const SectionBox* box) {
  return outputLeft(0.0, ProSectionEpsilonGet, box->section);
}

Flag ProSectionWrapper_IntentManagerModeGet(const SectionBox* box) {
  // Stricter than the entity queries below, which compare with `PRO_B_FALSE`: an answer of 2 would
  // give 0 here but 1 there.
  return outputLeft(PRO_B_FALSE, ProSectionIntentManagerModeGet, box->section) == PRO_B_TRUE;
}

int32_t ProSectionWrapper_ShapeGet(const SectionBox* box) { return outputLeft(-1, ProSectionShapeGet, box->section); }

void ProSectionWrapper_LocationGet(const SectionBox* box, ProMatrix* location) {
  outputInto(location, ProSectionLocationGet, box->section);
}

void ProSectionWrapper_NameSet(const SectionBox* box, const char16_t* name) { ProSectionNameSet(box->section, name); }

void ProSectionWrapper_EpsilonSet(const SectionBox* box, double epsilon) {
  ProSectionEpsilonSet(box->section, epsilon);
}

void ProSectionWrapper_IntentManagerModeSet(const SectionBox* box, Flag on) {
  ProSectionIntentManagerModeSet(box->section, toBoolean(on));
}

// This export and the next two drop the status of `solve`, so a failed run looks like a good one
// to the caller. `ProSectionWrapper_SolveRigid` alone passes it on.
void ProSectionWrapper_Autodim(const SectionBox* box) { solve(ProSectionAutodim, box->section); }

void ProSectionWrapper_Regenerate(const SectionBox* box) { solve(ProSectionRegenerate, box->section); }

void ProSectionWrapper_Solve(const SectionBox* box) { solve(ProSectionSolve, box->section); }

ProError ProSectionWrapper_SolveRigid(const SectionBox* box) { return solve(ProSectionSolveRigid, box->section); }

int32_t ProSectionWrapper_EntityAdd(const SectionBox* box, const Entity2DRecord* record) {
  return outputLeft(-1, ProSectionEntityAdd, box->section, record);
}

Entity2DRecord* ProSectionWrapper_EntityGet(const SectionBox* box, int32_t entity) {
  const Entity2DRecord* const original = outputOr(nullptr, ProSectionEntityGet, box->section, entity);
  // The type decides how many bytes the record really has, as `Entity2DRecord` is only the common
  // view of it. Size 0 stands for both a missing record and an unknown type.
  const std::size_t size = original ? sizeOfEntity(original->type) : 0;
  if (size == 0) return nullptr;

  // This copies the bytes alone, so a pointer inside still leads to the section's points until
  // `copyPoints` replaces it.
  Record<Entity2DRecord> copy = copyRecord(*original, size);
  // Leaving early drops the record that `copy` owns; only the final `release` hands it to the
  // caller. A new entity type with an array of its own needs a line like these two.
  if (copy->type == Entity2DType::kPolyline && failed(copyPoints<PolylineEntity>(copy.get()))) return nullptr;
  if (copy->type == Entity2DType::kSpline && failed(copyPoints<SplineEntity>(copy.get()))) return nullptr;
  return copy.release();
}

void ProSectionWrapper_EntityDelete(const SectionBox* box, int32_t entity) {
  ProSectionEntityDelete(box->section, entity);
}

void ProSectionWrapper_EntityConstructionSet(const SectionBox* box, int32_t entity, Flag construction) {
  ProSectionEntityConstructionSet(box->section, entity, toBoolean(construction));
}

Flag ProSectionWrapper_EntityIsConstruction(const SectionBox* box, int32_t entity) {
  return outputLeft(PRO_B_FALSE, ProSectionEntityIsConstruction, box->section, entity) != PRO_B_FALSE;
}

Flag ProSectionWrapper_EntityIsProjection(const SectionBox* box, int32_t entity) {
  return outputLeft(PRO_B_FALSE, ProSectionEntityIsProjection, box->section, entity) != PRO_B_FALSE;
}

int32_t ProSectionWrapper_EntityFromProjection(const SectionBox* box, ProSelection geometry) {
  return outputOr(-1, ProSectionEntityFromProjection, box->section, geometry);
}

int32_t ProSectionWrapper_EntityDivide(const SectionBox* box, const ProSelection* place) {
  // The handle is read through the pointer, so `place` itself must not be null.
  return outputOr(-1, ProSectionEntityDivide, box->section, *place);
}

ProSelection ProSectionWrapper_EntityReferenceGet(const SectionBox* box, int32_t entity) {
  return outputOr(nullptr, ProSectionEntityReferenceGet, box->section, entity);
}

ProSelection ProSectionWrapper_EntityGetSelected(const SectionBox* box, int32_t entity, int32_t pointType,
                                                 const void* /*ignored*/) {
  constexpr int32_t kNoPointIndex = -1;
  return outputOr(nullptr, ProSectionEntityGetSelected, box->section, entity, pointType, nullptr, kNoPointIndex);
}

void ProSectionWrapper_EntityEvalAll(const SectionBox* box, int32_t entity, double parameter, double* point,
                                     double* firstDerivative, double* secondDerivative) {
  ProSectionEntityEval(box->section, entity, parameter, point, firstDerivative, secondDerivative);
}

void ProSectionWrapper_EntityEvalCoord(const SectionBox* box, int32_t entity, double parameter, double* point) {
  // Creo's function fills three outputs, so the two unwanted ones need real storage, which is
  // thrown away on return.
  ProVector firstDerivative{};
  ProVector secondDerivative{};
  ProSectionEntityEval(box->section, entity, parameter, point, firstDerivative.data(), secondDerivative.data());
}

void ProSectionWrapper_EntityIdsGet(const SectionBox* box, ElementIdCallback callback) {
  forEachId(callback, ProSectionEntityIdsGet, box->section);
}

void ProSectionWrapper_ConstraintsIdsGet(const SectionBox* box, ElementIdCallback callback) {
  forEachId(callback, ProSectionConstraintsIdsGet, box->section);
}

void ProSectionWrapper_DimensionIdsGet(const SectionBox* box, ElementPairCallback callback) {
  // If Creo's lists start with 5 and 9, the callback gets (9, 5). Callers rely on this order, so
  // keep the swap.
  const auto reversed = [callback](int32_t first, int32_t second) { callback(second, first); };
  forEachIdPair(reversed, ProSectionDimensionIdsGet, box->section);
}

}  // namespace hostlib
