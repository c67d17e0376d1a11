// Back and forward in the navigation pane's tool bar of the real main window, logged in to the
// protocol peer through the login dialog: three rooms visited one after the other are walked back
// to the first and forward to the last again, and the rooms left are offered as recent rooms.
#include <QMessageBox>

#include "ShellTestSupport.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/ServerCertificatePinStore.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/navigation_pane/impl/room_history/NavigationHistoryWidget.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "widgets/mbutton/MButton.h"

namespace shell_test {
namespace navigation_history_shell {

// Visited in this order by the test, so the first id is the oldest entry of the history and the
// last is the room on screen when the walk back begins.
constexpr qint64 kRoomIds[] = {2301, 2302, 2303};

class NavigationHistoryShellTest : public ShellFixture {
 protected:
  // The server is filled before it starts, so the rooms and their messages are already there at
  // the first login.
  void SetUp() override {
    ShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    room_widget::registerRoomWidget();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
    qint64 messageId = 23000;
    for (qint64 roomId : kRoomIds) {
      peer->addRoom(PeerRoom{roomId, QStringLiteral("Room %1").arg(roomId), true, {kAliceId}});
      for (int i = 0; i < 3; ++i, ++messageId) {
        // Message ids run on from 23000 across the rooms, so the subtraction puts message 23000
        // exactly at start and each later one a second after the one before: 23008, the last of
        // the nine, comes at start + 8000 ms, still well in the past.
        const qint64 created = start + messageId * 1'000 - 23'000'000;
        TextMessageProperties properties;
        // Alice has read each message at the moment it was created, so no room opens with unread
        // messages.
        properties.mutableTextMessageReadTimestamps().insert(kAliceId, created);
        peer->store().putTextMessage(TextMessage(messageId, kAliceId, roomId, 0, TextMessageType::Regular,
                                                 TextMarkupType::TextPlain, QStringLiteral("Note %1").arg(messageId),
                                                 properties, created, created));
      }
    }
    // A self-signed certificate makes the client ask whether to trust it; logIn waits for that
    // question and fails without it.
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    // Only the profile's name is set here; logIn types host, port, user name and password into the
    // form.
    config->getOrCreateProfile(QStringLiteral("Work"));
  }

  // GoogleTest calls this even when SetUp failed at an assertion; peer is set before the assertion
  // on its start, so it can be dereferenced here.
  void TearDown() override {
    ShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    // The pin comes from the trust answer given in logIn and is found by the peer's address, so it
    // has to go before the peer does.
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  // Returns null if the form, the question or the main widget doesn't appear. The checks are
  // EXPECT with explicit returns because ASSERT macros need a function returning void.
  MainWidget* logIn() {
    openMainWindow();
    UserLoginForm* form = findInApp<UserLoginForm>();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    form->hostField()->setText(peer->serverAddress().host());
    form->portField()->setText(QString::number(peer->serverAddress().port()));
    form->userNameField()->setText(QStringLiteral("alice"));
    form->passwordField()->setText(kAlicePassword);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    QMessageBox* box = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
    if (!box) return nullptr;
    QTest::mouseClick(buttonOf(box, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000));
    // The main widget can be there before the rooms have arrived, and the test shows them by id,
    // so this waits until the engine knows all three. With no main widget the condition stays
    // false until the time runs out.
    EXPECT_TRUE(waitUntil(
        [&] {
          RoomEngine* rooms = mainWidget ? mainWidget->viewContext()->model()->engine()->roomEngine() : nullptr;
          if (!rooms) return false;
          for (qint64 roomId : kRoomIds) {
            if (rooms->findRoomByRoomId(roomId).isNull()) return false;
          }
          return true;
        },
        20'000));
    return mainWidget;
  }

  // A room's widget may exist while another room covers it, so finding it isn't enough: it must be
  // visible too.
  static bool isShown(MainWidget* mainWidget, qint64 roomId) {
    QWidget* room = mainWidget->viewContext()->findRoomWidget(roomId);
    return room && room->isVisible();
  }

  // Gives null while the pane has no tool bar yet, which lets the test poll it.
  static navigation_pane_impl::NavigationPaneToolBar* toolBarOf(MainWidget* mainWidget) {
    for (QWidget* child : mainWidget->findChildren<QWidget*>()) {
      if (auto* toolBar = dynamic_cast<navigation_pane_impl::NavigationPaneToolBar*>(child)) return toolBar;
    }
    return nullptr;
  }

  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(NavigationHistoryShellTest, BackAndForwardMoveBetweenThreeVisitedRooms) {
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  ViewContext* viewContext = mainWidget->viewContext();
  navigation_pane_impl::NavigationPaneToolBar* toolBar = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (toolBar = toolBarOf(mainWidget)) != nullptr; }, 20'000));
  for (qint64 roomId : kRoomIds) {
    viewContext->showRoom(roomId);
    ASSERT_TRUE(waitUntil([&] { return isShown(mainWidget, roomId); }, 20'000)) << roomId;
    // Lets pending events run before the next room is shown, so each visit is a step of its own.
    nextTurns();
  }
  // After visiting 2301, 2302 and 2303 the recent rooms are 2302, then 2301: the latest left comes
  // first, and the room on screen isn't listed.
  ASSERT_TRUE(waitUntil([&] {
    return MainWidgetUiConfig::getFrom(viewContext->profile()).roomHistory() ==
           QList<qint64>({kRoomIds[1], kRoomIds[0]});
  }));
  EXPECT_TRUE(toolBar->roomHistoryButton()->isEnabled());

  MButton* back = toolBar->navigationHistoryWidget()->backButton();
  MButton* forward = toolBar->navigationHistoryWidget()->forwardButton();
  ASSERT_TRUE(back->isEnabled());
  writeScreenshot(window.data(), QStringLiteral("navigation_history_third_room"));
  struct Step {
    MButton* button;
    qint64 roomId;
  };
  // From 2303 the clicks lead to 2302, 2301, 2302 and 2303. Going back must therefore keep the
  // rooms ahead, or the forward steps would have nowhere to go.
  const QList<Step> steps = {{back, kRoomIds[1]}, {back, kRoomIds[0]}, {forward, kRoomIds[1]}, {forward, kRoomIds[2]}};
  for (const Step& step : steps) {
    // A click on a disabled button does nothing, so this stops at once instead of waiting 20
    // seconds for a room that won't come.
    ASSERT_TRUE(step.button->isEnabled()) << step.roomId;
    QTest::mouseClick(step.button, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return isShown(mainWidget, step.roomId); }, 20'000)) << step.roomId;
    nextTurns();
  }
  // Back at 2303, the newest visit, nothing lies ahead.
  EXPECT_FALSE(forward->isEnabled());
}

}  // namespace navigation_history_shell
}  // namespace shell_test
