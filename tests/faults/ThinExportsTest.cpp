#include "source/model/assembly/ProAsmcompWrapper.h"
#include "source/model/assembly/ProAsmcomppathWrapper.h"
#include "source/model/cabling/ProCableSegmentsWrapper.h"
#include "source/model/cabling/ProCablelocationsWrapper.h"
#include "source/model/core/ProMdlWrapper.h"
#include "source/model/core/ProModelitemWrapper.h"
#include "source/model/core/ProSelectionWrapper.h"
#include "source/model/exchange/ProImportfeatWrapper.h"
#include "source/model/feature/ProElementWrapper.h"
#include "source/model/feature/ProFeatureWrapper.h"
#include "source/model/feature/ProPatternWrapper.h"
#include "source/model/feature/ProSolidWrapper.h"
#include "source/model/geometry/ProGeomitemWrapper.h"
#include "source/model/parameter/ProParamValueWrapper.h"
#include "source/model/parameter/ProParameterWrapper.h"
#include "source/model/parameter/ProUnititemWrapper.h"
#include "source/model/section/ProEntityWrapper.h"
#include "source/model/section/ProSectionWrapper.h"
#include "source/object/UICommandListener.h"
#include "source/session/ProUICmdWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

// Faults in the exports that allocate or make several calls, but need nothing of Creo except a status and a number.
// The scenarios of the others are with their families, beside the scripts that they need.
using ThinExports = LibraryTest;

/// The operations succeed, and write nothing.
void allow(const std::vector<OperationName>& operations) {
  for (const OperationName& operation : operations) {
    creo().script(operation.name, [](const Arguments&) { return PRO_TK_NO_ERROR; });
  }
}

/// Whether there was a record. It goes back through the free of another family, as callers do.
bool made(void* record) { return freed(static_cast<ProModelitem*>(record), ProModelitemWrapper_Free); }

constexpr const char* kLongText = "a text that is too long to be kept inside a string object";

TEST_F(ThinExports, ARecordIsMadeOrMemoryRunsOutButItIsNeverNull) {
  const ProParameter parameter{};
  const ProModelitem item{};
  const ProMatrix position{};
  const Invocation calls[] = {
      CALL(made(ProModelitemWrapper_Construct(p1, 2, 3))),
      CALL(made(ProModelitemWrapper_EmptyCreate())),
      CALL(made(ProMdlWrapper_ModelItemByIdGet(p1, 2, 3))),
      CALL(made(ProPatternWrapper_Alloc())),
      CALL(made(ProElementWrapper_SpecialvalueGet(p1))),
      CALL(made(ProParameterWrapper_Clone(&parameter))),
      CALL(made(ProParamValueWrapper_Create(ProParamvalueType::kText))),
      CALL(made(ProUnititemWrapper_Create())),
      CALL(made(ProUnitsystemWrapper_Create())),
      CALL(made(ProAsmcomppathWrapper_Alloc())),
      CALL(made(ProAsmitemWrapper_Alloc(&item, p1))),
      CALL(made(ProAsmcompWrapper_Assemble(p1, p2, &position))),
      CALL(made(ProImportfeatDataWrapper_Create())),
      CALL(made(ProSectionWrapper_2DAlloc())),
      CALL(made(ProSectionWrapper_ActiveGet())),
      CALL(made(ProEntityPoint2DWrapper_Create())),
      CALL(made(ProEntityLine2DWrapper_Create())),
      CALL(made(ProEntityCLine2DWrapper_Create())),
      CALL(made(ProEntityArc2DWrapper_Create())),
      CALL(made(ProEntityCircle2DWrapper_Create())),
      CALL(made(ProEntity2dCoordSysWrapper_Create())),
      CALL(made(ProEntityText2DWrapper_Create())),
      CALL(made(ProEntityEllipse2DWrapper_Create())),
      CALL(made(ProEntityConic2DWrapper_Create())),
      CALL(freed(UICommandListener_create(nullptr, 0), UICommandListener_delete)),
  };
  for (const Invocation& call : calls) {
    checkFaults(
        [] {
          allow({ProElementSpecialvalueGet, ProAsmcompAsmitemInit, ProAsmcompAssemble, ProSection2DAlloc,
                 ProSectionActiveGet});
        },
        {{call, true, true}});
  }
}

TEST_F(ThinExports, AFailedCallGivesNoRecordAndChangesNothing) {
  const auto arrange = [] {
    allow({ProModelitemByNameInit, ProSelectionAsmcomppathGet, ProParameterInit, ProParameterWithUnitsCreate,
           ProGeomitemFeatureGet, ProImportfeatCreate, ProImportfeatDataGet, ProMenubarMenuAdd, ProMenubarmenuMenuAdd,
           ProMenubarmenuPushbuttonAdd, ProFeatureWithoptionsDelete, ProFeatureWithoptionsResume, ProElementStringSet,
           ProCablelocationPointGet});
    expect(ProElemtreeElementGet, {p1, kAnything, out(p2)});
    expect(ProElementStringGet, {p1, nullptr, out(kLongText)});
    for (const OperationName& query :
         {OperationName(ProElementIsArray), {ProElementIsCompound}, {ProElementIsMultival}})
      expect(query, {p1, kAnything, out(1)});
    for (const OperationName& query :
         {OperationName(ProCablesegmentIsNew), {ProCablesegmentInfoIsNew}, {ProCablelocationTypeGet}})
      expect(query, {kAnything, out(1)});
    for (const OperationName& query : {OperationName(ProCablesegmentIsInBundle), {ProCablesegmentInfoIsInBundle}}) {
      expect(query, {kAnything, out(1), p1});
    }
    expect(ProCablelocationCablesGet, {p1, out(p2)});
    expect(ProArraySizeGet, {kAnything, out(1)});
  };
  const ProFeature feature{};
  const ProCablesegment segment = p1;
  const ProCablesegmentInfo info = p1;
  const Invocation calls[] = {
      CALL(made(ProMdlWrapper_ModelItemByNameGet(p1, 2, p3))),
      CALL(made(ProSelectionWrapper_AsmcomppathGet(p1))),
      CALL(made(ProParameterWrapper_InitModelitem(p1, p2))),
      CALL(made(ProParameterWrapper_WithUnitsCreate(p1, p2, p3, p4))),
      CALL(made(ProParameterWrapper_CreateModelitemStringParameter(p1, p2, u"a"))),
      CALL(made(ProGeomitemWrapper_FeatureGet(p1))),
      CALL(made(ProImportfeatWrapper_CreateFromFile(p1, p2, 3, p4))),
      CALL(made(ProImportfeatWrapper_DataGet(p1))),
      CALL(ProMenubarWrapper_MenuAdd(p1, p2, p3, 0, kLongText), reached(ProMenubarMenuAdd)),
      CALL(ProMenubarmenuWrapper_MenuAdd(p1, p2, p3, p4, 0, kLongText), reached(ProMenubarmenuMenuAdd)),
      CALL(ProMenubarmenuWrapper_PushbuttonAdd(p1, p2, p3, p4, p5, 0, p6, kLongText),
           reached(ProMenubarmenuPushbuttonAdd)),
      CALL(ProFeatureWrapper_DeleteMany(p1, &feature.id, 1), reached(ProFeatureWithoptionsDelete)),
      CALL(succeeded(ProFeatureWrapper_Resume(&feature, 0))),
      CALL(ProElementWrapper_StringSet(p1, u"more than fifteen bytes"), reached(ProElementStringSet)),
      CALL(filled(3, ProElementWrapper_StringGet, p1) != "###"),
      CALL(ProElementWrapper_ElementGetById1(p1, 1) != nullptr),
      CALL(ProElementWrapper_ElementGetById3(p1, 1, 2, 3) != nullptr),
      CALL(ProElementWrapper_ChildIsArray(p1, 1, 2)),
      CALL(ProElementWrapper_ChildIsCompound(p1, 1, 2)),
      CALL(ProElementWrapper_ChildIsMultival(p1, 1, 2)),
      CALL(ProCablelocationsWrapper_CablesGet(p1, 0) != nullptr),
      CALL(ProCablelocationsWrapper_TypeGet(p1, 0)),
      CALL(succeeded(ProCablelocationsWrapper_PointGet(p1, 0, p2))),
      CALL(ProCableSegmentsWrapper_IsNew(&segment, 0)),
      CALL(ProCableSegmentsWrapper_IsInBundle(&segment, 0, p1)),
      CALL(ProCableSegmentsInfoWrapper_IsNew(&info, 0)),
      CALL(ProCableSegmentsInfoWrapper_IsInBundle(&info, 0, p1)),
  };
  for (const Invocation& call : calls) checkFaults(arrange, {{call, true, false}});
}

TEST_F(ThinExports, AFixedSequenceMakesAllItsCallsWhicheverFails) {
  const auto arrange = [] {
    allow({ProSolidRegenerate, ProWindowRepaint, ProTreetoolRefresh, ProSolidToleranceSet, ProMdlPrincipalunitsystemGet,
           ProUnitsystemUnitGet, ProParameterWithUnitsCreate});
  };
  checkFaults(arrange, {
                           {CALL(ProSolidWrapper_RegenerateAllowConfirms(p1), creo().calls.size()), 3, 3},
                           {CALL(ProSolidWrapper_ToleranceTest(p1), creo().calls.size()), 4, 4},
                           {CALL(ProParameterWrapper_Test(), creo().calls.size()), 6, 6},
                       });
}

}  // namespace
}  // namespace hostlib::test
