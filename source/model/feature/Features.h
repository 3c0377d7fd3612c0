// What the feature families share.
#pragma once

#include "source/support/Owners.h"

namespace hostlib {

/// The model itself as a selection, which is how the toolkit is told where to create a feature. Empty on failure.
Selection selectModel(ProMdl model, const ProAsmcomppath* path = nullptr);

/// Hands the visited item to the `ItemVisitCallback` that is the app data.
ProError FeatureVisitAction(const ProFeature* feature, ProError filterStatus, ProAppData callback);

}  // namespace hostlib
