// A delete action as the views build theirs, against the protocol peer: the action and its
// confirmation box follow the permission the server changes for everyone (the basic rights of
// private rooms), and confirming sends the delete request to the server once, after which the
// message is gone and so is the action.
#include <gtest/gtest.h>

#include <QPointer>

#include "ViewContextFixture.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/DeleteTextMessagePermissionWatcher.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "support/Screenshot.h"
#include "view_util/InteractiveAction.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "widgets/maction/MAction.h"

namespace delete_action_with_peer_permission_test {

using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

class DeleteTextMessageAction : public InteractiveAction {
 public:
  // The watcher is built from the user's id and the engine, so the action may only be made once
  // the login is done. SetUp guarantees that.
  DeleteTextMessageAction(qint64 textMessageId, ViewContext* viewContext, QObject* parent)
      : InteractiveAction(QStringLiteral("Delete"), viewContext, parent), m_textMessageId(textMessageId) {
    setDestructive(true);
    setPermissionWatcher(new DeleteTextMessagePermissionWatcher(
        textMessageId, viewContext->model()->myUserId(), viewContext->model()->engine(), this));
  }

  void onTriggered() override {
    // The box gets the action's own watcher and not one of its own, so one change of the
    // permission reaches the menu entry and an open box alike.
    auto* box = new InteractiveConfirmationBox(QStringLiteral("Delete the message"),
                                               QStringLiteral("The message is deleted for everyone in the room."),
                                               permissionWatcher(), viewContext());
    box->setDestructive(true);
    // The request and its id are fixed when the box is built. The action itself sends nothing;
    // that is left to the box's Yes.
    box->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), m_textMessageId));
    viewContext()->popup(box);
    lastBox = box;
  }

  // Becomes null by itself when the box is deleted, which lets the test see that the box has gone
  // without touching freed memory.
  QPointer<InteractiveConfirmationBox> lastBox;

 private:
  qint64 m_textMessageId;
};

class DeleteActionWithPeerPermissionTest : public ::testing::Test {
 protected:
  // Accounts, room and message are in place before the peer starts, so the client receives them
  // with its first sync. The message is written by alice, who is also the one logging in, so the
  // right to delete one's own messages decides. If an ASSERT fails here, the test body is skipped
  // but TearDown still runs.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    myMessage = store.addTextMessages(kSideRoom, kAlice, 1, 1'600'000'000'000LL).first();
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  // The client goes before the server, so it does not see its connection break while it is still
  // alive.
  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  // The server lets owners of messages in private rooms delete them, or no longer.
  void allowDeletingOwnMessages(bool allowed) {
    // Starts from everything granted and changes a single right, so nothing else can be the reason
    // for what the action does.
    RoomPermissions permissions = RoomPermissions::allGranted();
    permissions.setState(RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInMainThread,
                         allowed ? PermissionState::Granted : PermissionState::Denied);
    peer->setBasicPrivateRoomPermissions(permissions);
  }

  // Both are needed: a denied action is hidden as well as disabled.
  static bool isOffered(const QAction& action) { return action.isEnabled() && action.isVisible(); }

  // Declared first, so it exists before the peer and the client and is destroyed after them: the
  // client trusts the peer's certificate for the whole connection.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  qint64 myMessage = 0;
};

TEST_F(DeleteActionWithPeerPermissionTest, TheActionAndItsBoxFollowTheServersPermissionAndYesSendsOnce) {
  // A local without a parent, so it is destroyed with its watcher at the end of the test body,
  // while the engine that the watcher was given still exists.
  DeleteTextMessageAction action(myMessage, stack->viewContext, nullptr);
  nextTurns();
  ASSERT_TRUE(waitUntil([&] { return isOffered(action); }));

  allowDeletingOwnMessages(false);
  // The change has to travel from the server to the client, so the test waits for the effect
  // before it checks the rest.
  ASSERT_TRUE(waitUntil([&] { return !action.isVisible(); }));
  EXPECT_FALSE(action.isEnabled());
  allowDeletingOwnMessages(true);
  ASSERT_TRUE(waitUntil([&] { return isOffered(action); }));

  action.trigger();
  QPointer<InteractiveConfirmationBox> box = action.lastBox;
  ASSERT_TRUE(box);
  nextTurns();
  EXPECT_TRUE(stack->mainWidget()->isAncestorOf(box));
  MAction* yes = box->yesAction();
  EXPECT_TRUE(yes->isEnabled());
  EXPECT_TRUE(yes->isDestructive());
  writeScreenshot(stack->mainWindow(), QStringLiteral("delete-confirmation"));

  // Taken away while the box is open: Yes goes dim and a click sends nothing.
  allowDeletingOwnMessages(false);
  ASSERT_TRUE(waitUntil([&] { return !yes->isEnabled(); }));
  writeScreenshot(stack->mainWindow(), QStringLiteral("delete-confirmation-denied"));
  clickCell(cellOf(box, yes));
  nextTurns();
  // Losing the permission dims Yes but leaves the box open, which the second half of the test
  // needs.
  ASSERT_TRUE(box);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest), 0);

  allowDeletingOwnMessages(true);
  ASSERT_TRUE(waitUntil([&] { return yes->isEnabled(); }));
  clickCell(cellOf(box, yes));
  // Waits for the server's count, not for the click, since the request arrives later.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest) == 1; }));
  const auto received = peer->lastReceivedAs<DeleteTextMessageRequest>(NetworkMessageType::DeleteTextMessageRequest);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->textMessageId(), myMessage);

  // The server's deleted event takes the message and the action with it; nothing went twice.
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  ASSERT_TRUE(waitUntil([&] { return messages->findTextMessageByTextMessageId(myMessage).isNull(); }));
  // Gives the box and the action their turns to react to the event before they are checked.
  nextTurns();
  EXPECT_TRUE(box.isNull());
  EXPECT_FALSE(isOffered(action));
  EXPECT_FALSE(peer->store().hasTextMessage(myMessage));
  // Counted again after the deletion has come back, so a late second request would show.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest), 1);
}

}  // namespace delete_action_with_peer_permission_test
