/*
 * Builds a server and a client for each test, then lets the test look at the history pane from
 * inside. The steps have an order: SetUp makes the peer with its accounts and rooms, seed() fills
 * the peer's store, startAndLogin() starts the peer and syncs a client to it, and openPane() shows
 * the history. The reading helpers go through the pane opened last, so they need openPane() first.
 */
#pragma once
// A profile of alice logged in to the protocol peer, with a group room shared with bob and a
// private room, whose messages a test seeds before the login; helpers to read a history pane's
// items and widgets.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <memory>

#include "tests/support/ManualAnimationDriver.h"
#include "tests/view_util/ViewContextFixture.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "views/text_message_pane/TextMessagePane.h"
#include "views/text_message_pane/impl/SelectionEngine.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"

namespace history_pane_test {

using text_message_pane_impl::DateBarStackViewItem;
using text_message_pane_impl::TextMessageStackView;
using text_message_pane_impl::TextMessageWidgetStackViewItem;

// 09:00 local time on a day in March, plus whole days.
inline qint64 localMorning(int dayOffset, int minutes = 0) {
  // The offset counts calendar days, so the result stays at 09:00 local time across a clock
  // change. localMorning(1, 5) is 09:05 on 11 March.
  const QDateTime base(QDate(2026, 3, 10).addDays(dayOffset), QTime(9, 0), Qt::LocalTime);
  return base.addSecs(qint64(minutes) * 60).toMSecsSinceEpoch();
}

using test_support::ManualAnimationDriver;

class HistoryPaneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view_util_test::testProfile();
    // SetUp runs for each test but the configuration is global, so a static initialiser registers
    // the section once per process.
    static const bool registered = [] {
      ApplicationConfig::global()->registerCommonConfigSection(FontsAndUiScaleConfig());
      return true;
    }();
    Q_UNUSED(registered);
    animationDriver = std::make_unique<ManualAnimationDriver>();
    animationDriver->install();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QString(), false, {kAlice, kBob});
  }

  void TearDown() override {
    // The pane goes before the stack whose context and main widget it uses; the turns that follow
    // let deferred deletions run while the stack still exists. Without an open pane this deletes
    // null, which does nothing.
    delete pane.data();
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
    // Uninstalled last, once no pane or client is left that could still be animating.
    animationDriver->uninstall();
    animationDriver.reset();
  }

  // A plain message, already read by alice unless unread.
  void seed(qint64 id, qint64 author, qint64 createdUtcMillis, const QString& text, bool unread = false,
            qint64 roomId = kTeamRoom, qint64 parentId = 0, TextMessageType type = TextMessageType::Regular,
            TextMarkupType markup = TextMarkupType::TextPlain) {
    // Only alice's read mark is set, at the creation time; an unread message simply has no entry
    // for her. A nonzero parentId makes the message a comment on that message.
    TextMessageProperties properties;
    if (!unread) properties.mutableTextMessageReadTimestamps().insert(kAlice, createdUtcMillis);
    peer->store().putTextMessage(TextMessage(id, author, roomId, parentId, type, markup, text, properties,
                                             createdUtcMillis, createdUtcMillis));
  }

  void startAndLogin() {
    // A failed ASSERT leaves only this function: the calling test runs on, with stack still null
    // if the peer did not start.
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  // A parentId of -1 opens the room's main history, unlike seed(), where 0 means no parent; a
  // message's id opens its discussion.
  text_message_pane_impl::TextMessagePaneImpl* openPane(qint64 roomId = kTeamRoom, qint64 parentId = -1,
                                                         QSize size = QSize(480, 360)) {
    stack->mainWindow()->resize(size);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    auto* created = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        text_message_pane::TextMessagePane::createImpl(roomId, parentId, stack->viewContext, stack->mainWidget()));
    created->setGeometry(stack->mainWidget()->rect());
    created->show();
    view_util_test::nextTurns();
    created->scrollDown();
    // Only the latest pane is tracked, so a test that opens another deletes the first one itself.
    pane = created;
    return created;
  }

  TextMessageStackView* stackView() const { return pane->stackView(); }

  // "D" for a date bar, the id for a message.
  QStringList itemsText() const {
    // A message 7000 of 10 March under its date bar reads "D10", "7000". An item of another kind
    // still gets an entry, so positions match the stack view's indexes.
    QStringList result;
    for (int i = 0; i < stackView()->itemCount(); ++i) {
      if (auto* message = dynamic_cast<TextMessageWidgetStackViewItem*>(stackView()->itemAt(i)))
        result << QString::number(message->textMessageId());
      else if (auto* bar = dynamic_cast<DateBarStackViewItem*>(stackView()->itemAt(i)))
        result << QStringLiteral("D") + bar->date().toString(QStringLiteral("dd"));
      else
        result << QStringLiteral("?");
    }
    return result;
  }

  QList<text_message_widget_impl::TextMessageWidgetImpl*> messageWidgets() const {
    // The widget classes have no meta-object of their own: findChildren<T> cannot tell them apart.
    QList<text_message_widget_impl::TextMessageWidgetImpl*> result;
    // Direct children only, in child order, which need not be their order from top to bottom.
    for (QWidget* child : stackView()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (auto* widget = dynamic_cast<text_message_widget_impl::TextMessageWidgetImpl*>(child)) result << widget;
    }
    return result;
  }

  text_message_widget_impl::TextMessageWidgetImpl* messageWidget(qint64 id) const {
    for (auto* widget : messageWidgets()) {
      if (widget->textMessageId() == id) return widget;
    }
    // A message can be in the history without having a widget, so callers check for null.
    return nullptr;
  }

  bool waitFor(const std::function<bool()>& condition) { return waitUntil(condition, 10'000); }

  std::unique_ptr<ManualAnimationDriver> animationDriver;
  // Initialised with the fixture, before SetUp creates the peer, and still in place when TearDown
  // drops the client and the peer.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  // Becomes null when the pane is deleted by a test or along with its parent, which keeps TearDown
  // from deleting it twice.
  QPointer<text_message_pane_impl::TextMessagePaneImpl> pane;
};

}  // namespace history_pane_test
