// Functions of the add-in that the library calls. What they return is ignored: none of them can end a visit.
#pragma once

#include "toolkit/Toolkit.h"

namespace hostlib {

/// Receives one member of a collection of 8-byte handles.
template <typename Handle>
using ElementCallback = void (*)(Handle member);

/// The sections' collections hold 32-bit ids instead.
using ElementIdCallback = void (*)(int32_t id);
using ElementPairCallback = void (*)(int32_t first, int32_t second);

using ItemVisitCallback = void (*)(ProMdl owner, ProType type, int32_t id);
using EdgeVisitCallback = void (*)(ProEdge edge);
using WindowVisitCallback = void (*)(int32_t window);
using ReferenceCallback = void (*)(ProSelection reference, int32_t orientation);
using CommandCallback = void (*)(int32_t value);

/// A callback travels through a toolkit visit as its app data.
template <typename... Parameters>
ProAppData toAppData(void (*callback)(Parameters...)) {
  return reinterpret_cast<ProAppData>(callback);
}

template <typename Callback>
Callback fromAppData(ProAppData data) {
  return reinterpret_cast<Callback>(data);
}

}  // namespace hostlib
