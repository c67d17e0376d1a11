// Screen sharing on a Wayland desktop, whose own dialog decides what is shared: alice shares
// through her room view's Share Screen action over a fake screen cast portal on the test's private
// bus, bob watches in his room view, both logged in to the protocol peer over real TLS. When the
// desktop's dialog is cancelled or refused, or the desktop ends the cast while bob watches, alice
// is told why in her display language and the sharing ends for everyone: her action is unchecked,
// the sharing control goes, the server hears it, and bob's pane goes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <spa/param/video/raw.h>
#include <unistd.h>

#include "ScreenSharerPeerFixture.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "support/PrivateDBus.h"
#include "support/Screenshot.h"
#include "support/pipewire/PrivatePipeWire.h"
#include "tests/platform/screen_capture_portal/FakeScreenCastPortal.h"
#include "tests/platform/screen_capture_portal/TestVideoSource.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/screen_sharer/RemoteScreenPane.h"
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

namespace portal_sharing_peer_test {

using pipewire_test::PrivatePipeWire;
using platform_remote_input::RecordingInputInjector;
using platform_screen_capture_impl::PortalScreenCastBackend;
using platform_screen_capture_impl::PortalScreenCastSession;
using room_widget_impl::RoomWidgetImpl;
using screen_capture_portal_test::FakePortalHost;
using screen_capture_portal_test::FakeScreenCastPortal;
using screen_capture_portal_test::PortalStep;
using screen_capture_portal_test::TestVideoSource;
using screen_sharer_impl::RemoteScreenPaneImpl;
using screen_sharer_impl::ScreenSharerImpl;
using screen_sharing_gui_impl::ScreenSharingControlImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

constexpr int kPortalWaitMs = 5000;

class PortalSharingPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    host.emplace();
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setScreenCaptureAccess(true);
    permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(permissions);
    platform_remote_input::InputInjector::setInjector(std::make_shared<RecordingInputInjector>());
    room_widget::registerRoomWidget();
    RoomWidgetSlots::instance().screenSharer = [](qint64 roomId, ViewContext* context, QObject* parent) -> QObject* {
      return ScreenSharer::createImpl(roomId, context, parent);
    };
    RoomWidgetSlots::instance().remoteScreenPane = &RemoteScreenPane::createImpl;

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    bob = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr, nullptr,
                                             QStringLiteral("bob"));
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_TRUE(bob->loginAndSync());
    QObject::connect(bob->network(), &Network::networkMessage, [this](const NetworkMessage& message) {
      if (message.type() == NetworkMessageType::ScreenSharingFinishedEvent) ++bobsEnds;
    });
  }

  void TearDown() override {
    if (QMessageBox* message = stoppedByDesktopMessage()) delete message;
    delete aliceRoom.data();
    delete bobRoom.data();
    nextTurns();
    Tr::setDisplayLanguage(Tr::English);
    RoomWidgetSlots::instance().screenSharer = nullptr;
    RoomWidgetSlots::instance().remoteScreenPane = nullptr;
    bob.reset();
    alice.reset();
    peer.reset();
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
    source.reset();
    host.reset();
  }

  // A new desktop: its portal answers as the test set it up, the capture goes through it, and only
  // the first grab of a sharing counts as a new capture.
  void publishPortal() {
    ASSERT_TRUE(host->publish(PrivateDBus::address));
    platform_screen_capture::ScreenCaptureBackend::setBackend(
        std::make_shared<PortalScreenCastBackend>(QDBusConnection::sessionBus(), [] { return qint64(0); }));
  }

  static RoomWidgetImpl* openRoom(ViewContextStack* stack) {
    stack->mainWindow()->resize(640, 480);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    auto* room =
        dynamic_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, stack->mainWidget()));
    EXPECT_NE(room, nullptr);
    room->setGeometry(stack->mainWidget()->rect());
    room->show();
    nextTurns();
    return room;
  }

  ScreenSharingControlImpl* aliceControl() const {
    auto* sharer = dynamic_cast<ScreenSharerImpl*>(aliceRoom->screenSharerHolder()->screenSharer());
    return sharer ? dynamic_cast<ScreenSharingControlImpl*>(sharer->screenSharingControl()) : nullptr;
  }
  RemoteScreenPaneImpl* bobsPane() const {
    const QList<RemoteScreenPane*>& panes = bobRoom->mainTabWidget()->remoteScreenPanes();
    return panes.isEmpty() ? nullptr : dynamic_cast<RemoteScreenPaneImpl*>(panes.first());
  }
  // Over alice's window.
  QMessageBox* stoppedByDesktopMessage() const {
    return alice ? alice->mainWindow()->findChild<QMessageBox*>(QStringLiteral("screenSharingStoppedByDesktopMessage"))
                 : nullptr;
  }
  int finishedAtPeer() const { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand); }
  bool grantsWithdrawnAtPeer() const {
    const auto requests = peer->receivedMessages(NetworkMessageType::SetRemoteControlEnabledRequest);
    return !requests.isEmpty() &&
           static_cast<const SetRemoteControlEnabledRequest&>(*requests.last()).enabledUserIds().isEmpty();
  }

  // The message is shown over alice's window, the sharing is over everywhere, and "Ok" closes it.
  void expectSharingEndedWithMessage(QPointer<ScreenSharingControlImpl> control, QAction* share, int finishedBefore,
                                     const QString& text, const QString& screenshot = {}) {
    QPointer<QMessageBox> message;
    ASSERT_TRUE(waitUntil([&] { return (message = stoppedByDesktopMessage()) != nullptr; }));
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), text);
    ASSERT_NE(message->button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(message->button(QMessageBox::Ok)->text(), TrCommon::ok());
    if (!screenshot.isEmpty()) writeScreenshot(message.data(), screenshot);

    ASSERT_TRUE(waitUntil([&] { return control.isNull(); }));
    EXPECT_EQ(aliceRoom->screenSharerHolder()->screenSharer(), nullptr);
    EXPECT_FALSE(share->isChecked());
    ASSERT_TRUE(waitUntil([&] { return finishedAtPeer() == finishedBefore + 1; }));
    EXPECT_TRUE(grantsWithdrawnAtPeer());
    // No second dialog asks the user, and the portal's session is let go.
    EXPECT_EQ(host->portal()->calls().count("CreateSession"), 1);

    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return message.isNull(); }));
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::optional<FakePortalHost> host;
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<ViewContextStack> bob;
  QPointer<RoomWidgetImpl> aliceRoom;
  QPointer<RoomWidgetImpl> bobRoom;
  PrivatePipeWire daemon;
  std::unique_ptr<TestVideoSource> source;
  int bobsEnds = 0;
};

TEST_F(PortalSharingPeerTest, ARefusedDesktopDialogEndsTheSharingWithTheReasonInTheDisplayLanguage) {
  struct Case {
    const char* name;
    QString method;
    uint response;  // 1 cancelled, 2 any other failure
    bool wholeScreen;
    Tr::LanguageId language;
    QString message;
  };
  const Case cases[] = {
      {"the dialog cancelled while sharing the framed area", "Start", 1, false, Tr::English,
       "Screen sharing did not start: the desktop's sharing dialog was cancelled or refused."},
      {"the choice of sources failing while sharing a whole screen", "SelectSources", 2, true, Tr::German,
       "Die Bildschirmfreigabe wurde nicht gestartet: Der Freigabedialog des Desktops wurde abgebrochen oder "
       "abgelehnt."},
  };
  aliceRoom = openRoom(alice.get());
  QAction* share = aliceRoom->actions()->shareScreenAction();
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(waitUntil([&] { return share->isEnabled(); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeScreenCastPortal* portal = host->fresh();
    portal->steps.insert(c.method, {PortalStep::Answer, c.response});
    publishPortal();
    Tr::setDisplayLanguage(c.language);
    const int finishedBefore = finishedAtPeer();

    share->trigger();
    ASSERT_TRUE(share->isChecked());
    QPointer<ScreenSharingControlImpl> control = aliceControl();
    ASSERT_FALSE(control.isNull());
    if (c.wholeScreen) {
      control->startCapturingTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
    } else {
      control->enableScreenSharingAction()->trigger();
    }
    ASSERT_TRUE(control->isScreenSharingEnabled());
    expectSharingEndedWithMessage(control, share, finishedBefore, c.message);
    if (HasFatalFailure()) return;
    QTRY_COMPARE_WITH_TIMEOUT(portal->sessionCloseCalls(), 1, kPortalWaitMs);
  }
}

TEST_F(PortalSharingPeerTest, TheDesktopEndingTheCastEndsTheSharingForBobAndTellsAlice) {
  QString why;
  if (!daemon.start(&why)) {
    if (PrivatePipeWire::isRequired()) FAIL() << why.toStdString();
    GTEST_SKIP() << why.toStdString();
  }
  source = std::make_unique<TestVideoSource>(daemon.connect(), SPA_VIDEO_FORMAT_BGRx, QSize(64, 48),
                                             QColor(220, 40, 30), QColor(30, 160, 220));
  const quint32 node = source->waitForNodeId(kPortalWaitMs);
  ASSERT_NE(node, 0u);
  FakeScreenCastPortal* portal = host->fresh();
  portal->streams = {{node,
                      {{QStringLiteral("source_type"), PortalScreenCastSession::MonitorSource},
                       {QStringLiteral("size"), FakeScreenCastPortal::pairValue(32, 24)}}}};
  const int fd = daemon.connect();
  portal->pipeWireRemote = QDBusUnixFileDescriptor(fd);
  ::close(fd);
  publishPortal();

  aliceRoom = openRoom(alice.get());
  bobRoom = openRoom(bob.get());
  QAction* share = aliceRoom->actions()->shareScreenAction();
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(waitUntil([&] { return share->isEnabled(); }));
  share->trigger();
  QPointer<ScreenSharingControlImpl> control = aliceControl();
  ASSERT_FALSE(control.isNull());
  control->startCapturingTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
  ASSERT_TRUE(waitUntil([&] { return bobsPane() && !bobsPane()->sharedScreenViewport()->viewPortImage().isNull(); }));

  // The user stops sharing in the desktop's own control.
  portal->closeSessionFromDesktop();
  expectSharingEndedWithMessage(control, share, 0, "Screen sharing ended: the desktop stopped sharing the screen.",
                                QStringLiteral("screen_sharing_ended_by_desktop_message"));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitUntil([&] { return bobsEnds == 1; }));
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return bobsPane() == nullptr;
  }));
}

}  // namespace portal_sharing_peer_test
