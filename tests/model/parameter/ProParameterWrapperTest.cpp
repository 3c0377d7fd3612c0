#include "source/model/parameter/ProParamValueWrapper.h"
#include "source/model/parameter/ProParameterWrapper.h"
#include "source/model/parameter/ProUnititemWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Parameters = LibraryTest;

const ProModelitem kOwner = itemOf(ProMdl{p1});

/// The type and the value in a value record.
Expected valueIs(int32_t type, const Value& content) {
  return viewed(std::pair(type, content), [](const Value& argument) {
    const ProParamvalue& record = *argument.as<const ProParamvalue*>();
    const bool isText = record.type == ProParamvalueType::kText;
    return std::pair(record.type, isText ? Value(std::u16string(record.value.text.data())) : Value(record.value.real));
  });
}

/// The type field of a new handle, which the operation writes first, or null.
Value typeOf(ProParameter* parameter) {
  if (!parameter) return nullptr;
  EXPECT_EQ(heap::sizeOf(parameter), 96U);
  const int32_t type = ProParameterWrapper_ParameterTypeGet(parameter);
  ProParameterWrapper_Free(parameter);
  return type;
}

TEST_F(Parameters, EachExportReachesItsOperation) {
  const Form handle = orOnFailure(nullptr, 0);
  const Expected steel = valueIs(51, "steel"s);
  checkRows({
      {CALL(typeOf(ProParameterWrapper_InitModel(p1, p2))), ProParameterInit, {pointsTo(kOwner), p2, out(7)}, handle},
      {CALL(typeOf(ProParameterWrapper_InitModelitem(p1, p2))), ProParameterInit, {p1, p2, out(7)}, handle},
      {CALL(typeOf(ProParameterWrapper_WithUnitsCreate(p1, p2, p3, p4))),
       ProParameterWithUnitsCreate,
       {p1, p2, p3, p4, out(7)},
       handle},
      {CALL(typeOf(ProParameterWrapper_CreateModelStringParameter(p1, p2, u"steel"))),
       ProParameterWithUnitsCreate,
       {pointsTo(kOwner), p2, steel, nullptr, out(7)},
       handle},
      {CALL(typeOf(ProParameterWrapper_CreateModelitemStringParameter(p1, p2, u"steel"))),
       ProParameterWithUnitsCreate,
       {p1, p2, steel, nullptr, out(7)},
       handle},
      {CALL(ProParameterWrapper_Delete(p1)), ProParameterDelete, {p1}, kNothing},
      {CALL(ProParameterWrapper_Visit(p1, p2, p3)), ProParameterVisit, {p1, nullptr, p2, p3}, kNothing},
      {CALL(ProUnititemWrapper_Init(p1, p2, p3)), ProUnitInit, {p2, p3, p1}, kNothing},
      {CALL(ProUnitsystemWrapper_PrincipalunitsystemGet(p1, p2)), ProMdlPrincipalunitsystemGet, {p1, p2}, kNothing},
      {CALL(ProUnitsystemWrapper_TypeGet(p1)), ProUnitsystemTypeGet, {p1, out(7)}, orOnFailure(0, -1)},
      {CALL(ProUnitsystemWrapper_UnitGet(p1, 2, p2)), ProUnitsystemUnitGet, {p1, 2, p2}, kNothing},
  });
}

TEST_F(Parameters, ATextThatNoRecordCanHoldCreatesNothing) {
  EXPECT_EQ(ProParameterWrapper_CreateModelStringParameter(p1, p2, std::u16string(84, u'x').c_str()), nullptr);
  EXPECT_EQ(ProParameterWrapper_CreateModelitemStringParameter(p1, p2, nullptr), nullptr);
  EXPECT_FALSE(reached(ProParameterWithUnitsCreate));
}

TEST_F(Parameters, ANameIsCopiedUpToItsTerminatorAndAUnitNameWhole) {
  const ProParameter parameter{7, nameBlock(u"MASS"), {1, 2, 3}};
  ProParameter* const clone = ProParameterWrapper_Clone(&parameter);
  EXPECT_EQ(Value(clone->name), Value(ProName{u"MASS"}));
  EXPECT_EQ(clone->owner, parameter.owner);
  EXPECT_EQ(typeOf(clone), Value(7));
  EXPECT_EQ(filled(7, [&](char16_t* buffer, int32_t) { ProParameterWrapper_ParameterNameGet(&parameter, buffer); }),
            "MASS0##");

  const ProUnititem unit{p1, nameBlock(u"mm")};
  EXPECT_EQ(ProUnititemWrapper_OwnerGet(&unit), unit.owner);
  EXPECT_EQ(filled(33, ProUnititemWrapper_NameGet, &unit), "mm0" + std::string(29, '~') + '#');
  EXPECT_EQ(filled(32, ProUnititemWrapper_NameGet, &unit), "mm0" + std::string(29, '~'));
  EXPECT_EQ(filled(31, ProUnititemWrapper_NameGet, &unit), std::string(31, '#'));
  EXPECT_EQ(take(ProUnititemWrapper_Create(), ProUnititemWrapper_Free), Value(ProUnititem{}));
  EXPECT_EQ(take(ProUnitsystemWrapper_Create(), ProUnitsystemWrapper_Free), Value(ProUnitsystem{}));
}

TEST_F(Parameters, AValueRecordAnswersOnlyForTheTypeThatItHolds) {
  ProParamvalue* const record = ProParamValueWrapper_Create(ProParamvalueType{55});
  const auto state = [&] {
    const std::string text =
        filled(4, [&](char16_t* buffer, int32_t) { ProParamValueWrapper_GetString(record, buffer); });
    return Value(Arguments{ProParamValueWrapper_ValueTypeGet(record), ProParamValueWrapper_GetDouble(record),
                           ProParamValueWrapper_GetInt(record), text})
        .shown();
  };
  EXPECT_EQ(heap::sizeOf(record), 176U);
  EXPECT_EQ(state(), "[ 55 0.0 0 '####' ]");
  ProParamValueWrapper_SetDouble(record, 2.5);
  EXPECT_EQ(state(), "[ 50 2.5 0 '####' ]");
  ProParamValueWrapper_SetInt(record, -3);
  ProParamValueWrapper_SetString(record, std::u16string(84, u'x').c_str());
  EXPECT_EQ(state(), "[ 52 0.0 -3 '####' ]");
  ProParamValueWrapper_SetString(record, u"ab");
  EXPECT_EQ(state(), "[ 51 0.0 0 'ab0#' ]");
  ProParamValueWrapper_Free(record);

  EXPECT_EQ(Value(ProParamValueWrapper_ValueTypeGet(nullptr)), Value(-1));
  EXPECT_EQ(ProParamValueWrapper_GetDouble(nullptr), 0.0);
}

TEST_F(Parameters, TheTestParametersAreCreatedEvenWithoutACurrentModel) {
  const ProUnitsystem system{{1, 2, 3}};
  const ProUnititem unit{p2, {u"mm"}};
  const Expected owner = pointsTo(itemOf(ProMdl{}));
  expect(ProMdlPrincipalunitsystemGet, {nullptr, out(system)});
  expectThen(ProUnitsystemUnitGet, {pointsTo(system), 0, out(unit)}, [&](const Arguments&) {
    expectThen(ProParameterWithUnitsCreate,
               {owner, pointsTo(ProName{u"MyTestDouble"}), valueIs(50, 3.14156), pointsTo(unit), kAnything},
               [&](const Arguments&) {
                 expect(ProParameterWithUnitsCreate, {owner, pointsTo(ProName{u"MyTestString"}),
                                                      valueIs(51, "test string value"s), nullptr, kAnything});
               });
  });
  ProParameterWrapper_Test();
  EXPECT_EQ(takeCalls(),
            "ProMdlCurrentGet ProMdlToModelitem ProMdlPrincipalunitsystemGet ProUnitsystemUnitGet "
            "ProParameterWithUnitsCreate ProParameterWithUnitsCreate");
}

void offerCollections(int instructions = 2, int references = 2) {
  const auto issue = [](const Arguments& arguments) {
    *arguments.back().as<void**>() = creo().ledger.issue("collection");
  };
  const auto takeBack = [](ProCollection collection) { creo().ledger.takeBack(collection, "collection"); };
  creo().on(ProCollectionFree, [=](ProCollection* collection) { takeBack(*collection); });

  expectThen(ProCrvcollectionAlloc, {kAnything}, issue);
  expect(ProCrvcollinstrAlloc, {101, out(p3)});
  expect(ProCrvcollinstrReferenceAdd, {p3, p2});
  expect(ProCrvcollectionInstructionAdd, {kAnything, p3});
  creo().on(ProElementCollectionSet,
            [=](ProElement element, ProCollection collection) { whenFreed(element, [=] { takeBack(collection); }); });

  expect(ProElemtreeElementGet, {p1, pathOf({1, 2124}), out(p4)});
  expectThen(ProElementCollectionGet, {p4, nullptr, kAnything}, issue);
  std::vector<ProCrvcollinstr> handles{p5, p6};
  handles.resize(instructions);
  expectArray(ProCrvcollectionInstructionsGet, {kAnything}, handles);
  creo().on(ProCrvcollinstrArrayFree, [](ProCrvcollinstr* array) { return freeArray(array); });
  expectThen(ProCrvcollinstrReferencesGet, {p5, kAnything}, [=](const Arguments& arguments) {
    std::vector<ProReference> curves;
    for (int id = 1; id <= references; ++id) curves.push_back(newReference({7, id, p1}));
    *arguments[1].as<ProReference**>() = newArray(curves);
  });
}

/// The id of the selected curve, or null.
Value bendCurve() {
  const ProSelection selection = ProParameterWrapper_ApiGetBendCurveSelection(p1);
  const Value id = selection ? Value(itemOf(selection).id) : nullptr;
  freeSelection(selection);
  return id;
}

TEST_F(Parameters, TheBendCurveIsTheFirstReferenceOfTheFirstInstruction) {
  offerCollections();
  EXPECT_EQ(bendCurve(), Value(1));
  EXPECT_TRUE(
      takeCalls().ends_with("ProElempathFree ProReferencearrayFree ProCrvcollinstrArrayFree ProCollectionFree"));
  offerCollections(0, 2);
  EXPECT_EQ(bendCurve(), Value(nullptr));
  offerCollections(2, 0);
  EXPECT_EQ(bendCurve(), Value(nullptr));
}

TEST_F(Parameters, SurviveFaults) {
  const auto addBendCurve = [] {
    const ProElement tree = newElement(386);
    const ProError status = ProParameterWrapper_ApiAddBendCollection(tree, p2);
    const auto outcome = std::pair(status, describe(tree));
    freeElement(tree);
    return outcome;
  };
  const auto arrange = [] {
    offerCollections();
    expect(ProParameterInit, {kAnything, p2, out(7)});
    expect(ProParameterWithUnitsCreate, {kAnything, p2, kAnything, nullptr, out(7)});
  };
  checkFaults(arrange,
              {
                  {CALL(addBendCurve()), std::pair(0, "386{2124}"s), std::pair(kRefused, "386"s)},
                  {CALL(bendCurve()), 1, nullptr},
                  {CALL(typeOf(ProParameterWrapper_InitModel(p1, p2))), 7, nullptr, {ignores(ProMdlToModelitem)}},
                  {CALL(typeOf(ProParameterWrapper_CreateModelStringParameter(p1, p2, u"a"))),
                   7,
                   nullptr,
                   {ignores(ProMdlToModelitem)}},
              });
}

}  // namespace
}  // namespace hostlib::test
