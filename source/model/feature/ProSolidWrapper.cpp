#include "source/model/feature/ProSolidWrapper.h"

#include "source/model/feature/Features.h"
#include "source/support/Results.h"

namespace hostlib {

namespace {

struct Accuracy {
  int32_t type = -1;
  double value = 0.0;
};

Accuracy accuracyOf(ProSolid solid) {
  Accuracy accuracy;
  ProSolidAccuracyGet(solid, &accuracy.type, &accuracy.value);
  return accuracy;
}

}  // namespace

ProSolid ProSolidWrapper_MdlnameCreate(const char16_t* name, ProMdlfileType type) {
  return outputLeft(nullptr, ProSolidMdlnameCreate, name, type);
}

void ProSolidWrapper_Free(ProSolid /*solid*/) {}

void ProPartWrapper_Free(ProPart /*part*/) {}

int32_t ProSolidWrapper_AccuracyTypeGet(ProSolid solid) { return accuracyOf(solid).type; }

double ProSolidWrapper_AccuracyValueGet(ProSolid solid) { return accuracyOf(solid).value; }

void ProSolidWrapper_AccuracySet(ProSolid solid, int32_t type, double value) {
  ProSolidAccuracySet(solid, type, value);
}

double ProSolidWrapper_ToleranceGet(ProSolid solid, int32_t type, int32_t decimals) {
  return outputOr(0.0, ProSolidToleranceGet, solid, type, decimals);
}

void ProSolidWrapper_ToleranceSet(ProSolid solid, int32_t type, int32_t decimals, double value) {
  ProSolidToleranceSet(solid, type, decimals, value);
}

void ProSolidWrapper_ToleranceTest(ProSolid solid) {
  constexpr int32_t kType = 0;
  constexpr double kTolerance = 0.0001;
  for (int32_t decimals = 1; decimals <= 4; ++decimals) ProSolidToleranceSet(solid, kType, decimals, kTolerance);
}

Flag ProSolidWrapper_OutlineGet(ProSolid solid, ProVector* minimum, ProVector* maximum) {
  const auto [status, outline] = ask({}, ProSolidOutlineGet, solid);
  if (failed(status)) return false;
  *minimum = outline.minimum;
  *maximum = outline.maximum;
  return true;
}

void ProSolidWrapper_RegenerateAllowConfirms(ProSolid solid) {
  constexpr int32_t kAllowConfirms = 0x200;
  ProSolidRegenerate(solid, kAllowConfirms);
  ProWindowRepaint(kCurrentWindow);
  ProTreetoolRefresh(solid);
}

void ProSolidWrapper_VisitFeatures(ProSolid solid, ItemVisitCallback callback) {
  ProSolidFeatVisit(solid, FeatureVisitAction, nullptr, toAppData(callback));
}

}  // namespace hostlib
