/*
 * Creates, reads, changes and frees placement constraints through handles that the caller keeps.
 * Plain values are returned directly, with a default when there is none. A reference is a
 * selection together with an orientation, so it is reported through a callback, and
 * `reportReference` does that for both sides of the constraint. The setters return nothing, and no
 * state is kept between calls.
 */
#include "source/model/assembly/ProAsmcompconstraintWrapper.h"

#include "source/support/Results.h"

namespace hostlib {

namespace {

// The callback runs before the export returns, at most once. Only the status decides: after a
// success even a null reference is reported.
void reportReference(auto operation, ProAsmcompconstraint constraint, ReferenceCallback callback) {
  ProSelection reference = nullptr;
  int32_t orientation = 0;
  if (succeeded(operation(constraint, &reference, &orientation))) callback(reference, orientation);
}

}  // namespace

ProAsmcompconstraint ProAsmcompconstraintWrapper_Alloc() { return outputLeft(nullptr, ProAsmcompconstraintAlloc); }

void ProAsmcompconstraintWrapper_Free(ProAsmcompconstraint constraint) { ProAsmcompconstraintFree(constraint); }

void ProAsmcompconstraintWrapper_ArrayFree(ProAsmcompconstraint* constraints) {
  ProAsmcompconstraintArrayFree(constraints);
}

int32_t ProAsmcompconstraintWrapper_TypeGet(ProAsmcompconstraint constraint) {
  // With -1 instead of 0, a failed call stays distinct from a type 0.
  return outputOr(-1, ProAsmcompconstraintTypeGet, constraint);
}

double ProAsmcompconstraintWrapper_OffsetGet(ProAsmcompconstraint constraint) {
  // Zero can also be a real offset, so the answer alone does not tell whether the constraint has
  // one.
  return outputLeft(0.0, ProAsmcompconstraintOffsetGet, constraint);
}

int32_t ProAsmcompconstraintWrapper_AttributesGet(ProAsmcompconstraint constraint) {
  return outputLeft(0, ProAsmcompconstraintAttributesGet, constraint);
}

void ProAsmcompconstraintWrapper_TypeSet(ProAsmcompconstraint constraint, int32_t type) {
  ProAsmcompconstraintTypeSet(constraint, type);
}

void ProAsmcompconstraintWrapper_OffsetSet(ProAsmcompconstraint constraint, double offset) {
  ProAsmcompconstraintOffsetSet(constraint, offset);
}

void ProAsmcompconstraintWrapper_AttributesSet(ProAsmcompconstraint constraint, int32_t attributes) {
  ProAsmcompconstraintAttributesSet(constraint, attributes);
}

void ProAsmcompconstraintWrapper_AsmreferenceGet(ProAsmcompconstraint constraint, ReferenceCallback callback) {
  // The toolkit function is an argument because the two reference getters differ in nothing else.
  reportReference(ProAsmcompconstraintAsmreferenceGet, constraint, callback);
}

void ProAsmcompconstraintWrapper_CompreferenceGet(ProAsmcompconstraint constraint, ReferenceCallback callback) {
  reportReference(ProAsmcompconstraintCompreferenceGet, constraint, callback);
}

// Takes reference and orientation in the order in which the getter's callback reports them.
void ProAsmcompconstraintWrapper_AsmreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                                 int32_t orientation) {
  ProAsmcompconstraintAsmreferenceSet(constraint, reference, orientation);
}

void ProAsmcompconstraintWrapper_ComreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                                 int32_t orientation) {
  ProAsmcompconstraintCompreferenceSet(constraint, reference, orientation);
}

}  // namespace hostlib
