#pragma once
// One company on the protocol peer for the message widget's parts: alice (the logged-in user),
// bob, carol and dave; a group room "Team" of all four and a private chat of alice and bob. The
// tests seed their messages before the peer starts and make a host object per message.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"

namespace message_widget_test {

inline constexpr qint64 kDave = 504;
inline constexpr qint64 kChatRoom = 602;

// The host interface of one message, with a selection the test sets and reads.
class TestNeeds : public TextMessageWidgetNeeds {
 public:
  TestNeeds(qint64 textMessageId, ViewContext* viewContext, QObject* parent)
      : TextMessageWidgetNeeds(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {}

  qint64 textMessageId() const override { return m_textMessageId; }
  qint64 topTextMessageId() const override { return -1; }
  ViewContext* viewContext() const override { return m_viewContext; }
  bool hasSelection() const override { return !selected.isEmpty(); }
  QString selectedText() const override { return selected; }
  void getSelection(int* start, int* length, bool* allSelected) const override {
    if (start) *start = selectionStart;
    if (length) *length = selectionLength;
    if (allSelected) *allSelected = false;
  }
  void setSelection(int start, int length) override {
    selectionStart = start;
    selectionLength = length;
  }

  QString selected;
  int selectionStart = -2;
  int selectionLength = -2;

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class MessageWidgetPeerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    peer->addAccount(QStringLiteral("dave"), kPassword, kDave);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.addUser(kDave, QStringLiteral("dave"));
    store.setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol, kDave});
    store.addRoom(kChatRoom, QString(), false, {kAlice, kBob});
  }

  void TearDown() override {
    view_util_test::nextTurns();
    qDeleteAll(owner.children());
    stack.reset();
    peer.reset();
  }

  // The nickname shows as the user's display name.
  void nameUser(qint64 userId, const QString& nickname) {
    PeerStore& store = peer->store();
    User user = store.user(userId);
    UserProperties properties = user.properties();
    properties.setNickname(nickname);
    store.putUser(User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(), properties,
                       user.createdUtcMillis(), user.lastModifiedUtcMillis()));
  }

  // Read marks of the users at the given times, before the peer starts.
  void markRead(qint64 textMessageId, const QList<std::pair<qint64, qint64>>& readers) {
    PeerStore& store = peer->store();
    TextMessage message = store.textMessage(textMessageId);
    for (const auto& [userId, at] : readers)
      message.mutableProperties().mutableTextMessageReadTimestamps().insert(userId, at);
    store.putTextMessage(message);
  }

  void startAndLogin() {
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  TestNeeds* needsFor(qint64 textMessageId) { return new TestNeeds(textMessageId, stack->viewContext, &owner); }

  TextMessage localMessage(qint64 textMessageId) const {
    return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  }

  // A host window in the stack's palette for the widgets under test.
  QWidget* host() const { return stack->mainWidget(); }

  QObject owner;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

// A widget and its children painted over a colour of their own, so that what a part leaves
// unpainted shows, at the pixel ratio given.
inline QImage renderedOnBackground(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0x30, 0x90, 0xc0));
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The part painted exactly as its reference, and the reference painted something at all.
inline void expectPaintedAsReference(const QImage& painted, const QImage& expected) {
  EXPECT_TRUE(painted == expected);
  QImage background(expected.size(), expected.format());
  background.setDevicePixelRatio(expected.devicePixelRatio());
  background.fill(QColor(0x30, 0x90, 0xc0));
  EXPECT_NE(expected, background) << "nothing painted to compare";
}

}  // namespace message_widget_test
