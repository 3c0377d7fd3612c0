// Owners of elements, and of the paths that name an element inside a tree.
#pragma once

#include <initializer_list>

#include "source/support/Owners.h"

namespace hostlib {

using Element = Owner<ProElement, ProElementFree>;

class ElementPath : public Owner<ProElempath, ProElempathFree> {
 public:
  /// A path that could not be made must not be used: it would name the element that it starts from.
  ProError make(std::initializer_list<ProElempathItem> items) {
    const ProError status = receive(ProElempathAlloc);
    if (failed(status) || items.size() == 0) return status;
    return ProElempathDataSet(get(), items.begin(), static_cast<int32_t>(items.size()));
  }
};

constexpr ProElempathItem byId(int32_t elementId) { return {kElempathItemId, elementId}; }

}  // namespace hostlib
