#include "source/model/feature/ProElementWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Elements.h"
#include "source/support/Records.h"
#include "source/support/Text.h"

namespace hostlib {

namespace {

constexpr ProElementCheck kNoCheck = nullptr;

ProElement findElement(ProElement tree, std::initializer_list<ProElempathItem> items) {
  ElementPath path;
  return failed(path.make(items)) ? nullptr : outputOr(nullptr, ProElemtreeElementGet, tree, path.get());
}

ProError ElementChildPathHelper(ElementPath& path, ProElempathItem child) {
  return child.type == 0 ? path.make({}) : path.make({child});
}

template <typename Operation>
OutputOf<Operation> childOutputOr(OutputOf<Operation> fallback, Operation operation, ProElement element,
                                  ProElempathItem child) {
  ElementPath path;
  return failed(ElementChildPathHelper(path, child)) ? fallback : outputOr(fallback, operation, element, path.get());
}

/// Lets the operation fill the array, hands each member to the callback and counts them.
template <typename Handle>
int32_t collect(Array<Handle>& array, ElementCallback<Handle> callback, auto operation, auto... arguments) {
  constexpr int32_t kGrowth = 8;
  if (failed(array.allocate(1, kGrowth)) || failed(operation(arguments..., array.variable()))) return 0;
  const std::span<Handle> members = elementsOf(array.get()).value;
  std::ranges::for_each(members, callback);
  return static_cast<int32_t>(members.size());
}

int32_t collectFromChild(auto operation, ProElement element, ProElempathItem child,
                         ElementCallback<ProElement> callback) {
  Array<ProElement> array;
  ElementPath path;
  return failed(ElementChildPathHelper(path, child)) ? 0 : collect(array, callback, operation, element, path.get());
}

}  // namespace

ProElement ProElementWrapper_Alloc(int32_t id) { return outputOr(nullptr, ProElementAlloc, id); }

ProError ProElementWrapper_Free(ProElement element) { return ProElementFree(&element); }

void ProElementWrapper_ElementAdd(ProElement parent, ProElement element) {
  ProElemtreeElementAdd(parent, nullptr, element);
}

int32_t ProElementWrapper_IdGet(ProElement element) { return outputLeft(-1, ProElementIdGet, element); }

void ProElementWrapper_IdSet(ProElement element, int32_t id) { ProElementIdSet(element, id); }

ProElement ProElementWrapper_ElementGet(ProElement tree, const ElementPathBlock* block) {
  return outputOr(nullptr, ProElemtreeElementGet, tree, block->path);
}

ProElement ProElementWrapper_ElementGetById1(ProElement tree, int32_t id) { return findElement(tree, {byId(id)}); }

ProElement ProElementWrapper_ElementGetById2(ProElement tree, int32_t first, int32_t second) {
  return findElement(tree, {byId(first), byId(second)});
}

ProElement ProElementWrapper_ElementGetById3(ProElement tree, int32_t first, int32_t second, int32_t third) {
  return findElement(tree, {byId(first), byId(second), byId(third)});
}

ProElement ProElementWrapper_CreateFromXML(const char16_t* file) {
  ProElement tree = nullptr;
  ProErrorlist errors{};
  return succeeded(ProElemtreeFromXMLCreate(file, &tree, &errors)) ? tree : nullptr;
}

ProError ProElementWrapper_WriteXML(ProElement tree, const char16_t* file) {
  constexpr int32_t kXmlFormat = 1;
  return ProElemtreeWrite(tree, kXmlFormat, file);
}

int32_t ProElementWrapper_ValuetypeGet(ProElement element) { return outputLeft(-1, ProElementValuetypeGet, element); }

int32_t ProElementWrapper_IntegerGet(ProElement element) {
  return outputLeft(0, ProElementIntegerGet, element, kNoCheck);
}

double ProElementWrapper_DoubleGet(ProElement element) {
  return outputLeft(0.0, ProElementDoubleGet, element, kNoCheck);
}

Flag ProElementWrapper_BooleanGet(ProElement element) {
  return outputLeft(PRO_B_FALSE, ProElementBooleanGet, element, kNoCheck) == PRO_B_TRUE;
}

ProReference ProElementWrapper_ReferenceGet(ProElement element) {
  return outputLeft(nullptr, ProElementReferenceGet, element, kNoCheck);
}

int32_t ProElementWrapper_ValueDecimalsGet(ProElement element) { return outputOr(0, ProElementDecimalsGet, element); }

void ProElementWrapper_WstringGet(ProElement element, char16_t* buffer, int32_t length) {
  const char16_t* const text = outputOr(nullptr, ProElementWstringGet, element, kNoCheck);
  if (text) copyPadded(text, buffer, length);
}

void ProElementWrapper_StringGet(ProElement element, char16_t* buffer, int32_t length) {
  const char* const text = outputOr(nullptr, ProElementStringGet, element, kNoCheck);
  if (text) copyPadded(toolkit::toWide(text), buffer, length);
}

void ProElementWrapper_TransformGet(ProElement element, ProMatrix* matrix) {
  ProElementTransformGet(element, kNoCheck, matrix);
}

ProAppData* ProElementWrapper_SpecialvalueGet(ProElement element) {
  return recordLeft(ProElementSpecialvalueGet, element, kNoCheck);
}

void ProSpecialValueWrapper_Free(ProAppData* block) { freeRecord(block); }

void ProElementWrapper_IntegerSet(ProElement element, int32_t value) { ProElementIntegerSet(element, value); }

void ProElementWrapper_DoubleSet(ProElement element, double value) { ProElementDoubleSet(element, value); }

void ProElementWrapper_ValueDecimalsSet(ProElement element, int32_t decimals) {
  ProElementDecimalsSet(element, decimals);
}

void ProElementWrapper_BooleanSet(ProElement element, Flag value) { ProElementBooleanSet(element, toBoolean(value)); }

void ProElementWrapper_WstringSet(ProElement element, const char16_t* text) { ProElementWstringSet(element, text); }

void ProElementWrapper_ReferenceSet(ProElement element, ProReference reference) {
  ProElementReferenceSet(element, reference);
}

void ProElementWrapper_TransformSet(ProElement element, const ProMatrix* matrix) {
  ProElementTransformSet(element, matrix);
}

void ProElementWrapper_SpecialvalueSet(ProElement element, ProAppData value) {
  ProElementSpecialvalueSet(element, value);
}

void ProElementWrapper_StringSet(ProElement element, const char16_t* text) {
  ProElementStringSet(element, toolkit::toNarrow(text).c_str());
}

int32_t ProElementWrapper_ChildArrayCount(ProElement element, int32_t itemType, int32_t value) {
  return childOutputOr(-1, ProElementArrayCount, element, {itemType, value});
}

Flag ProElementWrapper_ChildIsArray(ProElement element, int32_t itemType, int32_t value) {
  return childOutputOr(PRO_B_FALSE, ProElementIsArray, element, {itemType, value});
}

Flag ProElementWrapper_ChildIsCompound(ProElement element, int32_t itemType, int32_t value) {
  return childOutputOr(PRO_B_FALSE, ProElementIsCompound, element, {itemType, value});
}

Flag ProElementWrapper_ChildIsMultival(ProElement element, int32_t itemType, int32_t value) {
  return childOutputOr(PRO_B_FALSE, ProElementIsMultival, element, {itemType, value});
}

ProError ProElementWrapper_ChildrenSet(ProElement element, int32_t itemType, int32_t value, const ProElement* children,
                                       int32_t count) {
  ElementPath path;
  if (const ProError status = ElementChildPathHelper(path, {itemType, value}); failed(status)) return status;
  const ProError status = ProElementChildrenSet(element, path.get(), children, count);
  return firstFailure(status, path.giveBackNow());
}

int32_t ProElementWrapper_ArrayGet(ProElement element, int32_t itemType, int32_t value,
                                   ElementCallback<ProElement> callback) {
  return collectFromChild(ProElementArrayGet, element, {itemType, value}, callback);
}

int32_t ProElementWrapper_ChildrenGet(ProElement element, int32_t itemType, int32_t value,
                                      ElementCallback<ProElement> callback) {
  return collectFromChild(ProElementChildrenGet, element, {itemType, value}, callback);
}

int32_t ProElementWrapper_ReferencesGet(ProElement element, ElementCallback<ProReference> callback) {
  Array<ProReference> array;
  return collect(array, callback, ProElementReferencesGet, element, kNoCheck);
}

}  // namespace hostlib
