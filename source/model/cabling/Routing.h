// The steps that the two exports which route a cable by themselves have in common.
#pragma once

#include <vector>

#include "source/support/Arrays.h"

namespace hostlib {

/// The entry ports through which a routing passes at one location. It owns their selections, so it must outlive the
/// routing.
class Waypoint {
 public:
  ProError allocate() { return array_.allocate(0); }

  /// Selects the port and highlights it. The highlight stays, whatever becomes of the routing.
  ProError add(const ProConnector* connector, const ProGeomitem& port);

  const ProSelection* selections() const { return array_.get(); }

 private:
  std::vector<Selection> owned_;
  Array<ProSelection> array_;
};

/// Declared in reverse, so that the first is freed first.
struct Route {
  Waypoint second;
  Waypoint first;
};

inline constexpr ProVector kNoOffset{0.0, 0.0, 0.0};

/// Routes the cable through the two waypoints and returns the status of the first step that fails. A routing that was
/// started is always ended. The second offset may be null.
ProError routeCable(ProAssembly assembly, ProHarness harness, const ProCable& cable, const Route& route,
                    const ProVector* secondOffset);

/// Asks for the model's name only to learn whether Creo accepts the model.
ProError checkModel(ProMdl model);

/// The address of element 0; `PRO_TK_E_NOT_FOUND` for a null or empty array.
template <typename Element>
Answer<const Element*> firstOf(const Array<Element>& array) {
  if (!array) return {PRO_TK_E_NOT_FOUND, nullptr};
  const auto [status, elements] = elementsOf(array.get());
  return {succeeded(status) && elements.empty() ? PRO_TK_E_NOT_FOUND : status, array.get()};
}

}  // namespace hostlib
