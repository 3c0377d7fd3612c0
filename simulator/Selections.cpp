#include "simulator/Selections.h"

#include "simulator/Creo.h"
#include "simulator/Memory.h"

namespace simulator {
namespace {

struct Target {
  ProModelitem item;
  ProAsmcomppath path;
};

Target* find(const void* handle) { return creo().ledger.stateOf<Target>(handle); }

Target targetOf(const void* handle) { return find(handle) ? *find(handle) : Target{}; }

/// Scripts an operation that derives its one output from what a selection or a reference names.
template <typename Operation>
void derive(Operation operation, auto output) {
  creo().on(operation, [output](const void* handle, auto* result) {
    if (!find(handle)) return PRO_TK_BAD_INPUTS;
    *result = output(*find(handle));
    return PRO_TK_NO_ERROR;
  });
}

}  // namespace

ProSelection newSelection(const ProModelitem& item, const ProAsmcomppath* path) {
  return static_cast<ProSelection>(creo().ledger.issue("selection", Target{item, path ? *path : ProAsmcomppath{}}));
}

ProReference newReference(const ProModelitem& item) {
  return static_cast<ProReference>(creo().ledger.issue("reference", Target{item, {}}));
}

ProError freeSelection(ProSelection selection) { return creo().ledger.takeBack(selection, "selection"); }

ProError freeReference(ProReference reference) { return creo().ledger.takeBack(reference, "reference"); }

ProModelitem itemOf(ProSelection selection) { return targetOf(selection).item; }

ProModelitem itemOf(ProReference reference) { return targetOf(reference).item; }

ProAsmcomppath pathOf(ProSelection selection) { return targetOf(selection).path; }

void offerSelections() {
  creo().on(ProSelectionAlloc, [](const ProAsmcomppath* path, const ProModelitem* item, ProSelection* selection) {
    *selection = newSelection(*item, path);
  });
  creo().on(ProSelectionFree, [](ProSelection* selection) { return freeSelection(*selection); });
  creo().on(ProSelectionarrayFree, [](ProSelection* selections) {
    for (const ProSelection selection : contentsOf(selections)) freeSelection(selection);
    return freeArray(selections);
  });
  derive(ProSelectionCopy, [](const Target& target) { return newSelection(target.item, &target.path); });
  derive(ProSelectionAsmcomppathGet, [](const Target& target) { return target.path; });
  derive(ProSelectionToReference, [](const Target& target) { return newReference(target.item); });

  creo().on(ProReferenceAlloc, [](ProReference* reference) { *reference = newReference({}); });
  creo().on(ProReferenceFree, freeReference);
  creo().on(ProReferencearrayFree, [](ProReference* references) {
    for (const ProReference reference : contentsOf(references)) freeReference(reference);
    return freeArray(references);
  });
  creo().on(ProReferenceSet, [](ProReference reference, const ProAsmcomppath* path, const ProModelitem* item) {
    if (!find(reference)) return PRO_TK_BAD_INPUTS;
    *find(reference) = {*item, path ? *path : ProAsmcomppath{}};
    return PRO_TK_NO_ERROR;
  });
  derive(ProReferenceToSelection, [](const Target& target) { return newSelection(target.item); });
}

}  // namespace simulator
