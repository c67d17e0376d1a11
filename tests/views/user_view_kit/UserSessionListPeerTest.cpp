// The list of my user's sessions over a whole profile stack logged in to the protocol peer: it
// shows the sessions the server reports with client type, address and start, follows the
// server's session events, and its delete button sends the request while the row stays until
// the server's event has changed the model's list.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "model/Model.h"
#include "model_types/ClientType.h"
#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NetworkMessageType.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/user_view_kit/UserSessionInfosView.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace user_session_list_test {

using view_util_test::ViewContextStack;

class UserSessionListPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    // The server's session list reaches the model on its own schedule. Waiting for the one session
    // of this login means the view is built over a filled list, so the tests can expect one row
    // from the start.
    ASSERT_TRUE(waitUntil([&] { return stack->model()->userSessionInfoList().userSessionInfos().size() == 1; }));
    // Owned by the main widget, so it is deleted with the stack and needs no reset of its own.
    view = new UserSessionInfosView(stack->viewContext, stack->mainWidget());
    view->setGeometry(0, 0, 360, 320);
    view->show();
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // Looks at direct children only and returns them in child order, which the test of the row order
  // relies on. The list is collected anew on each call, because rows come and go with the model.
  QList<UserSessionInfoWidget*> rows() const {
    return view->findChildren<UserSessionInfoWidget*>(Qt::FindDirectChildrenOnly);
  }
  // The peer knows the session id itself while a row carries only its hash, so the id is hashed
  // before comparing. Gives null when the session has no row.
  UserSessionInfoWidget* rowOf(const PeerSession& session) const {
    for (UserSessionInfoWidget* row : rows()) {
      if (row->userSessionInfo().userSessionIdHash() == NetworkMessage::userSessionIdHash(session.userSessionId))
        return row;
    }
    return nullptr;
  }
  // Rows follow the server's events through the event loop, so their number must be waited for.
  // The result is false if the count is not reached, and callers assert on it before they use a
  // row.
  bool waitForRowCount(qsizetype count) { return waitUntil([&] { return rows().size() == count; }); }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  UserSessionInfosView* view = nullptr;
};

TEST_F(UserSessionListPeerTest, ListsOwnSessionsWithClientTypeAddressAndStart) {
  ASSERT_EQ(rows().size(), 1);
  // A copy of the peer's record of this login; the expected start time is computed from it below.
  const PeerSession own = *peer->sessionOfUser(kAlice);
  UserSessionInfoWidget* ownRow = rowOf(own);
  ASSERT_NE(ownRow, nullptr);
  EXPECT_EQ(ownRow->clientTypeLabel()->text(), QStringLiteral("Client Type: LinuxDesktop"));
  EXPECT_EQ(ownRow->addressLabel()->text(), QStringLiteral("IPv4: 127.0.0.1"));
  // The label shows the server's creation time converted to local time, so the expected text is
  // built from the same value with the same format.
  EXPECT_EQ(ownRow->startLabel()->text(),
            QStringLiteral("Active since: ") +
                QDateTime::fromMSecsSinceEpoch(own.createdUtcMillis).toString(QStringLiteral("d MMM yy HH:mm:ss")));
  EXPECT_EQ(ownRow->deleteButton()->toolTip(), QStringLiteral("Delete session"));

  // A phone and a client of a kind this build does not know, neither connected here.
  const PeerSession phone = peer->startDeviceSession(kAlice, ClientType::Android);
  // Capturing starts before the session with the unknown client type is announced, as the message
  // is logged while that type is being converted.
  LogCapture log;
  const PeerSession strange = peer->startDeviceSession(kAlice, 9);
  ASSERT_TRUE(waitForRowCount(3));
  ASSERT_NE(rowOf(phone), nullptr);
  EXPECT_EQ(rowOf(phone)->clientTypeLabel()->text(), QStringLiteral("Client Type: Android"));
  // The session exists on the server, but no device is connected for it, so words stand in place
  // of an address.
  EXPECT_EQ(rowOf(phone)->addressLabel()->text(), QStringLiteral("IPv4: no connection"));
  ASSERT_NE(rowOf(strange), nullptr);
  // The value 9 matches no known client type. It is logged as critical and shown as Unknown, and
  // the session still gets its row.
  EXPECT_EQ(rowOf(strange)->clientTypeLabel()->text(), QStringLiteral("Client Type: Unknown"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue:"));
  // The rows keep the server's order.
  EXPECT_EQ(rows().at(0), rowOf(own));
  EXPECT_EQ(rows().at(2), rowOf(strange));
  view_util_test::nextTurns();
  EXPECT_TRUE(rowOf(phone)->isVisible());
  writeScreenshot(view, QStringLiteral("session-list"));
}

TEST_F(UserSessionListPeerTest, EndingASessionSendsTheRequestAndTheRowGoesWithTheServersEvent) {
  const PeerSession phone = peer->startDeviceSession(kAlice, ClientType::iOS);
  ASSERT_TRUE(waitForRowCount(2));
  // The server holds the answer back: the row stays while only the request is out.
  peer->setFault(PeerFault::Silent, NetworkMessageType::DeleteUserSessionRequest);
  UserSessionInfoWidget* row = rowOf(phone);
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row->deleteButton(), Qt::LeftButton);
  // The request counts as received even though it is left unanswered, which gives the test a point
  // at which it is surely out.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::DeleteUserSessionRequest) == 1; }));
  const auto request =
      peer->lastReceivedAs<DeleteUserSessionRequest>(NetworkMessageType::DeleteUserSessionRequest);
  ASSERT_TRUE(request);
  // The session to end is named by its hash, the same value the row holds.
  EXPECT_EQ(request->userSessionIdHash(), NetworkMessage::userSessionIdHash(phone.userSessionId));
  // The click alone does not remove the row: there are still two, the own session and the phone.
  EXPECT_EQ(rows().size(), 2);

  // The session ends on the server: its event takes the row away.
  peer->clearFault();
  // The session is ended directly at the peer, without a new request from the client, so the row
  // can only vanish because of the server's event.
  ASSERT_TRUE(peer->endSession(NetworkMessage::userSessionIdHash(phone.userSessionId)));
  ASSERT_TRUE(waitForRowCount(1));
  EXPECT_EQ(rowOf(phone), nullptr);

  // Asked and answered in one go.
  const PeerSession laptop = peer->startDeviceSession(kAlice, ClientType::MacOS);
  // The row must exist before the next step, which uses the result of rowOf without a null check.
  ASSERT_TRUE(waitForRowCount(2));
  QTest::mouseClick(rowOf(laptop)->deleteButton(), Qt::LeftButton);
  ASSERT_TRUE(waitForRowCount(1));
  // The session is gone at the peer as well, and the login of this test is the one left.
  EXPECT_EQ(peer->sessions().size(), 1);
}

TEST_F(UserSessionListPeerTest, RowShowsTheStartOfTheEpochInLocalTimeAndHasNoClickFeedback) {
  // A row built by hand, outside the view, from a hash of 16 bytes, the start time 0, an address
  // and a client type; 6 is shown as Web.
  UserSessionInfoWidget row(stack->viewContext, UserSessionInfo(QByteArray(16, 'h'), 0, 0x0A000105u, 6));
  EXPECT_EQ(row.clientTypeLabel()->text(), QStringLiteral("Client Type: Web"));
  // The highest byte of the address comes first: 0x0A000105 splits into 0A, 00, 01 and 05, which
  // reads 10.0.1.5.
  EXPECT_EQ(row.addressLabel()->text(), QStringLiteral("IPv4: 10.0.1.5"));
  // Zero is shown as an ordinary start time and not as a missing one. The text depends on the time
  // zone of the machine, so it is computed here instead of being written out.
  EXPECT_EQ(row.startLabel()->text(),
            QStringLiteral("Active since: ") +
                QDateTime::fromMSecsSinceEpoch(0).toLocalTime().toString(QStringLiteral("d MMM yy HH:mm:ss")));
  EXPECT_FALSE(row.testAnyFlag(ClickableWidgetBase::HighlightOnPressFlag));
  EXPECT_FALSE(row.testAnyFlag(ClickableWidgetBase::EnableCursorChangeFlag));
}

TEST_F(UserSessionListPeerTest, LosingTheConnectionEmptiesTheList) {
  ASSERT_EQ(rows().size(), 1);
  // The own row was there before and must go too: after a logout the list does not keep the last
  // known sessions.
  stack->network()->logout();
  ASSERT_TRUE(waitForRowCount(0));
}

}  // namespace user_session_list_test
