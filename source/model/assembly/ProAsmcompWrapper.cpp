/*
 * Turns calls with plain values, flags and callbacks into toolkit calls on the components of an
 * assembly. Yes-or-no questions go through `confirms`, other getters have a fallback or leave the
 * output alone, and matrices that go in are copied first. Constraints go in as a plain array with
 * a count and come out one by one through a callback. Of the exports that change something, only
 * `ProAsmcompWrapper_ConstraintsSet` returns a status.
 */
#include "source/model/assembly/ProAsmcompWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

ProAsmcomp* ProAsmcompWrapper_Assemble(ProAssembly assembly, ProSolid model, const ProMatrix* position) {
  // The toolkit gets a matrix of its own, so nothing it does there can reach the caller's const
  // one. `position` is read at once and must not be null.
  ProMatrix copy = *position;
  return recordLeft(ProAsmcompAssemble, assembly, model, &copy);
}

void ProAsmcompWrapper_FillFromMdl(const ProAsmcomp* component, ProMdl model) {
  ProAsmcompFillFromMdl(component, model);
}

void ProAsmcompWrapper_Regenerate(const ProAsmcomp* component, Flag updateSoft) {
  ProAsmcompRegenerate(component, toBoolean(updateSoft));
}

void ProAsmcompWrapper_SetPlaced(const ProAsmcomp* component, Flag placed) {
  ProAsmcompSetPlaced(component, toBoolean(placed));
}

ProMdl ProAsmcompWrapper_MdlGet(const ProAsmcomp* component) { return outputOr(nullptr, ProAsmcompMdlGet, component); }

void ProAsmcompWrapper_PositionGet(const ProAsmcomp* component, ProMatrix* position) {
  outputInto(position, ProAsmcompPositionGet, component);
}

void ProAsmcompWrapper_PositionSet(const ProAsmcomp* component, const ProAsmcomppath* path, const ProMatrix* position) {
  ProMatrix copy = *position;
  // The toolkit takes the path first, the export the component.
  ProAsmcompPositionSet(path, component, &copy);
}

int32_t ProAsmcompWrapper_TypeGet(const ProAsmcomp* component, ProAssembly owner) {
  // A failed call answers the 0, not the -1, and so looks the same as type 0.
  return ask(-1, ProAsmcompTypeGet, component, owner).valueOr(0);
}

void ProAsmcompWrapper_TypeSet(const ProAsmcomp* component, ProAssembly owner, int32_t type) {
  ProAsmcompTypeSet(component, owner, type);
}

// Here and in the queries below, 0 means either no or a failed call; the caller cannot tell which.
Flag ProAsmcompWrapper_IsBulkitem(const ProAsmcomp* component) { return confirms(ProAsmcompIsBulkitem, component); }

Flag ProAsmcompWrapper_IsFlexible(const ProAsmcomp* component) { return confirms(ProAsmcompIsFlexible, component); }

Flag ProAsmcompWrapper_IsFrozen(const ProAsmcomp* component) { return confirms(ProAsmcompIsFrozen, component); }

Flag ProAsmcompWrapper_IsPackaged(const ProAsmcomp* component) { return confirms(ProAsmcompIsPackaged, component); }

Flag ProAsmcompWrapper_IsPlaced(const ProAsmcomp* component) { return confirms(ProAsmcompIsPlaced, component); }

Flag ProAsmcompWrapper_IsSubstitute(const ProAsmcomp* component) { return confirms(ProAsmcompIsSubstitute, component); }

Flag ProAsmcompWrapper_IsUnderconstrained(const ProAsmcomp* component) {
  return confirms(ProAsmcompIsUnderconstrained, component);
}

Flag ProAsmcompWrapper_IsUnplaced(const ProAsmcomp* component) { return confirms(ProAsmcompIsUnplaced, component); }

Flag ProAsmcompWrapper_VisibilityGet(const ProAsmcomppath* path, const ProAsmcomp* component) {
  return confirms(ProAsmcompVisibilityGet, path, component);
}

void ProAsmcompWrapper_ConstraintsGet(const ProAsmcomp* component, [[maybe_unused]] const ProAsmcomppath* path,
                                      ElementCallback<ProAsmcompconstraint> callback) {
  // Lives until the function ends, so the array outlasts the last callback. The constraints in it
  // become the callee's to free.
  Array<ProAsmcompconstraint> constraints;
#if CREO_RELEASE >= 7
  constraints.receive(ProAsmcompConstraintsWithComppathGet, component, path);
#else
  constraints.receive(ProAsmcompConstraintsGet, component);
#endif
  // Without an array there is nothing to walk, so the callback does not run.
  if (constraints) std::ranges::for_each(elementsOf(constraints.get()).value, callback);
}

ProError ProAsmcompWrapper_ConstraintsSet(const ProAsmcomp* component, const ProAsmcomppath* path,
                                          const ProAsmcompconstraint* constraints, int32_t count) {
  // Path and component change places here: the toolkit function for setting takes the path first,
  // the one for getting takes the component first.
  return callWithArray(constraints, count, ProAsmcompConstraintsSet, path, component);
}

void ProAsmcompWrapper_ConstrRemove(const ProAsmcomp* component, int32_t index) {
  ProAsmcompConstrRemove(component, index);
}

}  // namespace hostlib
