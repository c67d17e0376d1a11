// The views that users see most, in the client's real main window against the protocol peer over
// TLS, compared with reference pictures in the dark and in the light palette: the login form, the
// room list beside an open room with its history and editor, a message's menu, the options dialog,
// the task board and the window of a running call.
//
// Everything a picture shows is pinned: the day and time (the manual clock; the program's main
// pins English dates and UTC), the peer's users, rooms and messages, the window's size, a text
// cursor that does not blink, and no animation in flight when the picture is taken.
#include <QAbstractAnimation>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QStyleHints>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>

#include "tests/e2e/shell/RoomViewSupport.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "tests/network/ManualTime.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "view_util/CoreActions.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/native_call_kit/Call.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/options_dialog/QueldaOptionsWidget.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/task_board_view/TaskBoardView.h"
#include "core/time/RefreshTimer.h"
#include "views/task_board_view/impl/column_rack/ColumnRack.h"
#include "views/task_board_view/impl/column_rack/StickyNotePile.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace client_pictures_test {
namespace {

using shell_test::buttonOf;
using shell_test::findInApp;
using shell_test::historyOf;
using shell_test::messageWidgetOf;
using shell_test::nextTurns;
using shell_test::openRoomFromNavigationPane;
using user_login_dialog_impl::UserLoginForm;
using room_widget_impl::RoomWidgetImpl;

constexpr qint64 kBobId = 502;
constexpr qint64 kCarolId = 503;
const QString kPassword = QStringLiteral("pictures-Pa55word-5150");
constexpr qint64 kGeneralRoomId = 2001;
constexpr qint64 kDevelopmentRoomId = 2002;
constexpr qint64 kReleasesRoomId = 2003;
constexpr qint64 kMinute = 60'000;

// Friday, 14 March 2025, 15:30 UTC: the moment of every picture.
qint64 picturesNow() { return QDateTime(QDate(2025, 3, 14), QTime(15, 30), Qt::UTC).toMSecsSinceEpoch(); }

// What the peer holds, oldest first; the ids follow this order, as a server's do. An issue has a
// status; yesterday's messages put a day's heading into the history.
struct SeededMessage {
  qint64 roomId;
  qint64 authorId;
  int minutesAgo;  // before picturesNow()
  const char* text;
  std::optional<IssueStatus::Value> status = std::nullopt;
  IssueType::Value type = IssueType::Task;
  TextMessagePriority::Value priority = TextMessagePriority::Normal;
  qint64 assigneeId = 0;
};

const SeededMessage kSeed[] = {
    {kReleasesRoomId, kCarolId, 3 * 24 * 60, "Version 4.1.2 is out."},
    {kGeneralRoomId, kAliceId, 26 * 60, "Dark mode for the meetings schedule", IssueStatus::Backlog,
     IssueType::FeatureRequest, TextMessagePriority::Normal, kBobId},
    {kGeneralRoomId, kBobId, 25 * 60, "Write the release notes for 4.2", IssueStatus::Done, IssueType::Task,
     TextMessagePriority::Low, kAliceId},
    {kGeneralRoomId, kBobId, 23 * 60 + 28, "The release candidate is on the test server now."},
    {kGeneralRoomId, kCarolId, 23 * 60 + 25, "Thanks, I will go through the checklist tomorrow morning."},
    {kGeneralRoomId, kCarolId, 6 * 60 + 20, "Options dialog: the page list is cut off at 125 % zoom",
     IssueStatus::ToDo, IssueType::Bug, TextMessagePriority::High, kAliceId},
    {kGeneralRoomId, kCarolId, 6 * 60 + 19, "Options dialog: Apply moves when a page grows", IssueStatus::InProgress,
     IssueType::Bug, TextMessagePriority::Normal, kBobId},
    {kGeneralRoomId, kCarolId, 6 * 60 + 18,
     "Checklist done: login, rooms, files and calls work. Two small layout issues in the options dialog, "
     "both are on the task board."},
    {kGeneralRoomId, kAliceId, 6 * 60 + 10, "Great, thank you! I'll take the first one."},
    {kGeneralRoomId, kBobId, 6 * 60 + 9, "I can look at the second after lunch \U0001F355"},
    {kGeneralRoomId, kAliceId, 5 * 60, "Check calls with the new headsets", IssueStatus::ToVerify, IssueType::Task,
     TextMessagePriority::Normal, kCarolId},
    {kDevelopmentRoomId, kAliceId, 35, "Notes of today's meeting: release on Monday, the installer first."},
    {kGeneralRoomId, kAliceId, 32, "The meeting notes are in Development."},
    {kGeneralRoomId, kBobId, 20, "Who can join a short call at four?"},
    {kDevelopmentRoomId, kBobId, 12, "The installer builds again."},
};
constexpr qint64 kFirstSeededId = 101;

qint64 seededIdOf(const char* text) {
  for (qsizetype i = 0; i < qsizetype(std::size(kSeed)); ++i) {
    if (std::strcmp(kSeed[i].text, text) == 0) return kFirstSeededId + i;
  }
  return -1;
}

qint64 seededCount(qint64 roomId, bool issuesOnly = false) {
  return std::count_if(std::begin(kSeed), std::end(kSeed), [&](const SeededMessage& message) {
    return message.roomId == roomId && (!issuesOnly || message.status);
  });
}

// Read by every member when written: no unread counts that depend on when the client marks them.
TextMessageProperties readByAll(qint64 created) {
  TextMessageProperties properties;
  for (qint64 userId : {kAliceId, kBobId, kCarolId}) properties.mutableTextMessageReadTimestamps().insert(userId, created);
  return properties;
}

class ClientPicturesTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Tr::setDisplayLanguage(Tr::English);
    m_cursorFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    audio->addDevice(PlatformAudioDirection::Output, "speaker", "Speaker");
    audio->addDevice(PlatformAudioDirection::Input, "mic", "Microphone");
    PlatformAudio::setBackend(audio);

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBobId);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarolId);
    peer->addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId, kCarolId}});
    peer->addRoom(PeerRoom{kDevelopmentRoomId, QStringLiteral("Development"), true, {kAliceId, kBobId}});
    peer->addRoom(PeerRoom{kReleasesRoomId, QStringLiteral("Releases"), true, {kAliceId, kBobId, kCarolId}});
    peer->setBasicGlobalPermissions(GlobalPermissions::allGranted());
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    qint64 id = kFirstSeededId;
    for (const SeededMessage& message : kSeed) {
      const qint64 created = picturesNow() - message.minutesAgo * kMinute;
      TextMessageProperties properties = readByAll(created);
      if (message.status) {
        properties.setIssueStatus(*message.status);
        properties.setIssueType(message.type);
        properties.setPriority(message.priority);
        properties.setIssueAssignees({message.assigneeId});
      }
      peer->store().putTextMessage(TextMessage(id++, message.authorId, message.roomId, 0,
                                               message.status ? TextMessageType::Issue : TextMessageType::Regular,
                                               TextMarkupType::TextPlain, QString::fromUtf8(message.text), properties,
                                               created, created));
    }
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    config->getOrCreateProfile(QStringLiteral("Work"));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    peer.reset();
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
    QApplication::setCursorFlashTime(m_cursorFlashTime);
  }

  // The main window at the size of every picture.
  void openWindow() {
    openMainWindow();
    window->resize(960, 640);
    nextTurns();
  }

  void setDarkMode(bool dark) {
    PaletteConfig palette = PaletteConfig::getFrom(config.get());
    palette.m_isDarkMode = dark;
    palette.saveTo(config.get());
    nextTurns();
  }

  static UserLoginForm* formOf(const QString& profileName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* form = qobject_cast<UserLoginForm*>(widget);
      if (form && form->isVisible() && form->windowTitle().startsWith(profileName + QStringLiteral(" - "))) return form;
    }
    return nullptr;
  }

  static void typeInto(MTextField* field, const QString& text) {
    field->setText(QString());
    QTest::keyClicks(field->editor(), text);
  }

  // Types the account into the form of the profile's tab, as the user does.
  UserLoginForm* fillLoginForm(const QString& profileName, const QString& host, const QString& port,
                               const QString& userName) {
    UserLoginForm* form = formOf(profileName);
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    typeInto(form->hostField(), host);
    typeInto(form->portField(), port);
    typeInto(form->userNameField(), userName);
    typeInto(form->passwordField(), kPassword);
    return form;
  }

  // Logs the profile's tab in through its login form and waits for its room list.
  MainWidget* logIn(int tabIndex, const QString& profileName, const QString& userName) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    nextTurns();
    UserLoginForm* form = fillLoginForm(profileName, peer->serverAddress().host(),
                                        QString::number(peer->serverAddress().port()), userName);
    if (!form) return nullptr;
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(tabIndex))) != nullptr; }, 20'000));
    if (!mainWidget) return nullptr;
    EXPECT_TRUE(waitUntil(
        [&] { return mainWidget->viewContext()->network()->networkState() == NetworkState::LoggedIn; }, 20'000));
    // Every message of the peer is in the profile's data, so that the room list shows each room's last one.
    TextMessageEngine* messages = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    EXPECT_TRUE(waitUntil([&] {
      for (qint64 id = kFirstSeededId; id < kFirstSeededId + qint64(std::size(kSeed)); ++id) {
        if (messages->findTextMessageByTextMessageId(id).isNull()) return false;
      }
      return true;
    }, 20'000));
    // Everybody's presence has arrived.
    UserPool* users = mainWidget->viewContext()->model()->userPool();
    EXPECT_TRUE(waitUntil([&] {
      for (qint64 userId : {kAliceId, kBobId, kCarolId}) {
        if (users->getOrCreateCUser(userId)->presenceStatus() == PresenceStatus::Undefined) return false;
      }
      return true;
    }));
    // The room layout comes half a second after the main widget.
    auto* withLayout = qobject_cast<main_widget_impl::MainWidgetImpl*>(mainWidget);
    EXPECT_TRUE(waitUntil([&] {
      time.advance(GreenTimerContext::kMasterIntervalMillis);
      return withLayout->uiSchemeWidget() != nullptr;
    }));
    return mainWidget;
  }

  // Alice in the first tab, logged in, with General open from the room list and its history loaded.
  RoomWidgetImpl* aliceInGeneral() {
    openWindow();
    alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"));
    if (!alice) return nullptr;
    return openRoom(alice, kGeneralRoomId, int(seededCount(kGeneralRoomId)));
  }

  // Chooses the room in the main widget's room list and waits for its history.
  RoomWidgetImpl* openRoom(MainWidget* mainWidget, qint64 roomId, int messageCount) {
    RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, roomId);
    if (!room) return nullptr;
    EXPECT_TRUE(waitUntil([&] { return historyOf(room)->textMessageIds().size() >= messageCount; }, 20'000));
    return room;
  }

  // Whatever is still on its way to the screen has arrived: pictures drawn on the thread pool,
  // posted events and paints, and every animation and slide at its end.
  static void settle() {
    for (int round = 0; round < 3; ++round) {
      QThreadPool::globalInstance()->waitForDone(kWaitMillis);
      nextTurns();
      QCoreApplication::processEvents();
      QList<QObject*> objects = qApp->findChildren<QObject*>();
      for (QWidget* topLevel : QApplication::topLevelWidgets()) objects += topLevel->findChildren<QObject*>();
      for (QObject* object : objects) {
        auto* animation = qobject_cast<QAbstractAnimation*>(object);
        if (animation && animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0) {
          animation->setCurrentTime(animation->totalDuration());
        }
        // A slide between the pages of a carousel ticks on a timer of its own.
        if (auto* slide = dynamic_cast<carousel_widget_impl::CarouselWidgetTransitionAnimator*>(object)) {
          while (slide->tickTimer() && slide->tickTimer()->isActive()) QMetaObject::invokeMethod(slide->tickTimer(), "timeout");
        }
      }
    }
    nextTurns();
  }

  // The picture of the window compared with its reference, and written for people to look at.
  void expectWindowLooksLike(const QString& name) {
    settle();
    const QImage picture = window->grab().toImage();
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }

  ManualTime time{picturesNow()};
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualAudioBackend> audio = std::make_shared<VirtualAudioBackend>();
  std::unique_ptr<ProtocolPeer> peer;
  MainWidget* alice = nullptr;

 private:
  int m_cursorFlashTime = 0;
};

// The first start: the welcome tab with the login form, the account typed in.
TEST_F(ClientPicturesTest, TheLoginForm) {
  openWindow();
  ASSERT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  UserLoginForm* form =
      fillLoginForm(QStringLiteral("Work"), QStringLiteral("chat.example.com"), QStringLiteral("47000"), "alice");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->loginButton()->isEnabled());
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    expectWindowLooksLike(dark ? QStringLiteral("login-form-dark") : QStringLiteral("login-form-light"));
  }
}

// The room list beside General, its history at the bottom and the editor below it.
TEST_F(ClientPicturesTest, TheMainWindowWithAnOpenRoom) {
  RoomWidgetImpl* room = aliceInGeneral();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(historyOf(room)->isAtBottom());
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    expectWindowLooksLike(dark ? QStringLiteral("room-dark") : QStringLiteral("room-light"));
  }
}

// The menu of bob's message, opened with a right click on it.
TEST_F(ClientPicturesTest, AMessagesMenu) {
  RoomWidgetImpl* room = aliceInGeneral();
  ASSERT_NE(room, nullptr);
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    text_message_widget_impl::TextMessageWidgetImpl* message = messageWidgetOf(room, seededIdOf("Who can join a short call at four?"));
    ASSERT_NE(message, nullptr);
    text_message_widget_impl::TextMessageBubble* bubble = message->bubble();
    // A right click: the menu opens where the pointer is.
    const QPoint spot = bubble->rect().center();
    QCursor::setPos(bubble->mapToGlobal(spot));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, spot, bubble->mapToGlobal(spot));
    QApplication::sendEvent(bubble, &menuEvent);
    nextTurns();
    auto* menu = findInApp<text_message_widget_impl::TextMessageContextMenu>();
    ASSERT_NE(menu, nullptr);
    expectWindowLooksLike(dark ? QStringLiteral("message-menu-dark") : QStringLiteral("message-menu-light"));
    delete menu;
    nextTurns();
  }
}

// The options dialog on its General page. (Its first page, Login, would show the peer's port,
// which differs from run to run.)
TEST_F(ClientPicturesTest, TheOptionsDialog) {
  openWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"));
  ASSERT_NE(alice, nullptr);
  ASSERT_TRUE(alice->viewContext()->coreActions()->optionsAction()->isEnabled());
  ASSERT_TRUE(ShellPlugins::instance().optionsDialog);
  ShellPlugins::instance().optionsDialog(alice->viewContext()->hostWidgetForPopupIn(), alice->viewContext()->profile(),
                                         QStringLiteral("options_dialog_impl::GeneralOptionsPage"));
  nextTurns();
  QueldaOptionsWidget* dialog = findInApp<QueldaOptionsWidget>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("General"))) << dialog->windowTitle().toStdString();
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    expectWindowLooksLike(dark ? QStringLiteral("options-dark") : QStringLiteral("options-light"));
  }
}

// The task board over the main widget, with one issue in each status.
TEST_F(ClientPicturesTest, TheTaskBoard) {
  openWindow();
  alice = logIn(0, QStringLiteral("Work"), QStringLiteral("alice"));
  ASSERT_NE(alice, nullptr);
  QAction* showBoard = alice->viewContext()->coreActions()->showTaskBoardAction();
  ASSERT_TRUE(waitUntil([&] { return showBoard->isEnabled(); }));
  showBoard->trigger();
  nextTurns();
  TaskBoardView* board = findInApp<TaskBoardView>();
  ASSERT_NE(board, nullptr);
  task_board_view_impl::ColumnRack* rack = nullptr;
  // The board's own classes have no meta-object of their own: findChild<T> cannot tell them apart.
  for (QWidget* child : board->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<task_board_view_impl::ColumnRack*>(child)) rack = found;
  }
  ASSERT_NE(rack, nullptr);
  // A pending refresh is served at once instead of after its timer's delay.
  ASSERT_TRUE(waitUntil([&] {
    if (rack->refreshTimer()->isActive()) {
      rack->refreshTimer()->stop();
      rack->refresh();
    }
    int notes = 0;
    for (task_board_view_impl::ColumnWidget* column : rack->columnWidgets()) notes += column->pile()->textMessageIds().size();
    return notes == int(seededCount(kGeneralRoomId, true));
  }));
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    expectWindowLooksLike(dark ? QStringLiteral("task-board-dark") : QStringLiteral("task-board-light"));
  }
}

// Bob in the second tab accepts alice's call: alice's window of the running call over General.
TEST_F(ClientPicturesTest, TheWindowOfARunningCall) {
  config->getOrCreateProfile(QStringLiteral("Bob"));
  RoomWidgetImpl* room = aliceInGeneral();
  ASSERT_NE(room, nullptr);
  MainWidget* bob = logIn(1, QStringLiteral("Bob"), QStringLiteral("bob"));
  ASSERT_NE(bob, nullptr);
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  CallService* aliceCalls = CallService::instance(alice->viewContext());
  CallService* bobCalls = CallService::instance(bob->viewContext());
  aliceCalls->startOutgoingCall(kGeneralRoomId, kBobId);
  ASSERT_TRUE(waitUntil([&] { return bobCalls->currentCall() && bobCalls->currentCall()->state() == Call::Ringing; }));
  call_actions_impl::RingingDialog* ringing = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (ringing = findInApp<call_actions_impl::RingingDialog>()) != nullptr; }));
  QTest::mouseClick(ringing->findChild<MButton*>(QStringLiteral("acceptButton")), Qt::LeftButton);
  ASSERT_TRUE(
      waitUntil([&] { return aliceCalls->currentCall() && aliceCalls->currentCall()->state() == Call::Active; }));
  window->centralTabWidget()->setCurrentIndex(0);
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    for (auto* dialog : window->findChildren<call_actions_impl::ActiveCallDialog*>()) {
      if (dialog->call() == aliceCalls->currentCall() && dialog->isVisible()) return true;
    }
    return false;
  }));
  // Alice's side knows that bob is there, as the server reports him, listening and talking in the room.
  peer->setPresenceStatus(kBobId, PresenceStatus::Available);
  CUser* bobSeenByAlice = alice->viewContext()->model()->userPool()->getOrCreateCUser(kBobId);
  ASSERT_TRUE(waitUntil([&] {
    const UserIntercomSummary& intercom = bobSeenByAlice->userIntercomSummary();
    return bobSeenByAlice->presenceStatus() == PresenceStatus::Available &&
           intercom.roomIdsToReceiveAudioFrom().contains(kGeneralRoomId) &&
           intercom.roomIdsToStreamAudioTo().contains(kGeneralRoomId);
  }));
  for (const bool dark : {true, false}) {
    setDarkMode(dark);
    expectWindowLooksLike(dark ? QStringLiteral("call-dark") : QStringLiteral("call-light"));
  }
  aliceCalls->currentCall()->endCall(Call::LocalEnded);
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return !aliceCalls->currentCall() && !bobCalls->currentCall();
  }));
}

}  // namespace
}  // namespace client_pictures_test
