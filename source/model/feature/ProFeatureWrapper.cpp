#include "source/model/feature/ProFeatureWrapper.h"

#include "source/model/feature/Features.h"
#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

/// Deletes, suppresses or resumes features, each without options.
ProError applyToFeatures(auto operation, ProSolid solid, const int32_t* ids, int32_t count, int32_t flags) {
  Array<int32_t> idArray;
  Array<int32_t> options;
  if (const ProError status = idArray.allocateCopy(ids, count); failed(status)) return status;
  if (const ProError status = options.allocate(count); failed(status)) return status;
  std::fill_n(options.get(), count, 0);
  return operation(solid, idArray.get(), options.get(), flags);
}

// A geometry item has the shape of a feature.
constexpr ProVisitAction<const ProGeomitem*> GeomitemVisitAction = FeatureVisitAction;

struct ContourVisit {
  ProSurface surface;
  EdgeVisitCallback callback;
};

ProError EdgeVisitAction(ProEdge edge, ProError /*filterStatus*/, ProAppData callback) {
  fromAppData<EdgeVisitCallback>(callback)(edge);
  return PRO_TK_NO_ERROR;
}

ProError ContourVisitAction(ProContour contour, ProError /*filterStatus*/, ProAppData data) {
  const auto& visit = *static_cast<const ContourVisit*>(data);
  ProContourEdgeVisit(visit.surface, contour, EdgeVisitAction, nullptr, toAppData(visit.callback));
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProFeature* ProFeatureWrapper_WithoptionsCreate(ProMdl model, ProElement tree, int32_t option,
                                                const ProAsmcomppath* path) {
  const Selection target = selectModel(model, path);
  Array<int32_t> options;
  options.allocateCopy(&option, 1);
  Record<ProFeature> feature = newRecord<ProFeature>();
  ProErrorlist errors{};
  if (options) ProFeatureWithoptionsCreate(target.get(), tree, options.get(), kNoFlags, feature.get(), &errors);
  return feature.release();
}

void ProFeatureWrapper_WithoptionsRedefine(const ProFeature* feature, ProElement tree, int32_t option) {
  const Selection target = selectModel(outputLeft(nullptr, ProFeatureSolidGet, feature));
  const ProAsmcomppath path = outputLeft({}, ProSelectionAsmcomppathGet, target.get());
  Array<int32_t> options;
  if (failed(options.allocateCopy(&option, 1))) return;
  ProErrorlist errors{};
  ProFeatureWithoptionsRedefine(&path, feature, tree, options.get(), kNoFlags, &errors);
}

void ProFeatureWrapper_Free(ProFeature* feature) { freeRecord(feature); }

void ProFeatureWrapper_Delete(const ProFeature* feature) {
  ProFeatureWrapper_DeleteMany(feature->owner, &feature->id, 1);
}

void ProFeatureWrapper_DeleteMany(ProSolid solid, const int32_t* ids, int32_t count) {
  if (count > 0) applyToFeatures(ProFeatureWithoptionsDelete, solid, ids, count, kNoFlags);
}

ProError ProFeatureWrapper_Suppress(const ProFeature* feature, int32_t flags) {
  return applyToFeatures(ProFeatureWithoptionsSuppress, feature->owner, &feature->id, 1, flags);
}

ProError ProFeatureWrapper_Resume(const ProFeature* feature, int32_t flags) {
  return applyToFeatures(ProFeatureWithoptionsResume, feature->owner, &feature->id, 1, flags);
}

ProElement ProFeatureWrapper_ElemtreeExtract(const ProFeature* feature) {
  return outputLeft(nullptr, ProFeatureElemtreeExtract, feature, nullptr, kNoFlags);
}

void ProFeatureWrapper_FreeExtractedElemtree(const ProFeature* feature, ProElement tree) {
  ProFeatureElemtreeFree(feature, tree);
}

int32_t ProFeatureWrapper_NumSectionsGet(const ProFeature* feature) {
  return outputLeft(0, ProFeatureNumSectionsGet, feature);
}

void ProFeatureWrapper_SectionCopy(const ProFeature* feature, int32_t index, ProSection* section) {
  ProFeatureSectionCopy(feature, index, section);
}

void ProFeatureWrapper_PatternGet(const ProFeature* feature, ProPattern* pattern) {
  const auto [status, groupStatus] = ask(-1, ProFeatureGroupStatusGet, feature);
  if (succeeded(status)) ProFeaturePatternGet(feature, groupStatus, pattern);
}

int32_t ProFeatureWrapper_FeattypeGet(const ProFeature* feature) { return outputLeft(-1, ProFeatureTypeGet, feature); }

int32_t ProFeatureWrapper_GroupStatusGet(const ProFeature* feature) {
  return outputLeft(-1, ProFeatureGroupStatusGet, feature);
}

int32_t ProFeatureWrapper_PatternStatusGet(const ProFeature* feature) {
  return outputLeft(-1, ProFeaturePatternStatusGet, feature);
}

int32_t ProFeatureWrapper_StatusGet(const ProFeature* feature) { return outputOr(-1, ProFeatureStatusGet, feature); }

int32_t ProFeatureWrapper_StatusflagsGet(const ProFeature* feature) {
  return outputOr(0, ProFeatureStatusflagsGet, feature);
}

Flag ProFeatureWrapper_IsEmbedded(const ProFeature* feature) {
  return outputOr(PRO_B_FALSE, ProFeatureIsEmbedded, feature);
}

Flag ProFeatureWrapper_IsIncomplete(const ProFeature* feature) {
  return outputOr(PRO_B_FALSE, ProFeatureIsIncomplete, feature);
}

Flag ProFeatureWrapper_IsReadonly(const ProFeature* feature) {
  return outputOr(PRO_B_FALSE, ProFeatureIsReadonly, feature);
}

void ProFeatureWrapper_TypenameGet(const ProFeature* feature, char16_t* buffer) {
  ProFeatureTypenameGet(feature, buffer);
}

void ProFeatureWrapper_SubtypeGet(const ProFeature* feature, char16_t* buffer) {
  ProFeatureSubtypeGet(feature, buffer);
}

void ProFeatureWrapper_ReadonlySet(const ProFeature* feature) { ProFeatureReadonlySet(feature); }

void ProFeatureWrapper_ReadonlyUnset(ProSolid solid) { ProFeatureReadonlyUnset(solid); }

int32_t ProFeatureWrapper_ChildrenGet(const ProFeature* feature, int32_t* ids, int32_t capacity) {
  int32_t* children = nullptr;
  int32_t count = 0;
  if (failed(ProFeatureChildrenGet(feature, &children, &count))) return 0;
  const Array<int32_t> owner(children);
  const int32_t copied = std::max(std::min(count, capacity), 0);
  std::copy_n(children, copied, ids);
  return copied;
}

void ProFeatureWrapper_GeomitemVisit(const ProFeature* feature, ProType type, ItemVisitCallback callback) {
  ProFeatureGeomitemVisit(feature, type, GeomitemVisitAction, nullptr, toAppData(callback));
}

void ProFeatureWrapper_ContourVisit(ProSurface surface, EdgeVisitCallback callback) {
  ContourVisit visit{surface, callback};
  ProSurfaceContourVisit(surface, ContourVisitAction, nullptr, &visit);
}

}  // namespace hostlib
