// The simulator's elements and element paths: enough to build a tree, look at it and free it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/records/Feature.h"

namespace simulator {

void offerElementTrees();

ProElement newElement(int32_t id);
ProError freeElement(ProElement element);

/// Makes the element the owner of something that a script set on it.
void whenFreed(ProElement element, std::function<void()> release);

/// The tree in one line, such as "386{387=923 410{412=7} 2141=1.5(9 decimals) 2136=item 40}".
std::string describe(ProElement tree);

/// The type and the value of each item in turn.
std::vector<int32_t> itemsOf(ProElempath path);

}  // namespace simulator
