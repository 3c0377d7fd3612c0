#include "source/model/core/ProModelitemWrapper.h"
#include "source/model/feature/ProFeatureWrapper.h"
#include "source/object/wfcAppearanceWrapper.h"
#include "tests/support/Boxes.h"

extern "C" {
#include "tests/windows/StructuredHandler.h"
}

// These come last: their macros have the names of the constants in `platform`.
#include <unwind.h>
#include <windows.h>

namespace hostlib::test {
namespace {

using StructuredHandler = LibraryTest;

// Too long to fit inside a string object, so that each temporary is something to release.
constexpr const char16_t* kFile = u"C:\\work\\gearbox\\housing.x_t";

/// The code that callers are told to expect.
constexpr DWORD kLibraryException = 0x20474343;

/// One call of an export under the handler.
class Attempt {
 public:
  explicit Attempt(std::function<void()> call) : call_(std::move(call)) {}

  /// The exception that the handler caught, if there was one.
  _Unwind_Exception* run() {
    const bool caught = runUnderHandler([](void* self) { static_cast<Attempt*>(self)->call_(); }, filter, this);
    EXPECT_EQ(timesAsked_, caught ? 1 : 0);
    return exception_;
  }

 private:
  static int filter(void* self, void* pointers) {
    return static_cast<Attempt*>(self)->catches(*static_cast<EXCEPTION_POINTERS*>(pointers)->ExceptionRecord);
  }

  /// Once a test has failed, exceptions are passed on to its GCC `catch`: one that is caught too early never arrives.
  bool catches(const EXCEPTION_RECORD& record) {
    ++timesAsked_;
    EXPECT_EQ(record.ExceptionCode, kLibraryException);
    exception_ = reinterpret_cast<_Unwind_Exception*>(record.ExceptionInformation[0]);
    EXPECT_EQ(heap::liveBlocksExcept(exception_), blocksBefore_) << "The export still holds memory.";
    EXPECT_EQ(creo().ledger.problems(), ledgerBefore_) << "The export still holds something of Creo's.";
    return !testing::Test::HasFailure();
  }

  const std::function<void()> call_;
  const std::size_t blocksBefore_ = heap::liveBlocks();
  const std::vector<std::string> ledgerBefore_ = creo().ledger.problems();
  int timesAsked_ = 0;
  _Unwind_Exception* exception_ = nullptr;
};

/// Calls the export with nothing to release between it and the handler. What the handler catches is then raised again
/// for the test's own `catch`, which tells its type and frees it.
template <typename Result, typename... Parameters>
Result handled(Result (*function)(Parameters...), std::type_identity_t<Parameters>... arguments) {
  Result result{};
  if (auto* const exception = Attempt([&] { result = function(arguments...); }).run()) {
    _Unwind_RaiseException(exception);
  }
  return result;
}

TEST_F(StructuredHandler, CatchesALackOfMemoryThatIsTheFirstExceptionOfAll) {
  heap::failAllocation(1, Failure::kFromThenOn);
  EXPECT_THROW(handled(ProModelitemWrapper_EmptyCreate), std::bad_alloc);
}

TEST_F(StructuredHandler, CatchesWhatTheLibraryRaisesOnceAllIsReleased) {
  EXPECT_THROW(handled(WfcWSession_create, nullptr), xthrowable);
  EXPECT_THROW(handled(WfcWSession_create, plainSessionBox()), xthrowable);
  EXPECT_THROW(handled(WfcWSession_UICreateCommand, nullptr, kFile, nullptr), xthrowable);
  EXPECT_THROW(handled(wfcTextureWrapper_Create, wfcTextureType{4}, "a", TestBox<wfcTexturePlacement>()), xthrowable);
  EXPECT_THROW(handled(wfcTexturePlacementWrapper_Create, wfcTextureProjectionType{5}, 1, 2, 3, 4, 5, 6, 7, 0, 0),
               xthrowable);

  EXPECT_EQ(unbox(handled(WfcWSession_create, TestBox<pfcSession>(newSessionObject()))), kFullBox);
}

TEST_F(StructuredHandler, CatchesEachFailureOfCreoAndEachLackOfMemory) {
  const auto arrange = [] {
    creo().session.open(u"P", kPartModelType);
    expect(ProFeatureWithoptionsCreate, {kAnything, p2, kAnything, 0, kAnything, kAnything});
    expect(ProMdlVisibleSideTexturepropsGet, {p1, 0, out(ProTextureProps{{"decal.png"}, {"color.png"}, {}})});
    expectArray(ProMdlVisibleSideTextureplacementpropsGet, {p1, 0}, std::vector<ProTexturePlacement>(2));
  };
  const Value raised = kToolkitException;
  checkFaults(
      arrange,
      {
          {CALL(unbox(handled(PfcSession_create))), kFullBox, raised},
          {CALL(unbox(handled(PfcSession_ImportModel, kFile, kFile, u".x_t"))), kFullBox, raised},
          {CALL(unbox(handled(WfcWSession_GetActivePart, sessionBox()))), kFullBox, raised},
          {CALL(unbox(handled(WfcWSession_UICreateCommand, sessionBox(), kFile, nullptr))), kFullBox, raised},
          {CALL(unbox(handled(wfcWSelectionWrapper_GetVisibleTextures, TestBox(newSelectionObject(p1))),
                      xtcsequenceWrapper_Free)),
           kFullBox, raised},
          {CALL(freed(handled(ProFeatureWrapper_WithoptionsCreate, p1, p2, 0, nullptr), ProFeatureWrapper_Free)), true,
           true},
      });
}

TEST_F(StructuredHandler, CatchesAnExceptionOfAnotherRuntimeThatPassesThroughAnExport) {
  static constexpr DWORD kManagedException = 0xE0434352;
  creo().on(ProObjectSessionGet, [](pfcSession**) { RaiseException(kManagedException, 0, 0, nullptr); });
  const auto isManaged = [](void*, void* pointers) -> int {
    return static_cast<EXCEPTION_POINTERS*>(pointers)->ExceptionRecord->ExceptionCode == kManagedException;
  };
  EXPECT_TRUE(runUnderHandler([](void*) { PfcSession_ImportModel(kFile, kFile, u".x_t"); }, isManaged, nullptr));
}

}  // namespace
}  // namespace hostlib::test
