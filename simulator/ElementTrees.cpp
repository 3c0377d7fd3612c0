#include "simulator/ElementTrees.h"

#include <algorithm>

#include "simulator/Creo.h"
#include "simulator/Memory.h"
#include "simulator/Selections.h"

namespace simulator {
namespace {

struct Element {
  int32_t id = 0;
  std::string value;
  std::string decimals;
  std::vector<ProElement> children;
  std::vector<std::function<void()>> releases;
};

using Path = std::vector<ProElempathItem>;

/// How many elements hold each reference; the last of them frees it.
std::map<ProReference, int> holders;

Element* find(ProElement element) { return creo().ledger.stateOf<Element>(element); }

Path* find(ProElempath path) { return creo().ledger.stateOf<Path>(path); }

/// Scripts an operation that works on the element or path which is its first argument, and refuses null.
template <typename Operation>
void onHandle(Operation operation, auto action) {
  creo().on(operation, [action](auto handle, auto... arguments) {
    if (!find(handle)) return PRO_TK_BAD_INPUTS;
    action(*find(handle), arguments...);
    return PRO_TK_NO_ERROR;
  });
}

ProError setReference(ProElement element, ProReference reference) {
  if (!find(element) || !reference) return PRO_TK_BAD_INPUTS;
  find(element)->value = "item " + std::to_string(itemOf(reference).id);
  ++holders[reference];
  whenFreed(element, [reference] {
    if (--holders[reference] == 0) freeReference(reference);
  });
  return PRO_TK_NO_ERROR;
}

void offerElements() {
  creo().on(ProElementAlloc, [](int32_t id, ProElement* element) { *element = newElement(id); });
  creo().on(ProElementFree, [](ProElement* element) { return freeElement(*element); });
  creo().on(ProFeatureElemtreeFree, [](const ProFeature* feature, ProElement tree) {
    return feature->owner ? freeElement(tree) : PRO_TK_BAD_INPUTS;
  });
  creo().on(ProElemtreeElementAdd, [](ProElement parent, ProElempath path, ProElement child) {
    if (!find(parent) || path || !find(child)) return PRO_TK_BAD_INPUTS;
    find(parent)->children.push_back(child);
    return PRO_TK_NO_ERROR;
  });

  const auto setNumber = [](Element& element, auto number) { element.value = Value(number).shown(); };
  onHandle(ProElementIntegerSet, setNumber);
  onHandle(ProElementDoubleSet, setNumber);
  onHandle(ProElementDecimalsSet, [](Element& element, int32_t decimals) {
    element.decimals = '(' + std::to_string(decimals) + " decimals)";
  });
  onHandle(ProElementWstringSet,
           [](Element& element, const char16_t* text) { element.value = Value(std::u16string(text)).shown(); });
  creo().on(ProElementReferenceSet, setReference);
}

void offerPaths() {
  creo().on(ProElempathAlloc,
            [](ProElempath* path) { *path = static_cast<ProElempath>(creo().ledger.issue("element path", Path{})); });
  creo().on(ProElempathFree, [](ProElempath* path) { return creo().ledger.takeBack(*path, "element path"); });
  onHandle(ProElempathSizeGet, [](Path& path, int32_t* count) { *count = static_cast<int32_t>(path.size()); });
  onHandle(ProElempathDataSet,
           [](Path& path, const ProElempathItem* items, int32_t count) { path.assign(items, items + count); });
  onHandle(ProElempathDataGet,
           [](Path& path, ProElempathItem** items) { freeArray(std::exchange(*items, newArray(path))); });
}

}  // namespace

void offerElementTrees() {
  holders.clear();
  offerElements();
  offerPaths();
}

ProElement newElement(int32_t id) {
  Element element;
  element.id = id;
  return static_cast<ProElement>(creo().ledger.issue("element", element));
}

ProError freeElement(ProElement element) {
  if (const Element* const state = find(element)) {
    std::ranges::for_each(state->children, freeElement);
    for (const auto& release : state->releases) release();
  }
  return creo().ledger.takeBack(element, "element");
}

void whenFreed(ProElement element, std::function<void()> release) {
  find(element)->releases.push_back(std::move(release));
}

std::string describe(ProElement tree) {
  const Element* const element = find(tree);
  if (!element) return "null";
  std::string children;
  for (const ProElement child : element->children) children += (children.empty() ? "" : " ") + describe(child);
  return std::to_string(element->id) + (element->value.empty() ? "" : '=' + element->value) + element->decimals +
         (children.empty() ? "" : '{' + children + '}');
}

std::vector<int32_t> itemsOf(ProElempath path) {
  std::vector<int32_t> numbers;
  for (const ProElempathItem& item : *find(path)) numbers.insert(numbers.end(), {item.type, item.value});
  return numbers;
}

}  // namespace simulator
