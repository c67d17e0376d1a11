#pragma once
// One company on the protocol peer for the message and room action tests: alice, bob (who wrote
// the messages), carol (moderator of the team room), dave (administrator) and erin (a plain
// member) in one group chat; bob's regular message heads a discussion with one reply of his. In
// the group chats everybody may do everything but edit or delete own messages in discussions.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include <memory>

#include "tests/view_util/ViewContextFixture.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationProperties.h"
#include "view_util/ShowRoomWidgetSpec.h"

namespace message_actions_test {

inline constexpr qint64 kDave = 504;
inline constexpr qint64 kErin = 505;

class ActionsPeerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    peer->addAccount(QStringLiteral("dave"), kPassword, kDave);
    peer->addAccount(QStringLiteral("erin"), kPassword, kErin);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.addUser(kDave, QStringLiteral("dave"), true);
    RoomPermissions groupChats = RoomPermissions::allGranted();
    groupChats.setState(RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInDiscussion, PermissionState::Denied);
    store.setBasicPublicRoomPermissions(groupChats);
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol, kDave, kErin});
    UserToRoomRelationProperties moderator;
    moderator.setModerator(true);
    store.putMembership(UserToRoomRelation(kCarol, kTeamRoom, moderator));
    headMessage = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan for the week")).textMessageId();
    replyMessage = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("First point"), headMessage).textMessageId();
    seedMore(store);
    ASSERT_TRUE(peer->start());
  }

  void TearDown() override {
    view_util_test::nextTurns();
    qDeleteAll(owner.children());
    stack.reset();
    peer.reset();
  }

  // Room for the tests' own messages before the peer starts.
  virtual void seedMore(PeerStore&) {}

  void loginAs(const QString& userName) {
    // Actions go before their view context.
    qDeleteAll(owner.children());
    stack.reset();
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), userName);
    ASSERT_TRUE(stack->loginAndSync());
  }

  // A message of the peer given another type, before the peer starts.
  static void retype(PeerStore& store, qint64 textMessageId, const TextMessageType& type) {
    const TextMessage m = store.textMessage(textMessageId);
    store.putTextMessage(TextMessage(m.textMessageId(), m.userId(), m.roomId(), m.parentTextMessageId(), type,
                                     m.textMarkupType(), m.text(), m.properties(), m.createdUtcMillis(),
                                     m.lastModifiedUtcMillis()));
  }

  static bool isOffered(const QAction* action) { return action->isEnabled() && action->isVisible(); }

  // From now on, the rooms the view context is asked to show go into the list, in order.
  void recordShownRooms(QList<qint64>* rooms) {
    QObject::connect(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested, &owner,
                     [rooms](const ShowRoomWidgetSpec& roomToShow) { rooms->append(roomToShow.m_roomId); });
  }

  // The parent of the actions a test makes.
  QObject owner;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  qint64 headMessage = 0;
  qint64 replyMessage = 0;
};

}  // namespace message_actions_test

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <QTest>

#include "view_util/InteractiveConfirmationBox.h"
#include "views/find_user_widget/impl/ActionBar.h"
#include "views/find_user_widget/impl/FindUserWidgetImpl.h"
#include "views/find_user_widget/impl/UserListItemWidget.h"
#include "views/find_user_widget/impl/UserListWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace message_actions_test {

// The confirmation boxes open anywhere in the application, oldest first.
inline QList<InteractiveConfirmationBox*> openBoxes() {
  QList<InteractiveConfirmationBox*> boxes;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* box = qobject_cast<InteractiveConfirmationBox*>(widget)) boxes.append(box);
  }
  return boxes;
}

// Whether some label of the widget shows exactly the text.
inline bool showsText(const QWidget* widget, const QString& text) {
  for (const MLabel* label : widget->findChildren<MLabel*>()) {
    if (label->text() == text) return true;
  }
  for (const QLabel* label : widget->findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

inline QString questionOf(const InteractiveConfirmationBox* box) { return box->body()->label()->text(); }

// The actions of one user's row in a window that holds a user search, as a user meets them: the
// phrase typed into the search field, the server's answer listed, the row's buttons holding the
// actions the window gave the search for that user. The actions go when the list is rebuilt.
inline QList<QAction*> foundUserRowActions(QWidget* window, const QString& phrase, qint64 userId) {
  auto* search = window->findChild<find_user_widget_impl::FindUserWidgetImpl*>();
  if (!search) return {};
  search->searchField()->clear();
  QTest::keyClicks(search->searchField(), phrase);
  find_user_widget_impl::UserListItemWidget* found = nullptr;
  const bool listed = waitUntil([&] {
    found = nullptr;
    for (find_user_widget_impl::UserListItemWidget* row : search->userListWidget()->rows()) {
      if (row->userId() == userId) found = row;
    }
    return found != nullptr;
  });
  if (!listed) return {};
  QList<QAction*> actions;
  for (const MButton* button : found->actionBar()->findChildren<MButton*>()) {
    actions.append(button->findChildren<QAction*>(Qt::FindDirectChildrenOnly));
  }
  return actions;
}

}  // namespace message_actions_test
