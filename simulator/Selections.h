// The simulator's selections and references. Each names one item.
#pragma once

#include "toolkit/records/Core.h"

namespace simulator {

void offerSelections();

ProSelection newSelection(const ProModelitem& item, const ProAsmcomppath* path = nullptr);
ProReference newReference(const ProModelitem& item);
ProError freeSelection(ProSelection selection);
ProError freeReference(ProReference reference);

/// All zeros for null.
ProModelitem itemOf(ProSelection selection);
ProModelitem itemOf(ProReference reference);
ProAsmcomppath pathOf(ProSelection selection);

}  // namespace simulator
