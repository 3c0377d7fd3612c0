#include <cxxabi.h>

#include "source/object/PfcUICommand.h"
#include "tests/support/Boxes.h"

namespace hostlib::test {
namespace {

using Listener = LibraryTest;

TEST_F(Listener, EachPickReachesTheCallbackWithItsOwnValue) {
  PfcUICommand_delete(WfcWSession_UICreateCommand(sessionBox(), u"One", UICommandListener_create(noted, 1)));
  PfcUICommand_delete(WfcWSession_UICreateCommand(sessionBox(), u"Two", UICommandListener_create(noted, 2)));
  PfcUICommand_delete(WfcWSession_UICreateCommand(sessionBox(), u"Mute", UICommandListener_create(nullptr, 3)));
  for (const int index : {1, 0, 2, 1}) creo().session.commands[index].pick();
  EXPECT_EQ(takeCallbacks(), callbacks({{2}, {1}, {2}}));

  EXPECT_EQ(heap::liveBlocks(), 3U);
  creo().session.commands.clear();
  EXPECT_EQ(heap::liveBlocks(), 0U);
}

TEST_F(Listener, OneThatWasNeverRegisteredIsDeletedWithoutCreo) {
  UICommandListener* const listener = UICommandListener_create(noted, 1);
  EXPECT_EQ(heap::sizeOf(listener), sizeof(UICommandListener));
  UICommandListener_delete(listener);
  UICommandListener_delete(nullptr);
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(Listener, ARefusedRegistrationEndsItButRunningOutOfMemoryDoesNot) {
  creo().failCall(1);
  EXPECT_THROW(WfcWSession_UICreateCommand(sessionBox(), u"Go", UICommandListener_create(noted, 1)), xthrowable);
  EXPECT_THROW(WfcWSession_UICreateCommand(nullptr, u"Go", UICommandListener_create(noted, 1)), xthrowable);
  EXPECT_EQ(heap::liveBlocks(), 0U);

  UICommandListener* const listener = UICommandListener_create(noted, 1);
  heap::failAllocation(1);
  EXPECT_THROW(WfcWSession_UICreateCommand(sessionBox(), u"Go", listener), std::bad_alloc);
  UICommandListener_delete(listener);
}

/// Walks the type information that the library itself emitted. Each listener class has one direct base.
bool derivesFrom(const std::type_info& type, std::string_view name) {
  const auto* const derived = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return std::string_view(type.name()).ends_with(name) ||
         (derived && derivesFrom(*derived->__base_info[0].__base_type, name));
}

TEST_F(Listener, IsAnApplicationCallbackFromRelease5On) {
  UICommandListener* const listener = UICommandListener_create(noted, 1);
  const pfcActionListener& base = *listener;
  EXPECT_TRUE(derivesFrom(typeid(base), "pfcActionListener"));
  EXPECT_EQ(derivesFrom(typeid(base), "pfcApplicationCallback"), CREO_RELEASE >= 5);
  UICommandListener_delete(listener);
}

}  // namespace
}  // namespace hostlib::test
