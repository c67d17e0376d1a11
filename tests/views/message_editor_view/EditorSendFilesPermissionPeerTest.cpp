// Whether the editor offers pasted files for sending follows the room's permission as the server
// changes it, asked anew each time, against the protocol peer over TLS.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/message_editor_view/impl/TextMessageEditorViewConfigImpl.h"

namespace editor_send_files_permission_peer_test {

using text_message_editor_view_impl::TextMessageEditorViewConfigImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Runs a protocol peer as the server and logs alice in to it, with a private room she shares with
// bob.
class EditorSendFilesPermissionPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    // Accounts, permissions and the room are in place before the peer starts, so the first sync
    // already brings them.
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }
  // Pending events run first, then the client goes before the server it is connected to.
  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  void allowFiles(RoomPermissionKey key, bool allowed) {
    // Starts from everything granted each time, so a call also lifts the denial made by an earlier
    // one.
    RoomPermissions permissions = RoomPermissions::allGranted();
    permissions.setState(key, allowed ? PermissionState::Granted : PermissionState::Denied);
    peer->setBasicPrivateRoomPermissions(permissions);
  }

  // Declared first, so it exists before SetUp starts the peer and logs in, and is destroyed after
  // both.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(EditorSendFilesPermissionPeerTest, FollowsTheRoomsPermissionWithoutAnnouncingIt) {
  // The second argument tells the two apart: 0 is the main thread, 7 a discussion in the same
  // room.
  TextMessageEditorViewConfigImpl mainThread(kSideRoom, 0, stack->viewContext, nullptr);
  TextMessageEditorViewConfigImpl discussion(kSideRoom, 7, stack->viewContext, nullptr);
  QSignalSpy updated(&mainThread, &TextMessageEditorViewConfig::updated);
  ASSERT_TRUE(waitUntil([&] { return mainThread.isSendFilesAllowed(); }));
  EXPECT_TRUE(discussion.isSendFilesAllowed());

  allowFiles(RoomPermissionKey::CanSendFilesIntoRoomInMainThread, false);
  // The change travels from the server to the client, so the answer is polled until it turns.
  ASSERT_TRUE(waitUntil([&] { return !mainThread.isSendFilesAllowed(); }));
  EXPECT_TRUE(discussion.isSendFilesAllowed());
  allowFiles(RoomPermissionKey::CanSendFilesIntoRoomInDiscussion, false);
  ASSERT_TRUE(waitUntil([&] { return !discussion.isSendFilesAllowed(); }));
  // Granted again, because the second allowFiles call denied the discussion key alone.
  EXPECT_TRUE(mainThread.isSendFilesAllowed());
  // Both changes went by without a signal, so whoever needs the permission has to ask at the
  // moment of use.
  EXPECT_EQ(updated.count(), 0);

  // Not a member: no files.
  TextMessageEditorViewConfigImpl elsewhere(kSideRoom + 1000, 0, stack->viewContext, nullptr);
  EXPECT_FALSE(elsewhere.isSendFilesAllowed());
}

}  // namespace editor_send_files_permission_peer_test
