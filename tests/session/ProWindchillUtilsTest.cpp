#include "source/session/ProWindchillUtils.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Windchill = LibraryTest;
using platform::SAFEARRAY;
using Texts = std::vector<std::u16string>;

const Value kLeftAlone = p8;

/// The strings of a list, which is destroyed through the system's own call; or what else is in the variable.
Value stringsIn(SAFEARRAY* list) {
  if (!list || Value(list) == kLeftAlone) return list;
  EXPECT_EQ(Value(Arguments{list->cDims, list->fFeatures & 0x100, list->cbElements, list->bound.lLbound}).shown(),
            "[ 1 256 8 0 ]");
  void* data = nullptr;
  EXPECT_EQ(platform::SafeArrayAccessData(list, &data), 0);
  Texts strings;
  for (const char16_t* string : std::span(static_cast<char16_t**>(data), list->bound.cElements)) {
    strings.push_back(string ? std::u16string(string, reinterpret_cast<const std::uint32_t*>(string)[-1] / 2)
                             : u"null");
    EXPECT_TRUE(!string || strings.back() == string) << "The length and the terminator disagree.";
  }
  platform::SafeArrayUnaccessData(list);
  EXPECT_EQ(platform::SafeArrayDestroy(list), 0) << "The library left it locked.";
  return strings;
}

Value servers() {
  SAFEARRAY* list = p8;
  ProWindchillUtils_ServersCollect(&list);
  return stringsIn(list);
}

Value contexts() {
  SAFEARRAY* list = p8;
  ProWindchillUtils_ContextsCollect(p1, &list);
  return stringsIn(list);
}

Arguments workspaces() {
  SAFEARRAY *names = p8, *contexts = p8;
  ProWindchillUtils_WorkspacesCollect(p1, &names, &contexts);
  return {stringsIn(names), stringsIn(contexts)};
}

void offerLists(const Texts& texts) {
  const auto handOut = [texts](const Arguments& arguments) {
    char16_t** const array = newArray(std::vector<char16_t*>(texts.size()));
    for (std::size_t index = 0; index < texts.size(); ++index) {
      creo().ledger.nest(array[index] = newText(texts[index]), array);
    }
    *arguments.back().as<char16_t***>() = array;
  };
  expectThen(ProServersCollect, {kAnything}, handOut);
  expectThen(ProServerContextsCollect, {p1, kAnything}, handOut);

  expectArray(ProServerWorkspacesCollect, {p1},
              texts.empty() ? std::vector<ProServerworkspacedata>{} : std::vector<ProServerworkspacedata>{p2, p3});
  creo().on(ProServerworkspacedataProarrayFree, [](ProServerworkspacedata* array) { return freeArray(array); });
  creo().on(ProServerworkspacedataNameGet, [](ProServerworkspacedata workspace, const char16_t** name) {
    *name = Value(workspace) == p2 ? u"mine" : u"ours";
  });
  creo().on(ProServerworkspacedataContextGet, [](ProServerworkspacedata workspace, const char16_t** context) {
    if (Value(workspace) == p2) return kRefused;
    *context = u"Gears";
    return PRO_TK_NO_ERROR;
  });
}

const Texts kTexts{u"Büro", u"", u"plant"};

TEST_F(Windchill, OnlyTheServerListClearsTheCallersVariableWhenItIsEmpty) {
  offerLists({});
  EXPECT_EQ(servers(), Value(nullptr));
  EXPECT_EQ(contexts(), kLeftAlone);
  EXPECT_EQ(workspaces(), (Arguments{kLeftAlone, kLeftAlone}));
}

TEST_F(Windchill, WorkspaceListsStayParallelWhenATextIsMissing) {
  offerLists(kTexts);
  EXPECT_EQ(workspaces(), (Arguments{Texts{u"mine", u"ours"}, Texts{u"", u"Gears"}}));
}

#if defined(_WIN32)
TEST_F(Windchill, AListThatCannotBeAccessedIsHandedOverUnfilled) {
  offerLists(kTexts);
  void* const original =
      redirectImport("SafeArrayAccessData", reinterpret_cast<void*>(+[] { return platform::E_FAIL; }));
  EXPECT_EQ(servers(), Value(Texts(3, u"null")));
  EXPECT_EQ(workspaces(), (Arguments{Texts(2, u"null"), Texts(2, u"null")}));
  redirectImport("SafeArrayAccessData", original);
}
#endif

void offerText(const OperationName& operation, std::vector<Expected> inputs) {
  inputs.push_back(kAnything);
  expectThen(operation, std::move(inputs),
             [](const Arguments& arguments) { *arguments.back().as<char16_t**>() = newText(u"abc"); });
}

/// Both buffers in the order of the arguments, after the status.
std::string modelName(int32_t length, const char16_t* first, const char16_t* second) {
  expectThen(ProServerAliasedURLToModelName, {p1, kAnything, kAnything}, [=](const Arguments& arguments) {
    *arguments[1].as<char16_t**>() = newText(first);
    *arguments[2].as<char16_t**>() = newText(second);
  });
  std::string earlier;
  const std::string later = filled(length, [&](char16_t* laterBuffer, int32_t) {
    earlier = answered(length, [&](char16_t* buffer, int32_t) {
      return ProWindchillUtils_ServerAliasedURLToModelName(p1, buffer, laterBuffer, length);
    });
  });
  return earlier + ' ' + later;
}

TEST_F(Windchill, ATextThatIsCutIsReported) {
  offerText(ProServerActiveGet, {});
  EXPECT_EQ(answered(5, ProWindchillUtils_ServerActiveGet), "0 abc0#");
  EXPECT_EQ(answered(3, ProWindchillUtils_ServerActiveGet), "0 abc");
  EXPECT_EQ(answered(2, ProWindchillUtils_ServerActiveGet), "-65 ab");
  EXPECT_EQ(answered(0, ProWindchillUtils_ServerActiveGet), "-65 #");
  EXPECT_EQ(answered(-1, ProWindchillUtils_ServerActiveGet), "-65 #");
  EXPECT_EQ(modelName(2, u"long", u"b"), "-65 b0 lo");
  EXPECT_EQ(modelName(2, u"a", u"long"), "-65 lo a0");
}

TEST_F(Windchill, ListsAndFilesSurviveFaults) {
  const auto arrange = [] {
    offerLists(kTexts);
    expect(ProServerworkspacedataNameGet, {kAnything, kAnything});
    expect(ProServerworkspacedataContextGet, {kAnything, kAnything});
    expect(ProFileCopyToWS, {p1, p2, p3});
    expect(ProCurrentWorkspaceImport, {2, arrayOf<void*>({p1})});
  };
  checkFaults(arrange, {
                           {CALL(servers()), kTexts, nullptr, {ignores(ProArraySizeGet, 2)}},
                           {CALL(contexts()), kTexts, kLeftAlone, {ignores(ProArraySizeGet, 2)}},
                           {CALL(workspaces()),
                            Arguments{Texts(2), Texts(2)},
                            Arguments{kLeftAlone, kLeftAlone},
                            {ignores(ProServerworkspacedataNameGet), ignores(ProServerworkspacedataContextGet)}},
                           {CALL(ProWindchillUtils_FileCopyToWS(p1, p2, p3)), 0, kRefused},
                           {CALL(ProWindchillUtils_CurrentWorkspaceFileImport(2, p1)), 0, kRefused},
                           {CALL(modelName(2, u"a", u"b")), "0 b0 a0"s, "-77 ## ##"s},
                       });
}

TEST_F(Windchill, EachTextComesFromItsOwnOperation) {
  const auto check = [&](const OperationName& operation, const std::vector<Expected>& inputs, const Invocation& call) {
    checkFaults([&] { offerText(operation, inputs); }, {{call, "0 abc0"s, "-77 ####"s}});
  };
  check(ProServerActiveGet, {}, CALL(answered(4, ProWindchillUtils_ServerActiveGet)));
  check(ProServerContextGet, {p1}, CALL(answered(4, ProWindchillUtils_ServerActiveContextGet, p1)));
  check(ProServerAliasGet, {p1, p2}, CALL(answered(4, ProWindchillUtils_ServerAliasGet, p1, p2)));
  check(ProServerLocationGet, {p1}, CALL(answered(4, ProWindchillUtils_ServerLocationGet, p1)));
  check(ProServerWorkspaceGet, {p1}, CALL(answered(4, ProWindchillUtils_ServerWorkspaceGet, p1)));
  check(ProServerAliasedURLToURL, {p1}, CALL(answered(4, ProWindchillUtils_ServerAliasedURLToURL, p1)));
  check(ProServerModelNameToAliasedURL, {p1, p2}, CALL(answered(4, ProWindchillUtils_ModelNameToAliasedURL, p1, p2)));
}

}  // namespace
}  // namespace hostlib::test
