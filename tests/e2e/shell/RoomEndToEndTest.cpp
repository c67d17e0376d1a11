// Two users in two tabs of the real main window, each logged in through the dialog against the
// protocol peer: a room chosen in the navigation pane opens with its history at the bottom; a
// message typed into the real editor and sent with Enter reaches the other tab; an edit, a deletion
// and a reply are seen in both; an issue chosen in the editor's tool bar reaches the other user as
// an issue; a markup choice switches the editor to the monospaced font and back; a draft survives
// closing and reopening the room's window; a reaction chosen in a message's menu shows in both; the
// room's tool bar and side bar show the members present as the server reports their presence; a
// small picture one user attached keeps one size in the other's history.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVariantAnimation>

#include "RoomViewSupport.h"
#include "ShellTestSupport.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "controller/Controller.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/DiscussionChart.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "network/ServerCertificatePinStore.h"
#include "platform/secret_store/SecretStore.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/LocalFileTrap.h"
#include "tests/support/QtGuiPrinters.h"
#include "tests/support/Screenshot.h"
#include "view_util/GeneralConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewMode.h"
#include "views/call_actions/CallAction.h"
#include "views/emoticons/Emoticon.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/message_editor_view/impl/ToolBar.h"
#include "views/message_kit/Resources.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"
#include "views/room_sidebar/RoomSidebar.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/RoomNameLabel.h"
#include "views/room_widget/impl/room_tool_bar/RoomToolBar.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_widget/AttachmentWidget.h"
#include "views/attachment_widget/impl/AttachmentWidgetImpl.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "model_types/AttachmentDownloadTask.h"
#include "views/user_view_kit/UserSelectionWidget.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/tool_widget/ToolWidget.h"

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
    text_message_editor_view_impl::TextMessageEditorStateStorage::globalInstance()->clear();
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
    text_message_editor_view_impl::TextMessageEditorStateStorage::globalInstance()->clear();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().inRoomUserWidget = nullptr;
    RoomWidgetSlots::instance() = RoomWidgetSlots();
    TextMessageWidgetSlots::instance().createAttachmentWidget = nullptr;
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
    return shell_test::openRoomFromNavigationPane(qobject_cast<MainWidget*>(tab(tabIndex)), kGeneralRoomId);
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

  // Alice in the first tab and bob in the second, each with the room open and its history loaded.
  bool logInBothAndOpenRoom() {
    openMainWindow();
    alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
    if (!alice) return false;
    bob = logIn(1, QStringLiteral("Bob"), QStringLiteral("bob"), kBobPassword, false);
    if (!bob) return false;
    aliceRoom = openRoomFromNavigationPane(0);
    bobRoom = openRoomFromNavigationPane(1);
    if (!aliceRoom || !bobRoom) return false;
    return waitUntil([&] {
      return historyOf(aliceRoom)->textMessageIds().size() == 30 && historyOf(bobRoom)->textMessageIds().size() == 30;
    }, 20'000);
  }

  // The program quits and starts again over the same home and keyring: alice's tab logs in by
  // itself and her room opens from the navigation pane.
  bool startAgainAndOpenAlicesRoom() {
    if (!config->secretStore()->waitForPendingChanges()) return false;
    delete window.data();
    nextTurns();
    config.reset();
    nextTurns();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    openMainWindow();
    alice = qobject_cast<MainWidget*>(tab(0));
    if (!alice) return false;
    aliceRoom = openRoomFromNavigationPane(0);
    return aliceRoom != nullptr;
  }

  // Clicks a chooser of the tool bar like the user and picks the entry with that text from the menu
  // it opens; false when no menu opened or it has no such entry enabled.
  template <typename Menu>
  static QList<Menu*> menusInApp() {
    QList<Menu*> menus;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (auto* menu = qobject_cast<Menu*>(topLevel)) menus.append(menu);
      menus.append(topLevel->findChildren<Menu*>());
    }
    return menus;
  }

  template <typename Menu>
  bool choose(QAbstractButton* chooser, const QString& entry) {
    const QList<Menu*> before = menusInApp<Menu>();
    QTest::mouseClick(chooser, Qt::LeftButton);
    nextTurns();
    Menu* menu = nullptr;
    for (Menu* candidate : menusInApp<Menu>()) {
      if (!before.contains(candidate)) menu = candidate;
    }
    if (!menu) return false;
    for (MAction* action : menu->valueActions()) {
      if (action->text() == entry && action->isEnabled() && action->isVisible()) {
        action->trigger();
        nextTurns();
        return true;
      }
    }
    return false;
  }

  std::unique_ptr<ProtocolPeer> peer;
  MainWidget* alice = nullptr;
  MainWidget* bob = nullptr;
  RoomWidgetImpl* aliceRoom = nullptr;
  RoomWidgetImpl* bobRoom = nullptr;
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
  // Cleared once the server took it, which Alice may hear of after Bob has his copy.
  EXPECT_TRUE(waitUntil([&] { return editorOf(aliceRoom)->editor()->text().isEmpty(); })) << "the editor is cleared once sent";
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
  // Each client reads the server on a connection of its own, so Alice may hear the answer and the
  // changed message after Bob has his copy: the peer holds back what it sends her until he has it.
  peer->setFault(PeerFault::SlowAnswers, NetworkMessageType::UpdateTextMessageRequest);
  typeAndSend(0, aliceRoom, QStringLiteral("Hello Bob, lunch at one?"), true);
  const auto textIn = [&](MainWidget* mainWidget) {
    return mainWidget->viewContext()->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(
        sent.textMessageId()).text();
  };
  ASSERT_TRUE(waitUntil([&] { return textIn(bob) == QStringLiteral("Hello Bob, lunch at one?"); }, 20'000));
  nextTurns();
  EXPECT_EQ(textIn(alice), QStringLiteral("Hello Bob, lunch at noon?")) << "changed only by the server's copy";
  EXPECT_EQ(editorOf(aliceRoom)->editingTextMessageId(), sent.textMessageId()) << "still editing until answered";
  peer->clearFault();
  EXPECT_TRUE(waitUntil([&] { return textIn(alice) == QStringLiteral("Hello Bob, lunch at one?"); }))
      << textIn(alice).toStdString();
  EXPECT_TRUE(waitUntil([&] { return editorOf(aliceRoom)->editingTextMessageId() == -1; }))
      << "the editor leaves editing once the server took the edit";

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
  // Bob's pill is looked for while his tab is not shown, and a history that does not show makes no
  // message widgets: his is made while his tab still shows.
  ASSERT_TRUE(waitUntil([&] { return bubbleIn(bobRoom) != nullptr; }));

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

TEST_F(RoomEndToEndTest, AnIssueChosenInTheToolBarReachesTheOtherUserAsAnIssue) {
  using namespace text_message_view_kit;
  peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
  ASSERT_TRUE(logInBothAndOpenRoom());
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();

  // Alice makes the message an issue and fills its fields through the tool bar's menus and dialog.
  text_message_editor_view_impl::ToolBar* toolBar = editorOf(aliceRoom)->toolBar();
  ASSERT_TRUE(waitUntil([&] { return toolBar->typeChooser()->isVisible(); }));
  EXPECT_FALSE(toolBar->issueTypeChooser()->isVisible());
  ASSERT_TRUE(choose<SelectTextMessageTypeContextMenu>(toolBar->typeChooser(), QStringLiteral("Issue")));
  EXPECT_EQ(toolBar->textMessageType(), TextMessageType::Issue);
  ASSERT_TRUE(toolBar->issueTypeChooser()->isVisible());
  ASSERT_TRUE(choose<SelectIssueTypeContextMenu>(toolBar->issueTypeChooser(), QStringLiteral("Bug")));
  ASSERT_TRUE(choose<SelectIssueStatusContextMenu>(toolBar->issueStatusChooser(), QStringLiteral("To Do")));
  ASSERT_TRUE(choose<SelectTextMessagePriorityContextMenu>(toolBar->priorityChooser(), QStringLiteral("High")));
  QTest::mouseClick(toolBar->assigneesChooser()->assignButton(), Qt::LeftButton);
  nextTurns();
  auto* assigneesDialog = findInApp<SelectIssueAssigneesDialog>();
  ASSERT_NE(assigneesDialog, nullptr);
  for (UserSelectionItemWidget* item : assigneesDialog->userSelectionWidget()->items()) {
    if (item->userId() == kBobId) item->checkBox()->toggle();
  }
  EXPECT_EQ(toolBar->assignedUserIds(), FlatSet<qint64>{kBobId});
  // Closed like the user does: the choice stays.
  ToolWidget* assigneesTool = nullptr;
  for (QWidget* ancestor = assigneesDialog; ancestor && !assigneesTool; ancestor = ancestor->parentWidget())
    assigneesTool = qobject_cast<ToolWidget*>(ancestor);
  ASSERT_NE(assigneesTool, nullptr);
  assigneesTool->close();
  nextTurns();
  EXPECT_EQ(findInApp<SelectIssueAssigneesDialog>(), nullptr);
  EXPECT_EQ(toolBar->assignedUserIds(), FlatSet<qint64>{kBobId});
  EXPECT_TRUE(toolBar->assigneesChooser()->isVisible());
  writeScreenshot(window, QStringLiteral("room-issue-composed"));

  const QString text = QStringLiteral("The login page refuses a valid password");
  typeAndSend(0, aliceRoom, text);
  TextMessage issue;
  ASSERT_TRUE(waitUntil([&] { return !(issue = findByText(bob, text)).isNull(); }, 20'000));
  EXPECT_EQ(issue.userId(), kAliceId);
  EXPECT_EQ(issue.textMessageType(), TextMessageType::Issue);
  EXPECT_EQ(issue.textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_EQ(issue.properties().issueType(), IssueType::Bug);
  EXPECT_EQ(issue.properties().issueStatus(), IssueStatus::ToDo);
  EXPECT_EQ(issue.properties().priority(), TextMessagePriority::High);
  EXPECT_EQ(issue.properties().issueAssignees(), FlatSet<qint64>{kBobId});
  // The server may hand Bob his copy before Alice's own comes back to her.
  EXPECT_TRUE(waitUntil([&] { return findByText(alice, text).textMessageType() == TextMessageType::Issue; }));
  EXPECT_TRUE(waitUntil([&] { return toolBar->textMessageType() == TextMessageType::Regular; }))
      << "the sent choices are cleared once the server took the message";

  // Bob's history draws it as a to-do issue: its status colour, a border and the priority stripe.
  ASSERT_TRUE(waitUntil([&] { return historyOf(bobRoom)->textMessageIds().contains(issue.textMessageId()); }));
  window->centralTabWidget()->setCurrentIndex(1);
  nextTurns();
  text_message_widget_impl::TextMessageWidgetImpl* widget = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    widget = messageWidgetOf(bobRoom, issue.textMessageId());
    return widget && widget->isVisible() && historyOf(bobRoom)->isAtBottom();
  }));
  const text_message_widget_impl::TextMessageBubbleStyle& style = widget->bubble()->drawer()->style();
  EXPECT_EQ(style.background, QColor(0xFFF29D));
  EXPECT_GT(style.borderWidth, 0);
  EXPECT_EQ(style.priority, Resources::textMessagePriorityColor(TextMessagePriority::High));
  EXPECT_EQ(widget->bubble()->text(), text);
  // The unread highlight runs out (driven to its end here) and leaves the bubble in the status colour.
  QVariantAnimation* unread = widget->bubble()->drawer()->unreadAnimation();
  unread->setCurrentTime(unread->duration());
  nextTurns();
  const QImage picture = widget->grab().toImage();
  qsizetype statusColoured = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) statusColoured += picture.pixelColor(x, y) == QColor(0xFFF29D) ? 1 : 0;
  }
  EXPECT_GT(statusColoured, picture.width() * picture.height() / 10);
  writeScreenshot(window, QStringLiteral("room-issue-received"));
}

TEST_F(RoomEndToEndTest, AMarkupChosenInTheToolBarSwitchesTheEditorToTheMonospacedFontAndPlainBack) {
  using namespace text_message_view_kit;
  ASSERT_TRUE(logInBothAndOpenRoom());
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  text_message_editor_view_impl::ToolBar* toolBar = editorOf(aliceRoom)->toolBar();
  QWidget* field = textFieldOf(aliceRoom);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClicks(field, QStringLiteral("**bold** and `code`"));
  const QFont plainFont = field->font();
  EXPECT_FALSE(QFontInfo(plainFont).fixedPitch());

  struct Step {
    QString entry;
    TextMarkupType markup;
    bool monospaced;
  };
  const Step steps[] = {{QStringLiteral("Markdown"), TextMarkupType::TextMarkdown, true},
                        {QStringLiteral("Html"), TextMarkupType::TextHtml, true},
                        {QStringLiteral("Plain"), TextMarkupType::TextPlain, false},
                        {QStringLiteral("Code"), TextMarkupType::TextCode, true},
                        {QStringLiteral("Plain"), TextMarkupType::TextPlain, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.entry.toStdString());
    ASSERT_TRUE(choose<SelectTextMarkupTypeContextMenu>(toolBar->markupChooser(), step.entry));
    EXPECT_EQ(toolBar->textMarkupType(), step.markup);
    EXPECT_EQ(QFontInfo(field->font()).fixedPitch(), step.monospaced);
    EXPECT_EQ(field->font() == plainFont, !step.monospaced);
    if (step.markup == TextMarkupType::TextMarkdown) writeScreenshot(window, QStringLiteral("room-editor-markdown"));
  }
  EXPECT_EQ(editorOf(aliceRoom)->editor()->text(), QStringLiteral("**bold** and `code`")) << "the text stays as typed";
}

// What the attacks on the client sent: a room's name and Bob's HTML and Markdown that name a file
// and a FIFO as backgrounds, images and style sheets. The real window shows all of it (navigation
// pane, room tool bar, history) and opens neither.
TEST_F(RoomEndToEndTest, MarkupAndNamesThatNameLocalFilesReachTheWindowWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  openMainWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  const QString roomName = QStringLiteral("<b>General</b><img src=\"%1\">").arg(trap.fifoPath());
  peer->renameRoom(kGeneralRoomId, roomName);
  const TextMessage html =
      peer->postTextMessageWithMarkup(kBobId, kGeneralRoomId, trap.html(), TextMarkupType::TextHtml);
  const TextMessage markdown =
      peer->postTextMessageWithMarkup(kBobId, kGeneralRoomId, trap.markdown(), TextMarkupType::TextMarkdown);
  ASSERT_FALSE(html.isNull());
  ASSERT_FALSE(markdown.isNull());
  ASSERT_TRUE(waitUntil([&] { return alice->viewContext()->model()->roomDisplayName(kGeneralRoomId) == roomName; }));
  ASSERT_TRUE(waitUntil([&] {
    const auto ids = historyOf(aliceRoom)->textMessageIds();
    return ids.contains(html.textMessageId()) && ids.contains(markdown.textMessageId());
  }, 20'000));
  // Each message in view, drawn.
  auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
      aliceRoom->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
  for (const TextMessage& message : {html, markdown}) {
    pane->scrollToTextMessage(message.textMessageId());
    ASSERT_TRUE(waitUntil([&] {
      nextTurns();
      auto* widget = messageWidgetOf(aliceRoom, message.textMessageId());
      return widget && widget->isVisible();
    }));
    window->grab();
  }
  writeScreenshot(window, QStringLiteral("room-hostile-markup"));
  EXPECT_EQ(trap.check(), QStringList());
  EXPECT_TRUE(messageWidgetOf(aliceRoom, html.textMessageId())->text().contains(QStringLiteral("styled")));
}

// Bob's message inlines an SVG that names a local file and a FIFO, and the SVG file he attached to
// it names them too. Alice's window shows the message with its picture and, once the file came
// down by itself, its thumbnail, and opens neither. Both are stored: the next start shows them from
// the profile's database, again without opening either.
TEST_F(RoomEndToEndTest, SvgsNamingLocalFilesOpenNothingWhenTheyComeNorAtTheNextStart) {
  TextMessageWidgetSlots::instance().createAttachmentWidget = &AttachmentWidget::createImpl;
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  const QString html = QStringLiteral("<p>A drawing <img src=\"data:image/svg+xml;base64,%1\"></p>")
                           .arg(QString::fromLatin1(trap.svg().toBase64()));
  const TextMessage message = peer->postTextMessageWithMarkup(kBobId, kGeneralRoomId, html, TextMarkupType::TextHtml);
  ASSERT_FALSE(message.isNull());
  const qint64 fileId =
      peer->seedAttachment(message.textMessageId(), QStringLiteral("drawing.svg"), trap.svg(), QByteArray(), kBobId)
          .attachmentId();

  // The message shown with its picture and its file's thumbnail.
  const auto showsTheMessageAndItsThumbnail = [&](const char* picture) {
    auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        aliceRoom->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
    ASSERT_TRUE(waitUntil([&] { return historyOf(aliceRoom)->textMessageIds().contains(message.textMessageId()); },
                          20'000));
    pane->scrollToTextMessage(message.textMessageId());
    attachment_widget_impl::AttachmentThumbnailWidget* thumbnail = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
          nextTurns();
          auto* widget = messageWidgetOf(aliceRoom, message.textMessageId());
          if (!widget || !widget->isVisible()) return false;
          for (auto* candidate : widget->findChildren<attachment_widget_impl::AttachmentThumbnailWidget*>())
            if (candidate->isVisible() && !candidate->thumbnailImage().isNull()) thumbnail = candidate;
          return thumbnail != nullptr;
        },
        20'000));
    const QImage image = thumbnail->thumbnailImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    window->grab();
    writeScreenshot(window, QString::fromLatin1(picture));
    EXPECT_EQ(trap.check(), QStringList());
  };

  openMainWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  showsTheMessageAndItsThumbnail("room-svgs-naming-local-files");
  if (HasFatalFailure()) return;
  AttachmentDownloadTaskEngine* downloads = alice->viewContext()->model()->engine()->attachmentDownloadTaskEngine();
  ASSERT_EQ(downloads->findAttachmentDownloadTaskByAttachmentId(fileId).state(),
            AttachmentDownloadTaskState::Completed);

  // The next start of the program.
  ASSERT_TRUE(startAgainAndOpenAlicesRoom());
  showsTheMessageAndItsThumbnail("room-svgs-naming-local-files-next-start");
}

// Bob attaches a 64 x 64 picture to a message he sent; his client makes the server's thumbnail.
// In Alice's window the picture's bubble is as large from that thumbnail as from the downloaded
// file that replaces it, and as large at the next start, which shows it from the file: the size
// the rule gives a picture that small, 100 dips square.
TEST_F(RoomEndToEndTest, ASmallPictureKeepsOneSizeFromTheServersThumbnailFromItsFileAndAtTheNextStart) {
  TextMessageWidgetSlots::instance().createAttachmentWidget = &AttachmentWidget::createImpl;
  ASSERT_TRUE(logInBothAndOpenRoom());
  typeAndSend(1, bobRoom, QStringLiteral("A small picture"));
  TextMessage message;
  ASSERT_TRUE(waitUntil([&] { return !(message = findByText(bob, QStringLiteral("A small picture"))).isNull(); }));
  QTemporaryDir files;
  ASSERT_TRUE(files.isValid());
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::darkMagenta);
  ASSERT_TRUE(picture.save(files.filePath(QStringLiteral("small.png")), "PNG"));
  bob->viewContext()->controller()->startAttachFilesWorkflow(message.textMessageId(),
                                                             {files.filePath(QStringLiteral("small.png"))});

  // The picture's bubble in Alice's history once it shows a thumbnail.
  const auto pictureBubble = [&]() -> attachment_widget_impl::AttachmentThumbnailWidget* {
    auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        aliceRoom->mainTabWidget()->textMessengerCarousel()->roomMessenger()->textMessagePane());
    if (!historyOf(aliceRoom)->textMessageIds().contains(message.textMessageId())) return nullptr;
    pane->scrollToTextMessage(message.textMessageId());
    nextTurns();
    auto* widget = messageWidgetOf(aliceRoom, message.textMessageId());
    if (!widget || !widget->isVisible()) return nullptr;
    for (auto* candidate : widget->findChildren<attachment_widget_impl::AttachmentThumbnailWidget*>())
      if (candidate->isVisible() && !candidate->thumbnailImage().isNull()) return candidate;
    return nullptr;
  };
  window->centralTabWidget()->setCurrentIndex(0);
  QSignalSpy changed(AttachmentThumbnailCache::instance(alice->viewContext()), &AttachmentThumbnailCache::changed);
  attachment_widget_impl::AttachmentThumbnailWidget* bubble = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (bubble = pictureBubble()) != nullptr; }, 20'000));
  const QSize expected = DpiInfo(bubble).dipToLogicalSize(100, 100);
  EXPECT_EQ(bubble->sizeHint(), expected) << "from the server's thumbnail";
  writeScreenshot(window, QStringLiteral("room-small-picture-from-the-server"));

  // The small picture comes down by itself, and its own thumbnail replaces the server's.
  qsizetype changesBeforeTheFile = -1;
  QObject::connect(alice->viewContext()->model()->engine(), &Engine::engineEvent, &changed,
                   [&](const EngineEvent& event) {
                     if (event.type() != EngineEventType::AttachmentDownloadTaskUpdated) return;
                     const auto& updated = static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event);
                     if (updated.attachmentDownloadTask().state() == AttachmentDownloadTaskState::Completed)
                       changesBeforeTheFile = changed.size();
                   });
  ASSERT_TRUE(waitUntil([&] { return changesBeforeTheFile >= 0 && changed.size() > changesBeforeTheFile; }, 20'000));
  ASSERT_TRUE(waitUntil([&] { return (bubble = pictureBubble()) != nullptr; }));
  EXPECT_EQ(bubble->sizeHint(), expected) << "from the downloaded file";
  EXPECT_EQ(bubble->size(), expected);

  // The next start of the program shows it from the file at once.
  ASSERT_TRUE(startAgainAndOpenAlicesRoom());
  ASSERT_TRUE(waitUntil([&] { return (bubble = pictureBubble()) != nullptr; }, 20'000));
  EXPECT_EQ(bubble->sizeHint(), expected) << "at the next start";
  EXPECT_EQ(bubble->size(), expected);
  writeScreenshot(window, QStringLiteral("room-small-picture-next-start"));
}

TEST_F(RoomEndToEndTest, ADraftSurvivesClosingAndReopeningTheRoomsWindow) {
  using namespace text_message_view_kit;
  // Rooms side by side: each room opens in a window of its own, which the user closes.
  GeneralConfig general = GeneralConfig::getFrom(config.get());
  general.setViewMode(ViewMode::Split);
  general.saveTo(config.get());
  nextTurns();
  openMainWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  QPointer<QWidget> roomWindow = aliceRoom->window();
  ASSERT_NE(roomWindow.data(), static_cast<QWidget*>(window.data())) << "the room has a window of its own";
  ASSERT_TRUE(waitUntil([&] { return historyOf(aliceRoom)->textMessageIds().size() == 30; }, 20'000));

  // Alice starts a reply, makes it urgent, types half of it and closes the room.
  constexpr qint64 kQuotedId = 128;
  alice->viewContext()->startReplyToTextMessage(kQuotedId);
  ASSERT_EQ(editorOf(aliceRoom)->quoteWidget()->quoteMessageId(), kQuotedId);
  ASSERT_TRUE(choose<SelectTextMessagePriorityContextMenu>(editorOf(aliceRoom)->toolBar()->priorityChooser(),
                                                           QStringLiteral("High")));
  QWidget* field = textFieldOf(aliceRoom);
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  QTest::keyClicks(field, QStringLiteral("Half of my answer"));
  roomWindow->close();
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return roomWindow.isNull();
  }));
  EXPECT_EQ(alice->viewContext()->findRoomWidget(kGeneralRoomId), nullptr);

  // Reopened from the navigation pane, a new editor shows all of it again.
  aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  TextMessageEditorViewImpl* editor = editorOf(aliceRoom);
  EXPECT_EQ(editor->editor()->text(), QStringLiteral("Half of my answer"));
  EXPECT_EQ(editor->quoteWidget()->quoteMessageId(), kQuotedId);
  EXPECT_EQ(editor->toolBar()->textMessagePriority(), TextMessagePriority::High);
  nextTurns();
  writeScreenshot(aliceRoom->window(), QStringLiteral("room-draft-restored"));

  // Sent as it is, it is the reply that was started.
  typeAndSend(0, aliceRoom, QString());
  TextMessage reply;
  ASSERT_TRUE(waitUntil([&] { return !(reply = findByText(alice, QStringLiteral("Half of my answer"))).isNull(); },
                        20'000));
  EXPECT_EQ(reply.properties().repliedToTextMessageId(), kQuotedId);
  EXPECT_EQ(reply.properties().priority(), TextMessagePriority::High);
}

TEST_F(RoomEndToEndTest, PinningARoomFromItsContextMenuChangesOnlyTheUsersOwnMembershipAndTheEntryFollows) {
  ASSERT_TRUE(logInBothAndOpenRoom());
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  // Opens the room's context menu from its item in alice's navigation pane, as a right click does.
  const auto roomMenuEntry = [&](const QString& text) -> ActionWidget* {
    for (MMenu* menu : menusInApp<MMenu>()) delete menu;
    nextTurns();
    navigation_pane_impl::RoomItemWidget* item = nullptr;
    for (auto* candidate : alice->findChildren<navigation_pane_impl::RoomItemWidget*>()) {
      if (candidate->roomId() == kGeneralRoomId && candidate->isVisible()) item = candidate;
    }
    if (!item) return nullptr;
    QContextMenuEvent event(QContextMenuEvent::Mouse, item->rect().center(), item->mapToGlobal(item->rect().center()));
    QApplication::sendEvent(item, &event);
    nextTurns();
    for (MMenu* menu : menusInApp<MMenu>()) {
      for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
        if (cell->isVisible() && cell->action() && cell->action()->text() == text) return cell;
      }
    }
    return nullptr;
  };
  ActionWidget* pin = roomMenuEntry(QStringLiteral("Pin Room"));
  ASSERT_NE(pin, nullptr);
  writeScreenshot(window, QStringLiteral("room-context-menu"));
  QTest::mouseClick(pin, Qt::LeftButton, {}, pin->rect().center());
  ASSERT_TRUE(waitUntil([&] { return peer->store().membership(kAliceId, kGeneralRoomId).properties().isPinned(); }));
  EXPECT_FALSE(peer->store().membership(kBobId, kGeneralRoomId).properties().isPinned());
  EXPECT_TRUE(waitUntil([&] { return roomMenuEntry(QStringLiteral("Unpin Room")) != nullptr; }));
  for (MMenu* menu : menusInApp<MMenu>()) delete menu;
  nextTurns();
}

TEST_F(RoomEndToEndTest, TheRoomsSideBarShowsTheMembersPresentAsTheServerReportsThem) {
  room_sidebar::registerRoomSidebar();
  ASSERT_TRUE(logInBothAndOpenRoom());
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  room_widget_impl::RoomToolBar* bar = aliceRoom->mainTabWidget()->toolBar();
  EXPECT_EQ(bar->roomNameLabel()->text(), QStringLiteral("General"));
  ASSERT_NE(bar->sidebarButton(), nullptr);

  in_room_user_pane_impl::InRoomUsersWidgetLayout* grid = nullptr;
  ASSERT_NE(aliceRoom->roomSidebar(), nullptr) << "shown unless the user hid it";
  for (QWidget* child : aliceRoom->roomSidebar()->findChildren<QWidget*>()) {
    if (auto* pane = dynamic_cast<in_room_user_pane_impl::InRoomUserPaneImpl*>(child))
      grid = pane->scrollArea()->usersWidget()->usersLayout();
  }
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->count(), 2);
  auto bobCover = [&] {
    const int index = grid->indexOfItemByUserId(kBobId);
    return index < 0 ? InRoomUserWidgetCover(InRoomUserWidgetCover::Value(9)) : grid->itemAtIndex(index)->cover();
  };
  peer->setPresenceStatus(kBobId, PresenceStatus::Offline);
  EXPECT_TRUE(waitUntil([&] { return bobCover() == InRoomUserWidgetCover::SquareMedium; }));
  peer->setPresenceStatus(kBobId, PresenceStatus::Available);
  EXPECT_TRUE(waitUntil([&] { return bobCover() == InRoomUserWidgetCover::SquareLarge; }));
  nextTurns();
  writeScreenshot(window, QStringLiteral("room-tool-bar-and-side-bar"));

  // The side bar button of the tool bar hides the side bar and brings it back.
  QTest::mouseClick(bar->sidebarButton(), Qt::LeftButton);
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return aliceRoom->roomSidebar() == nullptr;
  }));
  QTest::mouseClick(bar->sidebarButton(), Qt::LeftButton);
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return aliceRoom->roomSidebar() != nullptr;
  }));
}

// Neither user sets a status: what each client shows of the other follows the other's client
// logging in and out, as the server announces a user's first connection and the end of its last.
TEST_F(RoomEndToEndTest, EachUserSeesTheOtherComeOnlineAndGoOfflineWithoutRebuildingTheWindow) {
  room_sidebar::registerRoomSidebar();
  openMainWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, true);
  ASSERT_NE(alice, nullptr);
  aliceRoom = openRoomFromNavigationPane(0);
  ASSERT_NE(aliceRoom, nullptr);
  ASSERT_NE(aliceRoom->roomSidebar(), nullptr);
  in_room_user_pane_impl::InRoomUsersWidgetLayout* grid = nullptr;
  for (QWidget* child : aliceRoom->roomSidebar()->findChildren<QWidget*>()) {
    if (auto* pane = dynamic_cast<in_room_user_pane_impl::InRoomUserPaneImpl*>(child))
      grid = pane->scrollArea()->usersWidget()->usersLayout();
  }
  ASSERT_NE(grid, nullptr);
  CallAction callBob(kBobId, kGeneralRoomId, alice->viewContext(), nullptr);
  // Alice's side bar, the room's online count (the tag of its room list item) and her call button.
  const auto aliceSeesBob = [&](bool isOnline) {
    Model* model = alice->viewContext()->model();
    const CUser* user = model->userPool()->findCUser(kBobId);
    const int index = grid->indexOfItemByUserId(kBobId);
    return user && user->presenceStatus().isOnline() == isOnline &&
           InRoomOnlineUsersWatcher::instance(kGeneralRoomId, model)->onlineUserIds().contains(kBobId) == isOnline &&
           index >= 0 &&
           grid->itemAtIndex(index)->cover() ==
               (isOnline ? InRoomUserWidgetCover::SquareLarge : InRoomUserWidgetCover::SquareMedium) &&
           callBob.isEnabled() == isOnline;
  };
  const auto seesOnline = [](MainWidget* viewer, qint64 userId, bool isOnline) {
    Model* model = viewer->viewContext()->model();
    const CUser* user = model->userPool()->findCUser(userId);
    return user && user->presenceStatus().isOnline() == isOnline &&
           InRoomOnlineUsersWatcher::instance(kGeneralRoomId, model)->onlineUserIds().contains(userId) == isOnline;
  };
  EXPECT_TRUE(waitUntil([&] { return aliceSeesBob(false); }));

  bob = logIn(1, QStringLiteral("Bob"), QStringLiteral("bob"), kBobPassword, false);
  ASSERT_NE(bob, nullptr);
  EXPECT_TRUE(waitUntil([&] { return aliceSeesBob(true); }));
  EXPECT_TRUE(waitUntil([&] { return seesOnline(bob, kAliceId, true); }));
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  writeScreenshot(window, QStringLiteral("room-presence-bob-online"));

  // The other way round: alice's client goes and comes back while bob's stays.
  Network* aliceNetwork = alice->viewContext()->network();
  aliceNetwork->logout();
  EXPECT_TRUE(waitUntil([&] { return seesOnline(bob, kAliceId, false); }));
  aliceNetwork->login();
  EXPECT_TRUE(waitUntil([&] { return seesOnline(bob, kAliceId, true); }, 20'000));
  EXPECT_TRUE(waitUntil([&] { return aliceSeesBob(true); }));

  bob->viewContext()->network()->logout();
  EXPECT_TRUE(waitUntil([&] { return aliceSeesBob(false); }));
  nextTurns();
  writeScreenshot(window, QStringLiteral("room-presence-bob-offline"));
}

}  // namespace room_end_to_end
}  // namespace shell_test
