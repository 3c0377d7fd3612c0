/*
 * Gives the feature code an owned selection of a model, and adapts toolkit visits to a plain
 * callback, which receives the owner, type and id and has no way to stop the visit.
 */
#include "source/model/feature/Features.h"

#include "source/support/Callbacks.h"
#include "source/support/Results.h"

namespace hostlib {

Selection selectModel(ProMdl model, const ProAsmcomppath* path) {
  const ProModelitem item = outputLeft({}, ProMdlToModelitem, model);
  return Selection(outputOr(nullptr, ProSelectionAlloc, path, &item));
}

ProError FeatureVisitAction(const ProFeature* feature, ProError /*filterStatus*/, ProAppData callback) {
  fromAppData<ItemVisitCallback>(callback)(feature->owner, feature->type, feature->id);
  return PRO_TK_NO_ERROR;
}

}  // namespace hostlib
