/*
 * Builds element trees for datum planes, coordinate systems and points, and has Creo create
 * features from them. Tree builders return an owning element, while the branches used to fill it
 * merely point into it. Most building steps ignore failure and leave the verdict to feature
 * creation. The default coordinate system refers to surfaces of the default planes, so those
 * planes must exist before its tree is built.
 */
#include "source/model/feature/DatumFeatures.h"

#include <optional>

#include "source/model/feature/ElementTree.h"
#include "source/model/feature/Features.h"
#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

using enum ElementId;

// Feature types
constexpr int32_t kDatumPlane = 923;
constexpr int32_t kDatumPoint = 931;
constexpr int32_t kCoordinateSystem = 979;

// Creation options
constexpr int32_t kNoOptions = 0;
// Used for the moved coordinate system and the offset point; the default entities are created with
// no options instead.
constexpr int32_t kEvenIfIncomplete = 2;

// Values of the elements
constexpr int32_t kDefaultPlaneX = 7;
constexpr int32_t kDefaultPlaneY = 8;
constexpr int32_t kDefaultPlaneZ = 9;
constexpr int32_t kDefaultFit = -1;
constexpr int32_t kNotFlipped = 0;
constexpr int32_t kDefaultAxisOption = 0;
constexpr int32_t kAxisX = 1;
constexpr int32_t kAxisY = 2;
constexpr int32_t kCartesianCsys = 0;
constexpr int32_t kOrientByMoves = 1;
constexpr int32_t kOffsetFromReference = 6;
constexpr int32_t kCartesianPoint = 1;
constexpr int32_t kMoveDecimals = 9;
// The order gives the values that are written into the tree: moves along the axes are 0 to 2,
// turns around them 3 to 5. Do not reorder.
enum Move : int32_t { kAlongX, kAlongY, kAlongZ, kAroundX, kAroundY, kAroundZ };

// Accepts every item, so the visit runs the copy action on all of them.
ProError DefaultEntitiesFilter(const ProGeomitem* /*item*/, ProAppData /*data*/) { return PRO_TK_NO_ERROR; }

// The destination must point to a geometry item. Each visited item overwrites it, so after the
// visit it holds the last one.
ProError DefaultEntitiesCopyAction(const ProGeomitem* item, ProError /*filterStatus*/, ProAppData destination) {
  *static_cast<ProGeomitem*>(destination) = *item;
  return PRO_TK_NO_ERROR;
}

// Makes a new reference to the surface of a plane feature. If the visit finds no surface, the item
// stays all zeros and is still offered to the reference; no status is passed on.
Reference surfaceOf(const ProFeature& plane) {
  ProGeomitem surface{};
  ProFeatureGeomitemVisit(&plane, kSurfaceItemType, DefaultEntitiesCopyAction, DefaultEntitiesFilter, &surface);
  Reference reference(outputOr(nullptr, ProReferenceAlloc));
  ProReferenceSet(reference.get(), nullptr, &surface);
  return reference;
}

Reference referenceTo(const ProModelitem* item) {
  // A temporary step from item to reference, with no assembly path. The selection is freed on
  // return and the reference goes to the caller.
  const Selection selection(outputOr(nullptr, ProSelectionAlloc, nullptr, item));
  return Reference(outputOr(nullptr, ProSelectionToReference, selection.get()));
}

Element defaultPlaneTree(const char16_t* name, int32_t whichPlane) {
  Element tree = newElement(kRoot);
  const Branch root(tree.get());
  root.integer(kFeatureType, kDatumPlane);
  root.text(kFeatureName, name);
  // Each compound call returns the branch just added, so the chain nests three levels:
  // constraints, constraint, type.
  root.compound(kPlaneConstraints).compound(kPlaneConstraint).integer(kPlaneConstraintType, whichPlane);
  root.integer(kPlaneFlip, kNotFlipped);
  root.compound(kPlaneFit).integer(kPlaneFitType, kDefaultFit);
  return tree;
}

// Expects the planes in creation order. It ties the origin to all three, then takes the X axis
// from the third plane and the Y axis from the second.
Element defaultCsysTree(const char16_t* name, const std::array<ProFeature, 3>& planes) {
  Element tree = newElement(kRoot);
  const Branch root(tree.get());
  root.integer(kFeatureType, kCoordinateSystem);
  root.text(kFeatureName, name);

  const Branch origin = root.compound(kOriginConstraints);
  const auto constrainTo = [&](const ProFeature& plane) {
    // The builder moves the reference into the tree and returns its bare handle, or null if that
    // failed. The handle is not to be freed here.
    return origin.compound(kOriginConstraint).newReference(kOriginReference, [&] { return surfaceOf(plane); });
  };
  const ProReference thirdPlane = constrainTo(planes[2]);
  const ProReference secondPlane = constrainTo(planes[1]);
  constrainTo(planes[0]);

  // Reuses the handle already set on the origin constraint. A new reference is not needed, since
  // both elements may point to the one in the tree.
  root.reference(kFirstAxisReference, thirdPlane);
  root.integer(kFirstAxisOption, kDefaultAxisOption);
  root.integer(kFirstAxis, kAxisX);
  root.integer(kFirstAxisFlip, kNotFlipped);

  root.reference(kSecondAxisReference, secondPlane);
  root.integer(kSecondAxisOption, kDefaultAxisOption);
  root.integer(kSecondAxis, kAxisY);
  root.integer(kSecondAxisFlip, kNotFlipped);
  return tree;
}

/// Nothing when the selection is of no use as a reference.
std::optional<Element> movedCsysTree(const char16_t* name, ProSelection base, double x, double y, double z) {
  Element tree = newElement(kRoot);
  const Branch root(tree.get());
  root.integer(kFeatureType, kCoordinateSystem);
  root.text(kFeatureName, name);

  const Branch origin = root.compound(kOriginConstraints).compound(kOriginConstraint);
  Reference reference;
  // The selection is verified before it is converted. Leaving here also frees the part of the tree
  // built so far.
  if (failed(ProSelectionVerify(base)) || failed(reference.receive(ProSelectionToReference, base))) return std::nullopt;
  // Moving hands ownership to the builder, which frees the reference itself if it cannot be set on
  // the element.
  origin.newReference(kOriginReference, [&] { return std::move(reference); });

  root.integer(kCsysOffsetType, kCartesianCsys);
  const Branch moves = root.compound(kMoves);
  // The first entry names the pair type so that the type of the list can be deduced. For x = 10, y
  // = 0, z = 5 this writes six moves as type and value: 3 and 0, 4 and 0, 5 and 0, 0 and 10, 1 and
  // 0, 2 and 5. Zero moves are written too.
  for (const auto& [type, value] :
       {std::pair{kAroundX, 0.0}, {kAroundY, 0.0}, {kAroundZ, 0.0}, {kAlongX, x}, {kAlongY, y}, {kAlongZ, z}}) {
    const Branch move = moves.compound(kMove);
    move.integer(kMoveType, type);
    move.real(kMoveValue, value, kMoveDecimals);
  }
  root.integer(kOrientationMethod, kOrientByMoves);
  return tree;
}

Element offsetPointTree(const char16_t* name, const ProModelitem* base, double x, double y, double z) {
  Element tree = newElement(kRoot);
  const Branch root(tree.get());
  root.integer(kFeatureType, kDatumPoint);
  root.integer(kPointType, kOffsetFromReference);
  root.text(kFeatureName, name);
  // The result is not checked: with an unusable item the tree is still completed, and creation
  // decides.
  root.newReference(kPointReference, [&] { return referenceTo(base); });
  root.integer(kPointOffsetType, kCartesianPoint);

  const Branch points = root.compound(kPoints);
  const Branch point = points.compound(kPoint);
  point.text(kPointName, name);
  point.real(kPointX, x);
  point.real(kPointY, y);
  point.real(kPointZ, z);
  points.compound(kPoint);  // A second entry, left empty.
  return tree;
}

// Returns the status together with the feature. If the option array cannot be made, nothing is
// created and the feature is all zeros.
Answer<ProFeature> createEvenIfIncomplete(ProMdl model, ProElement tree) {
  const Selection target = selectModel(model);
  Array<int32_t> options;
  if (const ProError status = options.allocateCopy(&kEvenIfIncomplete, 1); failed(status)) return {status, {}};
  ProFeature feature{};
  ProErrorlist errors{};
  const ProError status = ProFeatureWithoptionsCreate(target.get(), tree, options.get(), kNoFlags, &feature, &errors);
  return {status, feature};
}

}  // namespace

ProError CreateDefaultEntities(ProMdl model, const char16_t* firstPlaneName, const char16_t* secondPlaneName,
                               const char16_t* thirdPlaneName, const char16_t* csysName) {
  // The second plane takes the Z constant and the third the Y constant. The names and the
  // coordinate system's axis references depend on this order.
  const std::array planeTrees{defaultPlaneTree(firstPlaneName, kDefaultPlaneX),
                              defaultPlaneTree(secondPlaneName, kDefaultPlaneZ),
                              defaultPlaneTree(thirdPlaneName, kDefaultPlaneY)};
  const Selection target = selectModel(model);
  Array<int32_t> options;
  // The toolkit gets an array with one entry, so it is allocated empty and then extended. Both
  // failures return before any feature exists.
  if (const ProError status = options.allocate(0); failed(status)) return status;
  if (const ProError status = options.append(kNoOptions); failed(status)) return status;

  ProErrorlist errors{};
  const auto create = [&](const Element& tree, ProFeature& feature) {
    return ProFeatureWithoptionsCreate(target.get(), tree.get(), options.get(), kNoFlags, &feature, &errors);
  };
  std::array<ProFeature, 3> planes{};
  // The statuses are dropped. A plane that fails leaves its record zeroed, and the later steps
  // still run.
  for (std::size_t index = 0; index < planes.size(); ++index) create(planeTrees[index], planes[index]);
  ProFeature csys{};
  // The tree is built here and not with the others, because it looks up surfaces in the planes
  // just created.
  return create(defaultCsysTree(csysName, planes), csys);
}

ProFeature* CsysCreateInPart(ProMdl model, const char16_t* name, ProSelection base, double x, double y, double z) {
  const std::optional<Element> tree = movedCsysTree(name, base, x, y, z);
  if (!tree) return nullptr;
  const Selection target = selectModel(model);
  // The record starts zeroed and is returned whatever the creation status, so callers must look at
  // its contents to see whether a feature was made.
  Record<ProFeature> feature = newRecord<ProFeature>();
  ProErrorlist errors{};
  // This function takes the options as a plain pointer and count, so no toolkit array is needed.
  ProFeatureCreate(target.get(), tree->get(), &kEvenIfIncomplete, 1, feature.get(), &errors);
  return feature.release();
}

ProFeature* PointCreateInPart(ProMdl model, const char16_t* name, const ProModelitem* base, double x, double y,
                              double z) {
  Element tree = offsetPointTree(name, base, x, y, z);
  // The feature is kept beside its status because freeing the tree afterwards needs both.
  const Answer<ProFeature> created = createEvenIfIncomplete(model, tree.get());
  // Without a feature Creo may refuse to take the tree back this way; it is then freed like any other. Any other
  // failed free is not repeated, since part of the tree may be gone.
  if (succeeded(ProFeatureElemtreeFree(&created.value, tree.get())) || succeeded(created.status)) tree.release();
  return copyRecord(created.value).release();
}

}  // namespace hostlib
