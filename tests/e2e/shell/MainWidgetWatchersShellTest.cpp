// The real main widget's own watchers against the peer. Its handler of the server's messages tells
// a refused handshake in a box and keeps who controls whose shared screen. Its idle manager sets the idle detector up
// from the profile's presence settings, follows their changes, and tells the server each change of
// the idle state (the session's input comes from a virtual source; each check of the detector is
// run by hand, as its one-second timer runs it). Its watcher of the right to see other users'
// personal details blanks them in the local data when the server takes the right away and fetches
// them again when it gives it back.
#include <QMessageBox>
#include <QTimer>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "engine/Engine.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/ResponseError.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "engine/UserEngine.h"
#include "model_types/GlobalPermissionKey.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PermissionState.h"
#include "model_types/UserProperties.h"
#include "model_types/UserSet.h"
#include "app/main_widget/impl/IdleManager.h"
#include "core/misc/IdleDetector.h"
#include "core/misc/ScreenSaverObserver.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "platform/idle/IdleSource.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetIdleStateRequest.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"

namespace shell_test {
namespace {

constexpr qint64 kColleagueId = 502;
const QString kColleaguePassword = QStringLiteral("bob-Pa55word-4417");

class MainWidgetWatchersShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    PlatformIdle::setSource(&idleSource);
    ScreenSaverObserver::instance()->checkScreenSaverRunning();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      peer.addAccount(QStringLiteral("bob"), kColleaguePassword, kColleagueId);
      peer.store().addRoom(kRoomId, QStringLiteral("Team"), true, {kAliceId, kColleagueId});
      for (const qint64 userId : {kAliceId, kColleagueId}) {
        User user = peer.store().user(userId);
        UserProperties properties = user.properties();
        properties.setFirstName(userId == kAliceId ? QStringLiteral("Alice") : QStringLiteral("Bob"));
        peer.store().putUser(User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(),
                                  properties, user.createdUtcMillis(), user.lastModifiedUtcMillis()));
      }
    }));
    profile = saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, LogsInByItself::Yes);
    nextTurns();
  }

  void TearDown() override {
    PeerShellFixture::TearDown();
    PlatformIdle::setSource(nullptr);
  }

  // The profile logs in by itself; the main widget once it is logged in with its own user known.
  MainWidget* loggedInMainWidget() {
    openMainWindow();
    return mainWidgetOnceLoggedIn();
  }

  // The idle states the server was told, in order, once there are `count` of them.
  QList<bool> toldIdleStates(int count) {
    if (!waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetIdleStateRequest) >= count; })) return {};
    QList<bool> states;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::SetIdleStateRequest))
      states.append(static_cast<const SetIdleStateRequest&>(*message).isIdleState());
    return states;
  }

  static constexpr qint64 kRoomId = 8301;

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  VirtualIdleSource idleSource;
  Profile* profile = nullptr;
};

TEST_F(MainWidgetWatchersShellTest, TheServerHearsTheUserGoAwayAfterTheStoredTimeAndComeBackWhenItIsLonger) {
  MyPresenceStatusConfig presence = MyPresenceStatusConfig::getFrom(profile);
  presence.setUserIdleDetectorTimeoutInMinutes(20);
  presence.saveTo(profile);
  nextTurns();
  MainWidget* mainWidget = loggedInMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  auto* manager = mainWidget->findChild<main_widget_impl::IdleManager*>();
  ASSERT_NE(manager, nullptr) << "the main widget's own idle manager";
  const auto check = [manager] { ASSERT_TRUE(QMetaObject::invokeMethod(manager->idleDetector(), "service")); };

  // Twenty minutes and a second without input: away after the stored twenty minutes.
  idleSource.setMillisSinceLastInput(20 * 60 * 1000 + 1000);
  check();
  EXPECT_EQ(toldIdleStates(1), QList<bool>{true});

  // The user lets it be half an hour: the same quiet time is no longer away.
  presence.setUserIdleDetectorTimeoutInMinutes(30);
  presence.saveTo(profile);
  nextTurns();
  check();
  EXPECT_EQ(toldIdleStates(2), (QList<bool>{true, false}));
}

TEST_F(MainWidgetWatchersShellTest, OtherUsersDetailsGoWithTheRightToSeeThemAndComeBackWithIt) {
  MainWidget* mainWidget = loggedInMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  UserEngine* users = mainWidget->viewContext()->model()->engine()->userEngine();
  const auto firstName = [users](qint64 userId) { return users->findUserByUserId(userId).properties().firstName(); };
  ASSERT_TRUE(waitUntil([&] { return firstName(kColleagueId) == QStringLiteral("Bob"); }));

  GlobalPermissions denied = GlobalPermissions::allGranted();
  denied.setState(GlobalPermissionKey::CanSeeOtherUsersPropertiesPersonalDetails, PermissionState::Denied);
  peer->setBasicGlobalPermissions(denied);
  ASSERT_TRUE(waitUntil([&] { return firstName(kColleagueId).isEmpty(); }));
  EXPECT_EQ(firstName(kAliceId), QStringLiteral("Alice")) << "the own user keeps its details";

  peer->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  EXPECT_TRUE(waitUntil([&] { return firstName(kColleagueId) == QStringLiteral("Bob"); }))
      << "fetched again from the server";
}

TEST_F(MainWidgetWatchersShellTest, WhoControlsWhoseScreenIsKeptInTheRoomsSummary) {
  MainWidget* mainWidget = loggedInMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  Model* model = mainWidget->viewContext()->model();
  ASSERT_TRUE(waitUntil([&] { return model->roomPool()->getOrCreateCRoom(kRoomId) != nullptr; }));
  RoomRemoteControlSummary* summary = model->roomPool()->getOrCreateCRoom(kRoomId)->roomRemoteControlSummary();
  peer->broadcast(RemoteControlEnabledEvent(kColleagueId, kRoomId, FlatSet<long long>{kAliceId}));
  ASSERT_TRUE(waitUntil([&] { return summary->isRemoteControlEnabled(kColleagueId, kAliceId); }));
  peer->broadcast(ScreenSharingFinishedEvent(kRoomId, kColleagueId));
  EXPECT_TRUE(waitUntil([&] { return summary->usersInControl(kColleagueId).isEmpty(); }));
}

TEST_F(MainWidgetWatchersShellTest, ARefusedHandshakeIsToldInABoxWithTheProfilesServer) {
  // A folder of an earlier run: the profile gets its main widget, which logs in by itself.
  main_widget_impl::DatabaseFileLocker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr)
      .obtainDataBaseFilePathName();
  peer->setHandshakeError(ResponseError(QStringLiteral("Not today")));
  QString title;
  QString text;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  closer.start(10);
  openMainWindow();
  ASSERT_NE(qobject_cast<MainWidget*>(tab(0)), nullptr);
  ASSERT_TRUE(waitUntil([&] { return !text.isEmpty(); }, 20'000));
  closer.stop();
  EXPECT_EQ(title, QStringLiteral("Client-Server Handshake Failed"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Not today\r\n\r\nProfile: Work\r\nUsername: alice\r\n")))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("Chat Server Port: ") + QString::number(peer->serverAddress().port())));
}

}  // namespace
}  // namespace shell_test
