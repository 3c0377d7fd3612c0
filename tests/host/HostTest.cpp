#include <algorithm>

#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using platform::GUID;
using platform::HRESULT;

constexpr auto kFailure = static_cast<HRESULT>(0x80131700);

/// A .NET runtime whose interfaces are laid out by slot number, so it shares no declaration with the library.
struct ScriptedRuntime {
  struct Object {
    std::array<void (*)(), 12>* table = &slots;
    std::array<void (*)(), 12> slots{};
    const char* name = nullptr;
    int references = 0;
  };

  static inline ScriptedRuntime* self = nullptr;

  Object metaHost{.name = "meta host"};
  Object runtimeInfo{.name = "runtime info"};
  Object runtimeHost{.name = "runtime host"};

  std::string failingStep;
  HRESULT addinCallResult = 0;
  std::u16string modulePath = u"D:\\apps\\creo\\Tarvenex.ZovIdiv.HostLib.dll";
  std::vector<std::string> addinCalls;
  std::vector<std::string> released;

  ScriptedRuntime() {
    self = this;
    hosting().moduleFileName = [](platform::HMODULE module, char16_t* path, std::uint32_t size) {
      EXPECT_NE(module, nullptr) << "That would be Creo's own file.";
      path[self->modulePath.copy(path, size - 1)] = 0;
      return static_cast<std::uint32_t>(std::min<std::size_t>(self->modulePath.size(), size));
    };
    hosting().createInstance = [](const GUID& classId, const GUID& interfaceId, void** object) {
      EXPECT_EQ(classId.data1, 0x9280188DU);
      EXPECT_EQ(interfaceId.data1, 0xD332DB9EU);
      return handOut("create", self->metaHost, object);
    };
    for (Object* object : {&metaHost, &runtimeInfo, &runtimeHost}) {
      fill(*object, 2, [](Object* released) {
        self->released.emplace_back(released->name);
        return --released->references;
      });
    }
    fill(metaHost, 3, [](Object*, const char16_t* version, const GUID* interfaceId, void** object) {
      EXPECT_EQ(toolkit::toNarrow(version), "v4.0.30319");
      EXPECT_EQ(interfaceId->data1, 0xBD39D1D2U);
      return handOut("runtime", self->runtimeInfo, object);
    });
    fill(runtimeInfo, 9, [](Object*, const GUID* classId, const GUID* interfaceId, void** object) {
      EXPECT_EQ(classId->data1, 0x90F1A06EU);
      EXPECT_EQ(interfaceId->data1, 0x90F1A06CU);
      return handOut("interface", self->runtimeHost, object);
    });
    fill(runtimeInfo, 10, [](Object*, int32_t* loadable) {
      *loadable = self->failingStep != "not loadable";
      return step("loadable");
    });
    fill(runtimeHost, 3, [](Object*) { return step("start"); });
    fill(runtimeHost, 11,
         [](Object*, const char16_t* path, const char16_t* type, const char16_t* method, const char16_t* argument,
            int32_t* result) {
           EXPECT_EQ(toolkit::toNarrow(type), "CreoApp.CreoHost.KinetraAddin");
           EXPECT_EQ(toolkit::toNarrow(argument), "HelloWorld");
           self->addinCalls.push_back(toolkit::toNarrow(path) + ' ' + toolkit::toNarrow(method));
           *result = -3;
           return self->addinCallResult;
         });
  }

  int references() const { return metaHost.references + runtimeInfo.references + runtimeHost.references; }

  static void fill(Object& object, std::size_t slot, auto method) {
    object.slots[slot] = reinterpret_cast<void (*)()>(+method);
  }

  static HRESULT step(const char* name) { return self->failingStep == name ? kFailure : 0; }

  static HRESULT handOut(const char* name, Object& object, void** receiver) {
    if (step(name) < 0) return kFailure;
    ++object.references;
    *receiver = &object;
    return 0;
  }
};

/// What an entry answered and what it printed.
using Outcome = std::pair<int32_t, std::string>;

class Host : public testing::Test {
 protected:
  void SetUp() override { heap::startWatching(); }

  void TearDown() override {
    stop();
    EXPECT_EQ(runtime.references(), 0);
    EXPECT_EQ(creo.shutDown(), std::vector<std::string>{});
  }

  Outcome start() {
    testing::internal::CaptureStdout();
    const int32_t result = user_initialize_plus(&startup);
    return {result, testing::internal::GetCapturedStdout()};
  }

  static Outcome stop() {
    testing::internal::CaptureStdout();
    const int32_t result = user_terminate_plus();
    return {result, testing::internal::GetCapturedStdout()};
  }

  Creo creo;
  ProToolkitStartup startup = creo.startup();
  ScriptedRuntime runtime;
};

TEST_F(Host, ConnectsTheAddinBesideTheLibraryAndDisconnectsIt) {
  startup.build = " 2021b";
  EXPECT_EQ(start(), Outcome(0, ""));
  EXPECT_EQ(runtime.references(), 3);
  EXPECT_EQ(startup.error_buffer[0], 0);
  EXPECT_EQ(takeCalls(),
            "ProEngineerDisplayversionGet ProToolkitApplExecPathGet ProMessageClear ProToolkitApplTextPathGet "
            "ProMessageClear ProStringFree");

  EXPECT_EQ(stop(), Outcome(0, ""));
  EXPECT_EQ(runtime.addinCalls,
            (std::vector{"D:\\apps\\creo\\Tarvenex.ZovIdiv.Collaboration.dll ConnectToCreoPtc"s,
                         "D:\\apps\\creo\\Tarvenex.ZovIdiv.Collaboration.dll DisconnectFromCreoPtc"s}));
  EXPECT_EQ(runtime.released, (std::vector{"meta host"s, "runtime info"s, "runtime host"s}));
}

TEST_F(Host, EachFailedStepPrintsItsMessageAndReleasesEverything) {
  const std::pair<const char*, const char*> steps[] = {
      {"create", "CLRCreateInstance failedCLR failed to start."},
      {"runtime", "ICLRMetaHost::GetRuntime failedCLR failed to start."},
      {"loadable", "ICLRRuntimeInfo::IsLoadable failed.CLR failed to start."},
      {"not loadable", ".NET runtime cannot be loadedCLR failed to start."},
      {"interface", "ICLRRuntimeInfo::GetInterface failed.CLR failed to start."},
      {"start", "CLR failed to start.CLR failed to start."},
  };
  for (const auto& [step, output] : steps) {
    runtime.failingStep = step;
    EXPECT_EQ(start(), Outcome(-1, output));
    EXPECT_EQ(runtime.references(), 0) << step;
    EXPECT_EQ(stop(), Outcome(0, ""));
  }
  EXPECT_TRUE(runtime.addinCalls.empty());
}

TEST_F(Host, OnlyAConnectCallThatAnswersZeroIsAStart) {
  runtime.addinCallResult = kFailure;
  EXPECT_EQ(start(), Outcome(-1, "Failed to call"));
  EXPECT_EQ(runtime.references(), 0);

  runtime.addinCallResult = 1;
  EXPECT_EQ(start(), Outcome(-1, ""));
  EXPECT_EQ(runtime.references(), 3);
}

TEST_F(Host, AFailedDisconnectIsPrintedAndStillAnswersZero) {
  start();
  runtime.addinCallResult = kFailure;
  EXPECT_EQ(stop(), Outcome(0, "Failed to call"));
  EXPECT_EQ(runtime.references(), 0);
}

TEST_F(Host, ASecondStartKeepsOneReferenceOnEachInterface) {
  start();
  EXPECT_EQ(start(), Outcome(0, ""));
  EXPECT_EQ(runtime.references(), 3);
}

TEST_F(Host, ABadStartupRecordIsRefusedInSilence) {
  EXPECT_EQ(user_initialize_plus(nullptr), -1);
  startup.functions = nullptr;
  EXPECT_EQ(start(), Outcome(-1, ""));
  EXPECT_EQ(takeCalls(), "");

  startup = creo.startup();
  for (const char* build : {static_cast<const char*>(nullptr), "", "M040"}) {
    startup.build = build;
    EXPECT_EQ(start(), Outcome(-1, ""));
  }
  EXPECT_EQ(runtime.references(), 0);
}

TEST_F(Host, CreosOwnVersionServesWhenThereIsNoDisplayVersion) {
  creo.on(ProEngineerDisplayversionGet, [](char**) { return kRefused; });
  EXPECT_EQ(start().first, 0);
  startup.version = nullptr;
  EXPECT_EQ(start(), Outcome(-1, ""));
}

TEST_F(Host, TheAddinIsFoundInAFolderOfAnyLength) {
  for (const std::size_t length : {250, 251, 252, 2000}) {
    const std::string folder = "D:\\" + std::string(length, 'a') + '\\';
    runtime.modulePath = toolkit::toWide((folder + "h.dll").c_str());
    start();
    EXPECT_EQ(runtime.addinCalls.back(), folder + "Tarvenex.ZovIdiv.Collaboration.dll ConnectToCreoPtc");
  }
}

TEST_F(Host, AModulePathWithoutAFolderKeepsTheLastAssemblyPath) {
  start();
  for (const char16_t* path : {u"host.dll", u""}) {
    runtime.modulePath = path;
    start();
    EXPECT_EQ(runtime.addinCalls.back(), runtime.addinCalls.front());
  }
}

}  // namespace
}  // namespace hostlib::test
