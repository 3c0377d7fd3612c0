// Datum features that the library creates from element trees of its own.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// Creates the three default planes and a coordinate system on them. The status is the coordinate system's, or that
/// of the option array without which nothing is created. A plane that fails is not reported.
HOSTLIB_API ProError CreateDefaultEntities(ProMdl model, const char16_t* firstPlaneName,
                                           const char16_t* secondPlaneName, const char16_t* thirdPlaneName,
                                           const char16_t* csysName);

/// Creates a coordinate system, moved from the selected one by x, y and z. Null when the selection is of no use;
/// otherwise a new record, all zeros if Creo gives no feature. Free it with `ProFeatureWrapper_Free`.
HOSTLIB_API ProFeature* CsysCreateInPart(ProMdl model, const char16_t* name, ProSelection base, double x, double y,
                                         double z);

/// Creates a datum point at x, y and z from an item. The new record is all zeros if Creo gives no feature. Free it with
/// `ProFeatureWrapper_Free`.
HOSTLIB_API ProFeature* PointCreateInPart(ProMdl model, const char16_t* name, const ProModelitem* base, double x,
                                          double y, double z);

}  // namespace hostlib
