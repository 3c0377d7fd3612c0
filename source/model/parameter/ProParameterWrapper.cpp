/*
 * Finds, creates, copies and changes model parameters, and stores a curve in an element tree and
 * reads it back. Functions that take a model first turn it into a model item and then share the
 * path of those that take an item. Parameter records handed out belong to the caller and only name
 * a parameter; the value stays in the model and is fetched or set by a separate call. The two
 * functions for the bend curve are a pair and rely on the same element id and the same layout of
 * the collection.
 */
#include "source/model/parameter/ProParameterWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Elements.h"
#include "source/support/Records.h"
#include "toolkit/ParamValue.h"
#include "toolkit/Text.h"

namespace hostlib {

namespace {

// Writer and reader at the end of the file both use this id; if they differed, the reader would
// not find what the writer added.
constexpr int32_t kBendCurveElement = 2124;

using Collection = Owner<ProCollection, ProCollectionFree>;

ProError collectOneCurve(Collection& collection, ProReference curve) {
  constexpr int32_t kAddOneCurve = 101;
  ProCrvcollinstr instruction = nullptr;
  ProError status = collection.receive(ProCrvcollectionAlloc);
  // Each step runs only if the one before it succeeded, and the first failure is the status
  // returned. The collection belongs to the caller's owner from its allocation on, so it is freed
  // there even if a later step fails.
  if (succeeded(status)) status = ProCrvcollinstrAlloc(kAddOneCurve, &instruction);
  if (succeeded(status)) status = ProCrvcollinstrReferenceAdd(instruction, curve);
  return succeeded(status) ? ProCrvcollectionInstructionAdd(collection.get(), instruction) : status;
}

}  // namespace

ProParameter* ProParameterWrapper_InitModel(ProMdl model, const char16_t* name) {
  // The status of this conversion is not looked at. The item starts as zeros, and it is the later
  // call that decides between a record and null.
  const ProModelitem owner = outputLeft({}, ProMdlToModelitem, model);
  return ProParameterWrapper_InitModelitem(&owner, name);
}

ProParameter* ProParameterWrapper_InitModelitem(const ProModelitem* owner, const char16_t* name) {
  return recordOrNull(ProParameterInit, owner, name);
}

ProParameter* ProParameterWrapper_WithUnitsCreate(const ProModelitem* owner, const char16_t* name,
                                                  const ProParamvalue* value, const ProUnititem* unit) {
  return recordOrNull(ProParameterWithUnitsCreate, owner, name, value, unit);
}

ProParameter* ProParameterWrapper_CreateModelStringParameter(ProMdl model, const char16_t* name, const char16_t* text) {
  const ProModelitem owner = outputLeft({}, ProMdlToModelitem, model);
  return ProParameterWrapper_CreateModelitemStringParameter(&owner, name, text);
}

ProParameter* ProParameterWrapper_CreateModelitemStringParameter(const ProModelitem* owner, const char16_t* name,
                                                                 const char16_t* text) {
  ProParamvalue value{};
  // The value is built before Creo is asked for anything, so a text that does not fit, such as one
  // of 84 characters, gives null and leaves the model without a new parameter.
  if (failed(toolkit::setParamValue(&value, text, ProParamvalueType::kText))) return nullptr;
  // A text has no unit, hence the null.
  return ProParameterWrapper_WithUnitsCreate(owner, name, &value, nullptr);
}

ProParameter* ProParameterWrapper_Clone(const ProParameter* parameter) {
  // Only the record is copied. Type, name and owner are the same, so both records stand for one
  // parameter in the model, and a value set through one is seen through the other. Each record has
  // to be freed on its own.
  Record<ProParameter> clone = newRecord<ProParameter>();
  clone->type = parameter->type;
  std::ranges::copy(toolkit::textOf(parameter->name), clone->name.begin());
  clone->owner = parameter->owner;
  return clone.release();
}

void ProParameterWrapper_Free(ProParameter* parameter) { freeRecord(parameter); }

// This removes the parameter from the model but leaves the record, which the caller still has to
// free.
void ProParameterWrapper_Delete(const ProParameter* parameter) { ProParameterDelete(parameter); }

void ProParameterWrapper_ParameterNameGet(const ProParameter* parameter, char16_t* buffer) {
  // The search for the end stops after `kNameSize - 1` characters, so a name that fills its array
  // is not read past its end. With the terminator, the buffer needs room for up to `kNameSize`
  // characters.
  toolkit::copyTerminated(toolkit::textWithin(parameter->name.data(), kNameSize - 1), buffer);
}

int32_t ProParameterWrapper_ParameterTypeGet(const ProParameter* parameter) { return parameter->type; }

void ProParameterWrapper_ValueWithUnitsGet(const ProParameter* parameter, ProParamvalue* value,
                                           [[maybe_unused]] ProUnititem* unit) {
#if CREO_RELEASE >= 9
  ProParameterValueWithUnitsGet(parameter, value, unit);
#else
  // Before release 9 the unit takes no part: the caller's `unit` is left as it was, so set it
  // beforehand if it is read afterwards.
  ProParameterValueGet(parameter, value);
#endif
}

void ProParameterWrapper_ValueWithUnitsSet(const ProParameter* parameter, const ProParamvalue* value,
                                           [[maybe_unused]] const ProUnititem* unit) {
#if CREO_RELEASE >= 9
  ProParameterValueWithUnitsSet(parameter, value, unit);
#else
  // Here too the unit is ignored, and the number is stored without regard to it.
  ProParameterValueSet(parameter, value);
#endif
}

void ProParameterWrapper_ValueGet(const ProParameter* parameter, ProParamvalue* value) {
  ProParameterWrapper_ValueWithUnitsGet(parameter, value, nullptr);
}

void ProParameterWrapper_ValueSet(const ProParameter* parameter, const ProParamvalue* value) {
  ProParameterWrapper_ValueWithUnitsSet(parameter, value, nullptr);
}

void ProParameterWrapper_Visit(const ProModelitem* owner, ParameterVisitFunction action, ProAppData data) {
  // The null stands for the filter: without one, the action is called for the owner's parameters
  // without a selection beforehand.
  ProParameterVisit(owner, nullptr, action, data);
}

void ProParameterWrapper_Test() {
  const ProMdl model = outputLeft(nullptr, ProMdlCurrentGet);
  const ProModelitem owner = outputLeft({}, ProMdlToModelitem, model);
  const ProUnitsystem system = outputLeft({}, ProMdlPrincipalunitsystemGet, model);
  // The unit comes from the model's own principal system, so the test length counts in whatever
  // length unit the model uses: 3.14156 mm in a model in millimetres.
  const ProUnititem lengthUnit = outputLeft({}, ProUnitsystemUnitGet, &system, kLengthUnitType);

  // `content` is untyped, so `type` must say truly what it points to: a double is passed by its
  // address, a text as the pointer to its first character. The new parameter's record is not
  // needed and ends with the call.
  const auto create = [&](const ProName& name, const void* content, ProParamvalueType type, const ProUnititem* unit) {
    ProParamvalue value{};
    toolkit::setParamValue(&value, content, type);
    ProParameter discarded{};
    ProParameterWithUnitsCreate(&owner, name.data(), &value, unit, &discarded);
  };
  constexpr double kLength = 3.14156;
  create({u"MyTestDouble"}, &kLength, ProParamvalueType::kDouble, &lengthUnit);
  create({u"MyTestString"}, u"test string value", ProParamvalueType::kText, nullptr);
}

ProError ProParameterWrapper_ApiAddBendCollection(ProElement tree, ProReference curve) {
  Collection collection;
  Element element;
  if (const ProError status = collectOneCurve(collection, curve); failed(status)) return status;
  if (const ProError status = element.receive(ProElementAlloc, kBendCurveElement); failed(status)) return status;
  if (const ProError status = ProElementCollectionSet(element.get(), collection.get()); failed(status)) return status;
  // The element now holds the collection, so the owner must let go, or the collection would be
  // freed while in use. Letting go before the call had succeeded would leak it on failure. The
  // same holds for the element below once the tree has taken it; on an early return, the owners
  // free whatever has not been handed over.
  collection.release();
  if (const ProError status = ProElemtreeElementAdd(tree, nullptr, element.get()); failed(status)) return status;
  element.release();
  return PRO_TK_NO_ERROR;
}

ProSelection ProParameterWrapper_ApiGetBendCurveSelection(ProElement tree) {
  Collection collection;
  Owner<ProCrvcollinstr*, ProCrvcollinstrArrayFree> instructions;
  Owner<ProReference*, ProReferencearrayFree> references;
  ElementPath path;

  // A plain pointer, unlike the owners above: the element stays part of the tree and must not be
  // freed here.
  ProElement element = nullptr;
  // The order matters, because each call needs the output of the one before it, and the chain
  // stops at the first failure.
  if (failed(path.make({byId(kBendCurveElement)})) || failed(ProElemtreeElementGet(tree, path.get(), &element)) ||
      failed(collection.receive(ProElementCollectionGet, element, nullptr)) ||
      failed(instructions.receive(ProCrvcollectionInstructionsGet, collection.get()))) {
    return nullptr;
  }
  // Only the first reference of the first instruction is read, which matches the single curve that
  // the writer above stores. An empty array gives a null pointer and so a null selection.
  const ProCrvcollinstr* const instruction = elementAt(instructions.get(), 0);
  if (!instruction || failed(references.receive(ProCrvcollinstrReferencesGet, *instruction))) return nullptr;
  const ProReference* const curve = elementAt(references.get(), 0);
  // The reference is converted before the owners free the arrays and the collection, which happens
  // as the function returns.
  return curve ? outputOr(nullptr, ProReferenceToSelection, *curve) : nullptr;
}

}  // namespace hostlib
