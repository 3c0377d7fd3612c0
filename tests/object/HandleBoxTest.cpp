/*
 * Checks the exports that hand toolkit objects to the caller in boxes, which the caller later
 * gives back through the matching delete function. The tests follow a box through its life, from
 * creation through method calls to deletion, and look at the arguments the toolkit receives on the
 * way. They also separate three outcomes that are easily confused: a null pointer, an empty box
 * and a raised exception. The last test repeats the calls with faults and expects an exception
 * from each.
 */
#include "source/object/PfcModel.h"
#include "source/object/PfcUICommand.h"
#include "tests/support/Boxes.h"

namespace hostlib::test {
namespace {

using Objects = LibraryTest;

// Too long to fit inside a string object, so that a temporary which is not released shows as a leak.
constexpr const char16_t* kFile = u"C:\\work\\Getriebe\\Gehäuse.x_t";
// The same path in the narrow form in which the toolkit is expected to receive it.
const std::string kNarrowFile = "C:\\work\\Getriebe\\Gehäuse.x_t";

// Turns a braced list into a Value, because EXPECT_EQ cannot deduce a type from braces alone.
Value argumentsAre(const Arguments& arguments) { return arguments; }

// Gives the text of a toolkit exception, or "none" if the call returns normally. Exceptions of
// another type pass through and fail the test.
std::string exceptionOf(auto call) {
  try {
    call();
  } catch (const xthrowable& exception) {
    return exception.what();
  }
  return "none";
}

TEST_F(Objects, ABoxKeepsItsObjectAliveOnItsOwn) {
  Box<pfcSession>* const session = PfcSession_create();
  Box<wfcWSession>* const wsession = WfcWSession_create(session);
  PfcSession_EraseUndisplayedModels(session);
  // The first box goes while the second is still in use. The load below works only if the second
  // box holds a reference of its own.
  PfcSession_delete(session);

  WfcWSession_RibbonDefinitionfileLoad(wsession, kFile);
  EXPECT_EQ(argumentsOf("RibbonDefinitionfileLoad"), argumentsAre({kNarrowFile}));
  // The session is fetched once. Making the second box from the first must not fetch it again.
  EXPECT_EQ(takeCalls(), "ProObjectSessionGet EraseUndisplayedModels RibbonDefinitionfileLoad");
  WfcWSession_delete(wsession);
}

TEST_F(Objects, MethodsReceiveTheirArgumentsInOrder) {
  const xrchandle<pfcModelDescriptor> descriptor = newDescriptorObject();
  EXPECT_EQ(unbox(PfcSession_RetrieveModel(plainSessionBox(), TestBox(descriptor)), PfcModel_delete), kFullBox);
  EXPECT_EQ(argumentsOf("RetrieveModel"), argumentsAre({descriptor.get()}));

  // The export takes the name before the file, but the toolkit gets the file first and the name
  // fourth.
  EXPECT_EQ(unbox(PfcSession_ImportModel(u"NEW", kFile, u".x_t"), PfcModel_delete), kFullBox);
  EXPECT_EQ(argumentsOf("ImportNewModel"), argumentsAre({kNarrowFile, 12, 1, "NEW"s, nullptr}));

  // An item that is not found gives an empty box and not null: id 8 is unknown here, while id 7 in
  // the last test gives a full one.
  EXPECT_EQ(unbox(PfcModel_getModelItemById(modelBox(), 3, 8), pfcModelItem_delete), kEmptyBox);
  EXPECT_EQ(argumentsOf("GetItemById"), argumentsAre({3, 8}));
  EXPECT_EQ(unbox(PfcModel_getModelItemByName(modelBox(), 3, "EDGE_7"), pfcModelItem_delete), kFullBox);
  EXPECT_EQ(argumentsOf("GetItemByName"), argumentsAre({3, "EDGE_7"s}));

  Box<pfcUICommand>* const command = WfcWSession_UICreateCommand(sessionBox(), u"Go", nullptr);
  EXPECT_EQ(argumentsOf("UICreateCommand"), argumentsAre({"Go"s, nullptr}));
  PfcUICommand_Designate(command, u"file", u"label", u"help", u"description");
  EXPECT_EQ(argumentsOf("Designate"), argumentsAre({"file"s, "label"s, "help"s, "description"s}));
  PfcUICommand_SetIcon(command, u"icon");
  EXPECT_EQ(argumentsOf("SetIcon"), argumentsAre({"icon"s}));
  PfcUICommand_delete(command);
}

TEST_F(Objects, OnlyTheExactParasolidKindIsImported) {
  // Upper case, a missing dot, a trailing space, a full file name and an empty text are all
  // refused.
  for (const char16_t* kind : {u".X_T", u"x_t", u".x_t ", u"part.x_t", u""}) {
    EXPECT_EQ(PfcSession_ImportModel(u"NEW", kFile, kind), nullptr);
    // The session is fetched before the kind is tested, so that one call remains; no import may
    // follow it.
    EXPECT_EQ(takeCalls(), "ProObjectSessionGet");
  }
}

TEST_F(Objects, TheModelTypeDecidesOnSolidsAndTheActivePart) {
  // An assembly counts as a solid, a drawing does not. The refusal is a null pointer, not an empty
  // box.
  EXPECT_EQ(unbox(pfcModel_castwfcWSolid(modelBox(kAssemblyModelType))), kFullBox);
  EXPECT_EQ(pfcModel_castwfcWSolid(modelBox(kDrawingModelType)), nullptr);

  // There is no active part while no model is open, nor when the open model is an assembly.
  EXPECT_EQ(WfcWSession_GetActivePart(sessionBox()), nullptr);
  creo().session.open(u"A", kAssemblyModelType);
  EXPECT_EQ(WfcWSession_GetActivePart(sessionBox()), nullptr);
}

TEST_F(Objects, CastsTestTheClass) {
  // An empty box is cast to another empty box without an exception. An object of the wrong class
  // raises instead, and the text names the class that was wanted.
  EXPECT_EQ(unbox(WfcWSession_create(TestBox<pfcSession>()), WfcWSession_delete), kEmptyBox);
  EXPECT_EQ(exceptionOf([] { WfcWSession_create(plainSessionBox()); }), "wfcSession::WSession");
  EXPECT_EQ(exceptionOf([] { pfcModel_castwfcWSolid(TestBox(newPlainModelObject())); }), "wfcSolid::WSolid");
}

TEST_F(Objects, NullRaisesWhereAMethodIsNeededAndIsIgnoredByTheDeletes) {
  // Both a null pointer and a box without an object must raise where a method is to be called.
  EXPECT_THROW(PfcModel_display(nullptr), xthrowable);
  EXPECT_THROW(PfcModel_getModelItemById(TestBox<pfcModel>(), 3, 7), xthrowable);
  PfcSession_delete(nullptr);
  WfcWSession_delete(nullptr);
  PfcModel_delete(nullptr);
  pfcModelItem_delete(nullptr);
  PfcUICommand_delete(nullptr);
}

void designateNewCommand() {
  // The command is made directly on the session object, so the two exports below are tested
  // without the one that creates commands.
  const TestBox command(newSessionObject()->UICreateCommand("Go", nullptr));
  PfcUICommand_Designate(command, kFile, kFile, kFile, kFile);
  PfcUICommand_SetIcon(command, kFile);
}

TEST_F(Objects, SurviveFaults) {
  const Value raised = kToolkitException;
  // The part opened beforehand is what GetActivePart needs for its full box. In the row for
  // getModelItemByName the long path matches no item, so an empty box is the normal outcome there.
  checkFaults(
      [] { creo().session.open(u"P", kPartModelType); },
      {
          {CALL(unbox(PfcSession_create())), kFullBox, raised},
          {CALL(unbox(WfcWSession_create(TestBox<pfcSession>(newSessionObject())))), kFullBox, raised},
          {CALL(unbox(PfcSession_RetrieveModel(plainSessionBox(), TestBox(newDescriptorObject())))), kFullBox, raised},
          {CALL(unbox(PfcSession_ImportModel(kFile, kFile, u".x_t"))), kFullBox, raised},
          {CALL(unbox(PfcModel_getModelItemById(modelBox(), 3, 7))), kFullBox, raised},
          {CALL(unbox(PfcModel_getModelItemByName(modelBox(), 3, kNarrowFile.c_str()))), kEmptyBox, raised},
          {CALL(unbox(pfcModel_castwfcWSolid(modelBox()))), kFullBox, raised},
          {CALL(unbox(WfcWSession_GetActivePart(sessionBox()))), kFullBox, raised},
          {CALL(unbox(WfcWSession_CreateSection2D(sessionBox()))), kFullBox, raised},
          {CALL(unbox(WfcWSession_UICreateCommand(sessionBox(), kFile, nullptr))), kFullBox, raised},
          {CALL(PfcModel_display(modelBox()), argumentsOf("Display")), argumentsAre({}), raised},
          {CALL(WfcWSession_RibbonDefinitionfileLoad(sessionBox(), kFile)), {}, raised},
          {CALL(designateNewCommand()), {}, raised},
      });
}

}  // namespace
}  // namespace hostlib::test
