/*
 * Passes each call on a reference handle to one toolkit function and turns output arguments into
 * return values. The first argument of the output helpers is the fallback: null for handles, -1
 * for numbers. Freeing alone reports the toolkit's status.
 */
#include "source/model/core/ProReferenceWrapper.h"

#include "source/support/Results.h"

namespace hostlib {

ProReference ProReferenceWrapper_Alloc() { return outputLeft(nullptr, ProReferenceAlloc); }

ProError ProReferenceWrapper_Free(ProReference reference) { return ProReferenceFree(reference); }

int32_t ProReferenceWrapper_IdGet(ProReference reference) { return outputLeft(-1, ProReferenceIdGet, reference); }

ProType ProReferenceWrapper_TypeGet(ProReference reference) { return outputLeft(-1, ProReferenceTypeGet, reference); }

ProMdl ProReferenceWrapper_OwnerGet(ProReference reference) {
  return outputOr(nullptr, ProReferenceOwnerGet, reference);
}

ProSelection ProReferenceWrapper_ToSelection(ProReference reference) {
  return outputLeft(nullptr, ProReferenceToSelection, reference);
}

}  // namespace hostlib
