// The main widget's small watchers over a whole profile stack against the protocol peer: a
// refused handshake told in a box whose server text stays plain text, who controls whose screen
// kept in the room's summary, and the automatic login on the next turn of the loop.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include "app/main_widget/impl/AutoLoginer.h"
#include "app/main_widget/impl/CameraSnapshotMaker.h"
#include "app/main_widget/impl/IdleManager.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "media/video/AvVideoFrame.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/LoginResponse.h"
#include "protocol/LoginResponseStatus.h"
#include "protocol/SetIdleStateRequest.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "app/main_widget/impl/CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher.h"
#include "app/main_widget/impl/MainWidgetNetworkMessageHandler.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "model/CRoom.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/ResponseError.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "support/DisplayLanguage.h"
#include "support/LogCapture.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/LoginConfig.h"

namespace main_widget_watchers_test {

using main_widget_impl::AutoLoginer;
using main_widget_impl::CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher;
using main_widget_impl::MainWidgetNetworkMessageHandler;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Runs a complete client stack for alice against a peer that also knows bob. SetUp() leaves the
// client logged out, because some tests need to watch the login itself; the others call
// loginAndSync() first.
class MainWidgetWatchersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    // Both users belong to the room, so bob can share his screen there and let alice control it.
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    // The shared test profile knows only the sections registered with its configuration.
    view_util_test::testProfile();
    // The lookup relies on the testProfile() call above having run, and the ASSERT stops the test
    // if no configuration hangs directly under the application object.
    auto* config = qApp->findChild<ApplicationConfig*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(config);
    config->registerProfileConfigSection(LoginConfig());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    // Attached to the stack's main widget and not deleted by this fixture, so it must not be used
    // once the stack is reset.
    handler = new MainWidgetNetworkMessageHandler(stack->viewContext, stack->mainWidget());
  }

  void TearDown() override {
    // The client side goes before the peer, so its network never outlives the server it is
    // connected to.
    stack.reset();
    peer.reset();
  }

  // Writes the whole login section each time, so nothing from an earlier case carries over. An
  // empty password stands for a login that cannot be completed.
  void storeLogin(bool autoLogin, const QString& password) {
    Profile* profile = stack->viewContext->profile();
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(QStringLiteral("alice"));
    login.setQueldaServerHost(peer->serverAddress().host());
    login.setQueldaServerPort(peer->serverAddress().port());
    login.setPassword(password);
    login.setAutoLoginEnabled(autoLogin);
    login.saveTo(profile);
  }

  // Being the first member, it is constructed before SetUp() and destroyed last, so the test
  // authority is trusted for as long as the stack may open TLS connections.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  MainWidgetNetworkMessageHandler* handler = nullptr;
};

// The title and the words around the settings are English in every display language.
TEST_F(MainWidgetWatchersTest, ARefusedHandshakeIsToldWithTheProfilesSettingsAndTheServerTextStaysPlain) {
  // Another display language is set for the length of the test, so the English title and labels
  // expected below cannot come from the default language by chance.
  DisplayLanguageGuard chinese(Tr::Chinese);
  storeLogin(true, kPassword);
  // Rich text would turn this into bold words and an image. The test checks both the format of the
  // box and that the tags arrive unchanged.
  const QString serverText = QStringLiteral("<b>Go away</b> <img src=\"x\">");
  peer->setHandshakeError(ResponseError(serverText));
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QString title;
  QTimer closer;
  // A modal box runs its own event loop, so the test body may not get on while it is open. The
  // timer fires inside that loop, looks for the box each 10 ms, copies what it shows and closes
  // it.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      format = box->textFormat();
      title = box->windowTitle();
      // Logs out before the box closes, so that no login attempt goes on behind it while the
      // results are compared.
      stack->network()->logout();
      box->accept();
    }
  });
  closer.start(10);
  stack->network()->login();
  // A filled text doubles as the sign that the box was found, since the timer's handler is the
  // only place that sets it.
  ASSERT_TRUE(waitUntil([&] { return !text.isEmpty(); }));
  closer.stop();
  EXPECT_EQ(title, QStringLiteral("Client-Server Handshake Failed"));
  EXPECT_EQ(format, Qt::PlainText);
  // The server's text comes first, then an empty line, then the settings as storeLogin() wrote
  // them, one to a line.
  EXPECT_EQ(text, serverText + QStringLiteral("\r\n\r\nProfile: ") + stack->viewContext->profile()->profileName() +
                      QStringLiteral("\r\nUsername: alice\r\nChat Server Host: ") + peer->serverAddress().host() +
                      QStringLiteral("\r\nChat Server Port: ") + QString::number(peer->serverAddress().port()));
}

TEST_F(MainWidgetWatchersTest, RemoteControlGrantsAndTheEndOfSharingGoToTheRoomsSummary) {
  ASSERT_TRUE(stack->loginAndSync());
  // Taken before the broadcasts, so both waits watch the same summary object.
  RoomRemoteControlSummary* summary =
      stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom)->roomRemoteControlSummary();
  // Here the sharing user comes first, then the room, then the users allowed to control: bob lets
  // alice in.
  peer->broadcast(RemoteControlEnabledEvent(kBob, kTeamRoom, FlatSet<long long>{kAlice}));
  ASSERT_TRUE(waitUntil([&] { return summary->isRemoteControlEnabled(kBob, kAlice); }));
  // The order differs from the event above: room first, then the user whose sharing has ended.
  peer->broadcast(ScreenSharingFinishedEvent(kTeamRoom, kBob));
  // An empty set proves something only because the wait before it saw alice in it.
  ASSERT_TRUE(waitUntil([&] { return summary->usersInControl(kBob).isEmpty(); }));
}

TEST_F(MainWidgetWatchersTest, AutomaticLoginHappensOnTheNextTurnOnlyWhenWantedAndComplete) {
  struct Case {
    bool autoLogin;
    QString password;
    bool expectLogin;
    // Wanted, with server and user, but without a password: said, not left offline silently.
    bool expectPasswordMissing;
  };
  // All four combinations of the switch and the password. Only the first logs in; only the third,
  // wanted but without a password, reports the missing password; the two with the switch off do
  // nothing.
  const Case cases[] = {
      {true, kPassword, true, false}, {false, kPassword, false, false}, {true, QString(), false, true},
      {false, QString(), false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoLogin);
    SCOPED_TRACE(c.password.toStdString());
    // Each round has to start offline, because a network that is already logged in is left alone.
    // The turns that follow let the signals of this logout pass before the new spy is attached.
    stack->network()->logout();
    nextTurns();
    storeLogin(c.autoLogin, c.password);
    QSignalSpy stateChanges(stack->network(), &Network::networkStateChanged);
    AutoLoginer* loginer = AutoLoginer::loginLater(stack->viewContext->profile(), stack->network());
    // Attaching this spy after the call loses nothing, since the loginer acts only on a later turn
    // of the loop.
    QSignalSpy passwordMissing(loginer, &AutoLoginer::passwordMissing);
    EXPECT_EQ(stateChanges.count(), 0);  // not inside the call
    nextTurns();
    // A login passes through more than one state, so the test asks only whether there was a change
    // and not how many.
    EXPECT_EQ(stateChanges.count() > 0, c.expectLogin);
    EXPECT_EQ(passwordMissing.count(), c.expectPasswordMissing ? 1 : 0);
  }
}

TEST_F(MainWidgetWatchersTest, LosingThePermissionBlanksOtherUsersDetailsAndRegainingItSyncsThemAgain) {
  ASSERT_TRUE(stack->loginAndSync());
  // Nothing keeps the pointer: the watcher is attached to the main widget and works by reacting to
  // permission changes.
  new CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher(stack->viewContext, stack->mainWidget());
  UserEngine* users = stack->engine()->userEngine();
  // Rebuilds the user with a new first name and copies the rest, the modification time included,
  // so a later change of that time is not the helper's doing.
  const auto named = [&](qint64 userId, const QString& firstName) {
    User user = users->allUsers().findByUserId(userId);
    UserProperties properties = user.properties();
    properties.setFirstName(firstName);
    users->updateUser(User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(),
                           properties, user.createdUtcMillis(), user.lastModifiedUtcMillis()));
  };
  // Reads the engine again at each call, because a User fetched earlier is a copy and would not
  // show the watcher's update.
  const auto firstName = [&](qint64 userId) { return users->allUsers().findByUserId(userId).properties().firstName(); };
  const auto modified = [&](qint64 userId) { return users->allUsers().findByUserId(userId).lastModifiedUtcMillis(); };
  // Grants the permission first, so that the denial below is a real change and the names are set
  // while details may be seen.
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  named(kAlice, QStringLiteral("Alice"));
  named(kBob, QStringLiteral("Bob"));

  // The watcher acts within this call, so no wait is needed. Bob's name is blanked; alice is the
  // logged-in user and keeps her own.
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allDenied());
  EXPECT_EQ(firstName(kBob), QString());
  EXPECT_EQ(firstName(kAlice), QStringLiteral("Alice"));

  // Read after the blanking, so a larger value below can come only from regaining the permission.
  const qint64 bobModifiedBefore = modified(kBob);
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  EXPECT_GT(modified(kBob), bobModifiedBefore);  // marked for the forced synchronisation
}

}  // namespace main_widget_watchers_test

namespace main_widget_watchers_test {

// The idle state goes to the server as a watched request; with periodic camera shots off every
// change of the profile tells the server there is no shot, and a picture that makes no JPEG is
// logged and sends nothing. (The shots themselves, from the main widget's own maker and a camera,
// are in the shell's tests.)
TEST_F(MainWidgetWatchersTest, IdleStateAndTheEmptyCameraSnapshotReachTheServer) {
  auto* config = qApp->findChild<ApplicationConfig*>(QString(), Qt::FindDirectChildrenOnly);
  // Has to precede the managers created below and the getFrom() call, since the shared profile
  // knows only registered sections.
  config->registerProfileConfigSection(MyPresenceStatusConfig());
  ASSERT_TRUE(stack->loginAndSync());
  auto* idleManager = new main_widget_impl::IdleManager(stack->viewContext, stack->mainWidget());
  auto* snapshotMaker = new main_widget_impl::CameraSnapshotMaker(stack->viewContext, stack->mainWidget());
  EXPECT_EQ(snapshotMaker->cameraListener(), nullptr) << "no camera is opened while the shots are off";

  // Called directly in place of a real idle detector, so the test doesn't depend on the machine's
  // input activity.
  idleManager->onIdleStateChanged(true);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetIdleStateRequest) == 1; }));
  EXPECT_TRUE(peer->lastReceivedAs<SetIdleStateRequest>(NetworkMessageType::SetIdleStateRequest)->isIdleState());

  // Counted from here on, because snapshots may have reached the peer earlier in the test.
  const int snapshotsBefore = peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast);
  Profile* profile = stack->viewContext->profile();
  MyPresenceStatusConfig presence = MyPresenceStatusConfig::getFrom(profile);
  presence.setUsePeriodicCameraShotsForMyUserPicture(false);
  // The shots may already be off, in which case saving that flag alone would change nothing.
  // Raising the timeout by one makes sure that the saved section differs and a change is
  // announced.
  presence.setUserIdleDetectorTimeoutInMinutes(presence.userIdleDetectorTimeoutInMinutes() + 1);
  presence.saveTo(profile);
  ASSERT_TRUE(waitUntil(
      [&] { return peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast) == snapshotsBefore + 1; }));
  const auto snapshot =
      peer->lastReceivedAs<CameraSnapshotBroadcast>(NetworkMessageType::CameraSnapshotBroadcast);
  // Empty image data is how the message says that there is no shot.
  EXPECT_TRUE(snapshot->cameraSnapshotImageData().isEmpty());

  {
    LogCapture log;
    // A default-constructed frame holds no picture, so the conversion to JPEG fails and the error
    // path runs.
    snapshotMaker->onVideoFrameReady(av_media_kit::VideoFrame());
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot convert image to JPEG format")));
  }
  // What is sent after it arrives after it: a snapshot would be there once the idle state is.
  idleManager->onIdleStateChanged(false);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetIdleStateRequest) == 2; }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast), snapshotsBefore + 1);
}

}  // namespace main_widget_watchers_test

namespace main_widget_watchers_test {

// A refused login (the password was changed elsewhere) brings the login dialog over the main
// widget; an accepted one does not.
TEST_F(MainWidgetWatchersTest, ARefusedLoginShowsTheLoginDialogOverTheMainWidget) {
  // Goes through all widgets of the application, shown or not, so a form that was created but is
  // still hidden counts too.
  auto loginForms = [] {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (qobject_cast<user_login_dialog_impl::UserLoginForm*>(widget)) ++count;
    }
    return count;
  };
  // Handed straight to the handler, without the server. The accepted response comes first, because
  // a form opened by the refused one would spoil the count of zero.
  handler->onNetworkMessage(LoginResponse(1, LoginResponseStatus::Success, QByteArray("s"), kAlice, false));
  nextTurns();
  EXPECT_EQ(loginForms(), 0);
  handler->onNetworkMessage(LoginResponse(2, LoginResponseStatus::InvalidPasswordError, QByteArray(), -1, false));
  nextTurns();
  EXPECT_EQ(loginForms(), 1);
  // The form's window() being the main window shows that it lies inside that window and is not a
  // separate top-level dialog.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (qobject_cast<user_login_dialog_impl::UserLoginForm*>(widget)) {
      EXPECT_EQ(widget->window(), stack->mainWindow()) << "over the profile's window";
    }
  }
}

}  // namespace main_widget_watchers_test

namespace main_widget_watchers_test {

// A main widget built on the welcome widget's logged-in network keeps that session: the automatic
// login does not connect again.
TEST_F(MainWidgetWatchersTest, AutomaticLoginLeavesALoggedInNetworkAlone) {
  // The same complete settings that make the automatic login connect in the test of the four
  // cases. The only difference here is that the network is already logged in.
  storeLogin(true, kPassword);
  ASSERT_TRUE(stack->loginAndSync());
  // loginAndSync() has sent a login request already, so the comparison is with this number and not
  // with zero.
  const int loginsBefore = peer->receivedCount(NetworkMessageType::LoginRequest);
  QSignalSpy stateChanges(stack->network(), &Network::networkStateChanged);
  AutoLoginer::loginLater(stack->viewContext->profile(), stack->network());
  nextTurns();
  // No state change means that the session was not dropped and opened again, which isLoggedIn()
  // alone would not reveal.
  EXPECT_EQ(stateChanges.count(), 0);
  EXPECT_TRUE(stack->network()->isLoggedIn());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), loginsBefore);
}

}  // namespace main_widget_watchers_test
