// Screen sharing on a Wayland desktop, whose own dialog decides what is shared: alice shares
// through her room view's Share Screen action over a fake screen cast portal on the test's private
// bus, bob watches in his room view, both logged in to the protocol peer over real TLS. When the
// desktop's dialog is cancelled or refused, or the desktop ends the cast while bob watches, alice
// is told why in her display language and the sharing ends for everyone: her action is unchecked,
// the sharing control goes, the server hears it, and bob's pane goes.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <spa/param/video/raw.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "TwoUsersSharingFixture.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "support/PrivateDBus.h"
#include "support/Screenshot.h"
#include "support/pipewire/PrivatePipeWire.h"
#include "tests/platform/screen_capture_portal/FakeScreenCastPortal.h"
#include "tests/platform/screen_capture_portal/TestVideoSource.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

namespace portal_sharing_peer_test {

using pipewire_test::PrivatePipeWire;
using platform_screen_capture_impl::PortalScreenCastBackend;
using platform_screen_capture_impl::PortalScreenCastSession;
using screen_capture_portal_test::FakePortalHost;
using screen_capture_portal_test::FakeScreenCastPortal;
using screen_capture_portal_test::PortalStep;
using screen_capture_portal_test::TestVideoSource;
using screen_sharing_gui_impl::ScreenSharingControlImpl;
using view_util_test::nextTurns;

const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

constexpr int kPortalWaitMs = 5000;

class PortalSharingPeerTest : public two_users_sharing_test::TwoUsersSharingTest {
 protected:
  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    host.emplace();
    TwoUsersSharingTest::SetUp();
  }

  void TearDown() override {
    if (QMessageBox* message = stoppedByDesktopMessage()) delete message;
    TwoUsersSharingTest::TearDown();
    Tr::setDisplayLanguage(Tr::English);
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

  std::optional<FakePortalHost> host;
  PrivatePipeWire daemon;
  std::unique_ptr<TestVideoSource> source;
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
