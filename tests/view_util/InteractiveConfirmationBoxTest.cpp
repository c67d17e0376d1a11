// Confirmation boxes over a whole profile stack logged in to the protocol peer: Yes waits for the
// pre-confirmation and for the permission of the box's own copy of the watcher, confirming sends
// the stored request once as the user's with the view context as its source, and Cancel or a box
// without a request sends nothing.
#include <gtest/gtest.h>

#include <QPointer>

#include "ViewContextFixture.h"
#include "network/RequestWatcher.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

namespace interactive_confirmation_box_test {

using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;
using view_util_test::SwitchPermissionWatcher;
using view_util_test::ViewContextStack;

// Keeps the watchers of the requests it sent.
class FollowingBox : public InteractiveConfirmationBox {
 public:
  FollowingBox(const PermissionWatcher* watcher, ViewContext* viewContext, QList<QPointer<RequestWatcher>>* sent)
      : InteractiveConfirmationBox(QStringLiteral("Delete the message"),
                                   QStringLiteral("The message is deleted for everyone."), watcher, viewContext),
        m_sent(sent) {}

 protected:
  void onRequestSent(RequestWatcher* watcher) override { m_sent->append(watcher); }

 private:
  QList<QPointer<RequestWatcher>>* m_sent;
};

class InteractiveConfirmationBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  // Made and popped up as an action does it.
  QPointer<FollowingBox> popupBox(const PermissionWatcher* watcher) {
    auto* box = new FollowingBox(watcher, stack->viewContext, &sent);
    stack->viewContext->popup(box);
    nextTurns();
    return box;
  }

  int deleteRequestsAtPeer() const { return peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest); }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  QList<QPointer<RequestWatcher>> sent;
};

TEST_F(InteractiveConfirmationBoxTest, WithoutAWatcherYesWaitsOnlyForThePreConfirmation) {
  QPointer<FollowingBox> plain = popupBox(nullptr);
  EXPECT_EQ(plain->permissionWatcher(), nullptr);
  EXPECT_TRUE(plain->yesAction()->isEnabled());
  clickCell(cellOf(plain, plain->cancelAction()));
  nextTurns();
  ASSERT_TRUE(plain.isNull());

  auto* box = new FollowingBox(nullptr, stack->viewContext, &sent);
  box->setPreConfirmationEnabled(true);
  stack->viewContext->popup(box);
  nextTurns();
  EXPECT_FALSE(box->yesAction()->isEnabled());
  MCheckBox* check = box->body()->preConfirmationCheckBox();
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(box->yesAction()->isEnabled());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(box->yesAction()->isEnabled());
  delete box;
}

TEST_F(InteractiveConfirmationBoxTest, YesFollowsThePermissionOfTheBoxsOwnCopyOfTheWatcher) {
  auto isOn = std::make_shared<bool>(true);
  QObject owner;
  auto* given = new SwitchPermissionWatcher(isOn, kAlice, stack->engine(), &owner);
  QPointer<FollowingBox> box = popupBox(given);
  QPointer<PermissionWatcher> copy = box->permissionWatcher();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, given);
  EXPECT_EQ(copy->parent(), box);
  EXPECT_EQ(given->parent(), &owner);
  EXPECT_TRUE(box->yesAction()->isEnabled());

  // Lost while the box is open: Yes is disabled at once, and a click does nothing.
  *isOn = false;
  copy->refresh();
  EXPECT_FALSE(box->yesAction()->isEnabled());
  box->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), 777001));
  clickCell(cellOf(box, box->yesAction()));
  nextTurns();
  ASSERT_FALSE(box.isNull());
  EXPECT_TRUE(sent.isEmpty());

  *isOn = true;
  copy->refresh();
  EXPECT_TRUE(box->yesAction()->isEnabled());
  // Granted is not enough while the pre-confirmation waits.
  box->setPreConfirmationEnabled(true);
  EXPECT_FALSE(box->yesAction()->isEnabled());
  QTest::mouseClick(box->body()->preConfirmationCheckBox(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(box->yesAction()->isEnabled());

  // The given watcher was not touched by any of it; the copy goes with the box.
  EXPECT_TRUE(given->permission().isGranted());
  clickCell(cellOf(box, box->cancelAction()));
  nextTurns();
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(copy.isNull());
  EXPECT_EQ(given->parent(), &owner);
}

TEST_F(InteractiveConfirmationBoxTest, ConfirmingSendsTheStoredRequestOnceWithTheViewContextAsSource) {
  QPointer<FollowingBox> box = popupBox(nullptr);
  box->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), 777002));
  // Replaced while shown: the latest one goes.
  const DeleteTextMessageRequest request(Request::nextRequestId(), 777003);
  box->setRequest(request);
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_EQ(sent.size(), 1);
  ASSERT_TRUE(sent[0]);
  EXPECT_EQ(sent[0]->source(), stack->viewContext.data());
  EXPECT_EQ(sent[0]->request().requestId(), request.requestId());
  ASSERT_TRUE(waitUntil([&] { return deleteRequestsAtPeer() == 1; }));
  const auto received = peer->lastReceivedAs<DeleteTextMessageRequest>(NetworkMessageType::DeleteTextMessageRequest);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->textMessageId(), 777003);
  nextTurns();
  EXPECT_TRUE(box.isNull());
}

TEST_F(InteractiveConfirmationBoxTest, CancelAndABoxWithoutRequestSendNothing) {
  QList<RequestWatcher*> created;
  QObject::connect(stack->network(), &Network::requestWatcherCreated, stack->network(),
                   [&](RequestWatcher* watcher) { created.append(watcher); });

  QPointer<FollowingBox> cancelled = popupBox(nullptr);
  cancelled->setRequest(DeleteTextMessageRequest(Request::nextRequestId(), 777004));
  clickCell(cellOf(cancelled, cancelled->cancelAction()));
  nextTurns();
  EXPECT_TRUE(cancelled.isNull());

  QPointer<FollowingBox> empty = popupBox(nullptr);
  clickCell(cellOf(empty, empty->yesAction()));
  nextTurns();
  EXPECT_TRUE(empty.isNull());

  EXPECT_TRUE(sent.isEmpty());
  EXPECT_TRUE(created.isEmpty());
  EXPECT_EQ(deleteRequestsAtPeer(), 0);
}

}  // namespace interactive_confirmation_box_test
