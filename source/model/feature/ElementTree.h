// A small builder for the element trees that the library makes itself.
//
// Each element is allocated, given its value and added to its parent, in that order. A step that fails does not stop
// the next: Creo judges the tree when the feature is created. An element that could not be added is freed at once.
#pragma once

#include "source/support/Elements.h"
#include "source/support/Results.h"

namespace hostlib {

enum class ElementId : int32_t {
  kRoot = 386,
  kFeatureType = 387,
  kFeatureName = 1964,

  kPlaneConstraints = 410,
  kPlaneConstraint = 411,
  kPlaneConstraintType = 412,
  kPlaneFit = 419,
  kPlaneFitType = 420,
  kPlaneFlip = 3123,

  kOriginConstraints = 2134,
  kOriginConstraint = 2135,
  kOriginReference = 2136,
  kMoves = 2137,
  kMove = 2138,
  kMoveType = 2140,
  kMoveValue = 2141,
  kFirstAxisReference = 2142,
  kFirstAxis = 2143,
  kSecondAxisReference = 2144,
  kSecondAxis = 2145,
  kCsysOffsetType = 2147,
  kOrientationMethod = 3050,
  kFirstAxisFlip = 3052,
  kSecondAxisFlip = 3053,
  kFirstAxisOption = 3167,
  kSecondAxisOption = 3168,

  kPointReference = 3114,
  kPointOffsetType = 3115,
  kPointName = 3116,
  kPointX = 3117,
  kPointY = 3118,
  kPointZ = 3119,
  kPoint = 3120,
  kPoints = 3121,
  kPointType = 3179,
};

inline Element newElement(ElementId id) {
  return Element(outputOr(nullptr, ProElementAlloc, static_cast<int32_t>(id)));
}

/// A compound element of a tree that someone else owns. Each method adds one child.
class Branch {
 public:
  explicit Branch(ProElement element) : element_(element) {}

  Branch compound(ElementId id) const {
    return Branch(add(id, [](ProElement) {}));
  }

  void integer(ElementId id, int32_t value) const {
    add(id, [=](ProElement child) { ProElementIntegerSet(child, value); });
  }

  void real(ElementId id, double value) const {
    add(id, [=](ProElement child) { ProElementDoubleSet(child, value); });
  }

  void real(ElementId id, double value, int32_t decimals) const {
    add(id, [=](ProElement child) {
      ProElementDecimalsSet(child, decimals);
      ProElementDoubleSet(child, value);
    });
  }

  void text(ElementId id, const char16_t* value) const {
    add(id, [=](ProElement child) { ProElementWstringSet(child, value); });
  }

  /// Gives the tree the `Reference` that `make` returns. The result is that reference if it is now in the tree, or else
  /// null.
  ProReference newReference(ElementId id, auto make) const {
    ProReference handle = nullptr;
    const ProElement added = add(id, [&](ProElement child) {
      Reference reference = make();
      if (succeeded(ProElementReferenceSet(child, reference.get()))) handle = reference.release();
    });
    return added ? handle : nullptr;
  }

  /// Uses a reference once more that is already in the tree.
  void reference(ElementId id, ProReference value) const {
    add(id, [=](ProElement child) { ProElementReferenceSet(child, value); });
  }

 private:
  ProElement add(ElementId id, auto setValue) const {
    Element child = newElement(id);
    setValue(child.get());
    return succeeded(ProElemtreeElementAdd(element_, nullptr, child.get())) ? child.release() : nullptr;
  }

  ProElement element_;
};

}  // namespace hostlib
