// Two users in two tabs of the real main window, each logged in through the dialog against the
// protocol peer: a room chosen in the navigation pane opens with its history at the bottom; a
// message typed into the real editor and sent with Enter reaches the other tab; an edit, a deletion
// and a reply are seen in both.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QTextEdit>

#include "ShellTestSupport.h"
#include "app/login_fields/QueldaServerHostField.h"
#include "app/login_fields/QueldaServerPortField.h"
#include "app/login_fields/QueldaUserNameField.h"
#include "app/shell_plugins/ShellPlugins.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "network/ServerCertificatePinStore.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/Request.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/palette_settings/PaletteConfig.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/emoticons/Emoticon.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mbutton/MButton.h"

namespace shell_test {
namespace room_end_to_end {

constexpr qint64 kBobId = 502;
const QString kBobPassword = QStringLiteral("bob-Pa55word-4410");
constexpr qint64 kGeneralRoomId = 2001;

using room_widget_impl::RoomWidgetImpl;
using text_message_editor_view_impl::TextMessageEditorViewImpl;

class RoomEndToEndTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The pictures show the light palette (the stored default is dark).
    PaletteConfig palette = PaletteConfig::getFrom(config.get());
    palette.m_isDarkMode = false;
    palette.saveTo(config.get());
    nextTurns();
    navigation_pane::registerNavigationPane();
    room_widget::registerRoomWidget();
    TextMessageActions::registerInTextMessageMenus();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
    peer->addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
    for (int i = 0; i < 30; ++i) {
      const qint64 author = i % 3 == 0 ? kAliceId : kBobId;
      TextMessageProperties properties;
      properties.mutableTextMessageReadTimestamps().insert(kAliceId, start + i * 60'000);
      properties.mutableTextMessageReadTimestamps().insert(kBobId, start + i * 60'000);
      peer->store().putTextMessage(TextMessage(100 + i, author, kGeneralRoomId, 0, TextMessageType::Regular,
                                               TextMarkupType::TextPlain,
                                               QStringLiteral("Earlier message number %1").arg(i), properties,
                                               start + i * 60'000, start + i * 60'000));
    }
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    config->getOrCreateProfile(QStringLiteral("Work"));
    config->getOrCreateProfile(QStringLiteral("Bob"));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  static UserLoginForm* formOf(const QString& profileName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* form = qobject_cast<UserLoginForm*>(widget);
      if (form && form->windowTitle().startsWith(profileName + QStringLiteral(" - "))) return form;
    }
    return nullptr;
  }

  static void typeInto(MTextField* field, const QString& text) {
    field->setText(QString());
    QTest::keyClicks(field->editor(), text);
  }

  // Logs the profile's tab in through its dialog; the first login trusts the peer's certificate.
  MainWidget* logIn(int tabIndex, const QString& profileName, const QString& userName, const QString& password,
                    bool trustCertificate) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    nextTurns();
    UserLoginForm* form = formOf(profileName);
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    typeInto(form->hostField(), peer->serverAddress().host());
    typeInto(form->portField(), QString::number(peer->serverAddress().port()));
    typeInto(form->userNameField(), userName);
    typeInto(form->passwordField(), password);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    if (trustCertificate) {
      QMessageBox* box = nullptr;
      EXPECT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
      if (!box) return nullptr;
      QTest::mouseClick(buttonOf(box, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
    }
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(tabIndex))) != nullptr; }, 20'000));
    return mainWidget;
  }

  // Chooses the room in the profile's navigation pane and waits for its view.
  RoomWidgetImpl* openRoomFromNavigationPane(int tabIndex) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    auto* mainWidget = qobject_cast<MainWidget*>(tab(tabIndex));
    navigation_pane_impl::RoomItemWidget* item = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
          for (auto* candidate : mainWidget->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
            if (candidate->roomId() == kGeneralRoomId && candidate->isVisible()) item = candidate;
          }
          return item != nullptr;
        },
        20'000));
    if (!item) return nullptr;
    QTest::mousePress(item, Qt::LeftButton, {}, item->rect().center());
    QTest::mouseRelease(item, Qt::LeftButton, {}, item->rect().center());
    RoomWidgetImpl* room = nullptr;
    EXPECT_TRUE(waitUntil([&] {
      room = dynamic_cast<RoomWidgetImpl*>(mainWidget->viewContext()->findRoomWidget(kGeneralRoomId));
      return room && room->isVisible();
    }));
    return room;
  }

  static text_message_pane_impl::TextMessageStackView* historyOf(RoomWidgetImpl* room) {
    auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
    return pane->stackView();
  }

  static TextMessageEditorViewImpl* editorOf(RoomWidgetImpl* room) {
    return static_cast<TextMessageEditorViewImpl*>(
        room->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessageEditorView());
  }

  static QWidget* textFieldOf(RoomWidgetImpl* room) {
    TextMessageEditorViewImpl* view = editorOf(room);
    QTextEdit* field = view->editor()->findChild<QTextEdit*>();
    return field ? static_cast<QWidget*>(field) : view->editor();
  }

  // Clicks into the editor and types like the user, Enter last.
  void typeAndSend(int tabIndex, RoomWidgetImpl* room, const QString& text, bool replaceAll = false) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    nextTurns();
    QWidget* field = textFieldOf(room);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    if (replaceAll) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // The room's main-thread message with that text in the profile's local data; the null message
  // when there is none.
  static TextMessage findByText(MainWidget* mainWidget, const QString& text) {
    TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    const DiscussionChart chart = engine->discussionChartByRoomId(kGeneralRoomId);
    for (qint64 id : chart.topLevelTextMessageIds()) {
      const TextMessage message = engine->findTextMessageByTextMessageId(id);
      if (message.text() == text) return message;
    }
    return TextMessage();
  }

  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(RoomEndToEndTest, TwoUsersInTwoTabsExchangeEditDeleteAndReplyThroughTheRealRoomView) {
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{"Work", "Bob"}));
  MainWidget* alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  MainWidget* bob = logIn(1, QStringLiteral("Bob"), QStringLiteral("bob"), kBobPassword, false);
  ASSERT_NE(bob, nullptr);

  // Alice chooses the room: its history opens at the bottom, the latest message in view.
  RoomWidgetImpl* aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  text_message_pane_impl::TextMessageStackView* aliceHistory = historyOf(aliceRoom);
  ASSERT_TRUE(waitUntil([&] { return aliceHistory->textMessageIds().size() == 30; }, 20'000));
  nextTurns();
  EXPECT_TRUE(aliceHistory->isAtBottom());
  EXPECT_EQ(aliceHistory->verticalScrollBar()->value(), aliceHistory->verticalScrollBar()->maximum());
  writeScreenshot(window, QStringLiteral("room-opened"));

  RoomWidgetImpl* bobRoom = openRoomFromNavigationPane(1);
  ASSERT_NE(bobRoom, nullptr);
  text_message_pane_impl::TextMessageStackView* bobHistory = historyOf(bobRoom);
  ASSERT_TRUE(waitUntil([&] { return bobHistory->textMessageIds().size() == 30; }, 20'000));

  // Alice types a message and sends it with Enter; bob's open room shows it at the bottom.
  typeAndSend(0, aliceRoom, QStringLiteral("Hello Bob, lunch at noon?"));
  TextMessage sent;
  ASSERT_TRUE(waitUntil([&] { return !(sent = findByText(bob, QStringLiteral("Hello Bob, lunch at noon?"))).isNull(); }, 20'000));
  EXPECT_EQ(sent.userId(), kAliceId);
  EXPECT_TRUE(editorOf(aliceRoom)->editor()->text().isEmpty()) << "the editor is cleared once sent";
  ASSERT_TRUE(waitUntil([&] { return aliceHistory->textMessageIds().contains(sent.textMessageId()); }));
  ASSERT_TRUE(waitUntil([&] { return bobHistory->textMessageIds().contains(sent.textMessageId()); }));
  window->centralTabWidget()->setCurrentIndex(1);
  nextTurns();
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return bobHistory->isAtBottom();
  }));
  writeScreenshot(window, QStringLiteral("room-message-received"));

  // Alice edits it: Up in the empty editor takes her last message, the new text replaces it.
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  QWidget* aliceField = textFieldOf(aliceRoom);
  QTest::mouseClick(aliceField, Qt::LeftButton, {}, aliceField->rect().center());
  QTest::keyClick(aliceField, Qt::Key_Up);
  ASSERT_EQ(editorOf(aliceRoom)->editingTextMessageId(), sent.textMessageId());
  typeAndSend(0, aliceRoom, QStringLiteral("Hello Bob, lunch at one?"), true);
  const auto textIn = [&](MainWidget* mainWidget) {
    return mainWidget->viewContext()->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(
        sent.textMessageId()).text();
  };
  ASSERT_TRUE(waitUntil([&] { return textIn(bob) == QStringLiteral("Hello Bob, lunch at one?"); }, 20'000));
  EXPECT_EQ(textIn(alice), QStringLiteral("Hello Bob, lunch at one?"));
  EXPECT_EQ(editorOf(aliceRoom)->editingTextMessageId(), -1);

  // Bob replies to it: the reply names alice's message, and alice's history shows it.
  window->centralTabWidget()->setCurrentIndex(1);
  bob->viewContext()->startReplyToTextMessage(sent.textMessageId());
  EXPECT_EQ(editorOf(bobRoom)->quoteWidget()->quoteMessageId(), sent.textMessageId());
  typeAndSend(1, bobRoom, QStringLiteral("One is fine."));
  TextMessage reply;
  ASSERT_TRUE(waitUntil([&] { return !(reply = findByText(alice, QStringLiteral("One is fine."))).isNull(); }, 20'000));
  EXPECT_EQ(reply.properties().repliedToTextMessageId(), sent.textMessageId());
  EXPECT_EQ(reply.userId(), kBobId);
  ASSERT_TRUE(waitUntil([&] { return aliceHistory->textMessageIds().contains(reply.textMessageId()); }));
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  writeScreenshot(window, QStringLiteral("room-reply-received"));

  // Alice deletes her message as the message menu does: both histories lose it.
  alice->viewContext()->network()->sendUserTriggeredRequest(
      DeleteTextMessageRequest(Request::nextRequestId(), sent.textMessageId()), alice);
  EXPECT_TRUE(waitUntil([&] {
    return !aliceHistory->textMessageIds().contains(sent.textMessageId()) &&
           !bobHistory->textMessageIds().contains(sent.textMessageId());
  }, 20'000));
  EXPECT_TRUE(aliceHistory->textMessageIds().contains(reply.textMessageId()));
}

// Reactions in the real window: alice reacts to bob's message from its context menu, which also
// carries the message's actions; both histories show the pill; bob joins in with a click on it,
// alice's click takes hers back.
TEST_F(RoomEndToEndTest, AReactionChosenInTheMessageMenuShowsInBothTabsAndItsPillTogglesIt) {
  openMainWindow();
  MainWidget* alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  MainWidget* bob = logIn(1, QStringLiteral("Bob"), QStringLiteral("bob"), kBobPassword, false);
  ASSERT_NE(bob, nullptr);
  RoomWidgetImpl* aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  ASSERT_TRUE(waitUntil([&] { return historyOf(aliceRoom)->textMessageIds().size() == 30; }, 20'000));
  RoomWidgetImpl* bobRoom = openRoomFromNavigationPane(1);
  ASSERT_NE(bobRoom, nullptr);
  ASSERT_TRUE(waitUntil([&] { return historyOf(bobRoom)->textMessageIds().size() == 30; }, 20'000));
  const TextMessage target = findByText(alice, QStringLiteral("Earlier message number 29"));
  ASSERT_FALSE(target.isNull());
  ASSERT_EQ(target.userId(), kBobId);

  const auto bubbleIn = [&](RoomWidgetImpl* room) -> text_message_widget_impl::TextMessageBubble* {
    // The message widgets have no meta-object of their own: findChildren<T> cannot tell them apart.
    for (QWidget* child : room->findChildren<QWidget*>()) {
      auto* widget = dynamic_cast<text_message_widget_impl::TextMessageWidgetImpl*>(child);
      if (widget && widget->textMessageId() == target.textMessageId()) return widget->bubble();
    }
    return nullptr;
  };
  const auto thumbsPillIn = [&](RoomWidgetImpl* room) -> text_message_widget_impl::ReactionWidget* {
    text_message_widget_impl::TextMessageBubble* bubble = bubbleIn(room);
    auto* bar = bubble ? qobject_cast<text_message_widget_impl::ReactionsWidget*>(bubble->reactions()) : nullptr;
    if (!bar) return nullptr;
    for (auto* pill : bar->reactionWidgets()) {
      if (!pill->isHidden() && pill->emoticon() && pill->emoticon()->unicodeText() == QStringLiteral("👍")) return pill;
    }
    return nullptr;
  };

  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  text_message_widget_impl::TextMessageBubble* aliceBubble = bubbleIn(aliceRoom);
  ASSERT_NE(aliceBubble, nullptr);
  const QPoint spot = aliceBubble->rect().center();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, spot, aliceBubble->mapToGlobal(spot));
  QApplication::sendEvent(aliceBubble, &menuEvent);
  nextTurns();
  text_message_widget_impl::TextMessageContextMenu* menu = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = dynamic_cast<text_message_widget_impl::TextMessageContextMenu*>(widget)) menu = found;
  }
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->isVisible()) texts << action->text();
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("Reply"))) << texts.join(", ").toStdString();
  ASSERT_NE(menu->reactionsRow(), nullptr);
  const Emoticon* thumbs = nullptr;
  for (const auto* item : menu->reactionsRow()->emoticonItems()) {
    if (item->emoticon()->unicodeText() == QStringLiteral("👍")) thumbs = item->emoticon();
  }
  ASSERT_NE(thumbs, nullptr);
  menu->onReactionSelected(thumbs);

  ASSERT_TRUE(waitUntil([&] { return thumbsPillIn(bobRoom) && thumbsPillIn(bobRoom)->reactionsCount() == 1; }, 20'000));
  EXPECT_FALSE(thumbsPillIn(bobRoom)->isMyReactionSet());
  ASSERT_TRUE(waitUntil([&] { return thumbsPillIn(aliceRoom) && thumbsPillIn(aliceRoom)->isMyReactionSet(); }));

  // Bob joins in with a click on the pill.
  window->centralTabWidget()->setCurrentIndex(1);
  nextTurns();
  text_message_widget_impl::ReactionWidget* bobPill = thumbsPillIn(bobRoom);
  QTest::mouseClick(bobPill, Qt::LeftButton, {}, bobPill->rect().center());
  ASSERT_TRUE(waitUntil([&] { return thumbsPillIn(aliceRoom)->reactionsCount() == 2; }, 20'000));
  ASSERT_TRUE(waitUntil([&] { return thumbsPillIn(bobRoom)->reactionsCount() == 2; }));
  EXPECT_TRUE(thumbsPillIn(bobRoom)->isMyReactionSet());
  writeScreenshot(window, QStringLiteral("room-reactions"));

  // Alice's click on the pill takes her reaction back.
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  text_message_widget_impl::ReactionWidget* alicePill = thumbsPillIn(aliceRoom);
  QTest::mouseClick(alicePill, Qt::LeftButton, {}, alicePill->rect().center());
  ASSERT_TRUE(waitUntil([&] { return thumbsPillIn(bobRoom)->reactionsCount() == 1; }, 20'000));
  ASSERT_TRUE(waitUntil([&] { return !thumbsPillIn(aliceRoom)->isMyReactionSet(); }));
  EXPECT_EQ(thumbsPillIn(aliceRoom)->reactionsCount(), 1);
}

}  // namespace room_end_to_end
}  // namespace shell_test
