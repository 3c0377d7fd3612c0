// Export to, and import from, interchange files.
#pragma once

#include "toolkit/records/Geometry.h"

using ProOutputBrepRepresentation = struct ProOutputBrepRepresentationOpaque*;
using ProOutputInclusion = struct ProOutputInclusionOpaque*;
using ProOutputLayerOptions = struct ProOutputLayerOptionsOpaque*;

using ProIntfType = int32_t;

/// Where an import feature takes its geometry from. The type tells what `data` points to.
struct ProImportSource {
  ProIntfType type;
  const void* data;
};
static_assert(sizeof(ProImportSource) == 16 && offsetof(ProImportSource, data) == 8);

struct ProImportRedefinition {
  static constexpr int32_t kReplaceSource = 1;

  int32_t operation;
  ProImportSource source;
};
static_assert(sizeof(ProImportRedefinition) == 24 && offsetof(ProImportRedefinition, source) == 8);

struct ProImportfeatData {
  static constexpr std::uint32_t kJoinSurfaces = 1U << 0;
  static constexpr std::uint32_t kAttemptMakeSolid = 1U << 1;
  static constexpr std::uint32_t kCutOrAdd = 1U << 2;

  ProIntfType interfaceType;
  ProPath path;
  ProCsys csys;
  std::uint32_t attributes;
  std::array<int32_t, (CREO_RELEASE >= 7 ? 3 : 1)> unread;  ///< Only the toolkit reads it.
};
static_assert(sizeof(ProImportfeatData) == (CREO_RELEASE >= 7 ? 552 : 544) && offsetof(ProImportfeatData, path) == 4 &&
              offsetof(ProImportfeatData, csys) == 528 && offsetof(ProImportfeatData, attributes) == 536);
