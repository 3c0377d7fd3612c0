// Components of an assembly and their placement constraints.
#pragma once

#include "toolkit/records/Core.h"

using ProAsmcomp = ProFeature;
using ProAsmcompconstraint = struct ProAsmcompconstraintOpaque*;

/// An item of a component, together with the path that leads to the component.
struct ProAsmitem {
  ProModelitem item;
  ProName name;
  ProAsmcomppath path;
};
static_assert(sizeof(ProAsmitem) == 192 && offsetof(ProAsmitem, name) == 16 && offsetof(ProAsmitem, path) == 80);
