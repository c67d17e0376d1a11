// The real main window of a profile whose first login meets a company over the frame limit: the
// server sends alice's chart of users, rooms and memberships uncompressed and as it is, in a frame
// the client cannot take. The window says so once, in words, above the views, and the spinner of
// the synchronisation does not turn for ever; the server's announcements that follow neither ask
// for the chart again nor tell it again. When the reason changes while the banner shows (the
// server, asked again ten minutes on, does not answer), the banner's words follow it.
#include <QPointer>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/ChartObstacleBanner.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerFault.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/SyncProgress.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace {

using main_widget_impl::ChartObstacleBanner;

constexpr qint64 kTeamRoomId = 7001;
constexpr qint64 kFirstColleagueId = 10'000;
// About 337 bytes a membership plain: the chart is over the 8 MiB limit.
constexpr int kColleagues = 27'000;

class ChartObstacleShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      PeerStore& store = peer.store();
      store.addRoom(kTeamRoomId, QStringLiteral("Team"), true, {kAliceId});
      for (qint64 id = kFirstColleagueId; id < kFirstColleagueId + kColleagues; ++id) {
        store.addUser(id, QStringLiteral("colleague%1").arg(id));
        store.putMembership(UserToRoomRelation(id, kTeamRoomId, UserToRoomRelationProperties()));
      }
      peer.setCompression(false);
      peer.setSendingOverTheFrameLimit(true);
    }));
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword, LogsInByItself::Yes);
    nextTurns();
  }

  void TearDown() override {
    PeerShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
  }

  int chartRequests() const { return peer->receivedCount(NetworkMessageType::UsersToRoomsChartRequest); }

  // The window logged in, the banner up with the words for a chart too large, and the first
  // cycle ended without it.
  void logInToTheBanner(main_widget_impl::MainWidgetImpl** mainWidget, QPointer<ChartObstacleBanner>* banner) {
    openMainWindow();
    *mainWidget =
        qobject_cast<main_widget_impl::MainWidgetImpl*>(mainWidgetOnceLoggedIn([](MainWidget*) { return true; }));
    ASSERT_NE(*mainWidget, nullptr);
    ASSERT_TRUE(waitUntil([&] { return (*banner = findInApp<ChartObstacleBanner>()) && (*banner)->isVisible(); },
                          20'000));
    EXPECT_EQ((*banner)->label()->text(), ChartObstacleBanner::text(Controller::ChartObstacle::TooLarge));
    Controller* controller = (*mainWidget)->viewContext()->controller();
    ASSERT_TRUE(waitUntil([&] { return !controller->syncProgressInfo().isInProgress(); }));
    EXPECT_TRUE(waitUntil([&] { return findInApp<UiSchemeWidget>() != nullptr; }));
  }

  // Time passes on the clock seam a step at a time, the server saying something after each step,
  // so that the connection's silence time-out never runs out.
  void passTime(ManualUtcClock& clock, Network* network, qint64 millis) {
    constexpr qint64 kStepMillis = 20'000;
    int heard = 0;
    const QMetaObject::Connection hearing =
        QObject::connect(network, &Network::networkMessage, network, [&](const NetworkMessage& message) {
          if (message.type() == NetworkMessageType::PresenceStatusChangedEvent) ++heard;
        });
    for (qint64 passed = 0; passed < millis; passed += kStepMillis) {
      clock.advance(qMin(kStepMillis, millis - passed));
      GreenTimerContext::instanceForCurrentThread()->onService();
      const int before = heard;
      peer->sendToUser(kAliceId, PresenceStatusChangedEvent({{kFirstColleagueId, PresenceStatus::Available}}));
      ASSERT_TRUE(waitUntil([&] { return heard > before; }));
    }
    QObject::disconnect(hearing);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
};

TEST_F(ChartObstacleShellTest, ACompanyOverTheFrameLimitIsToldOnceAboveTheViewsAndNotAskedForAtEachAnnouncement) {
  ASSERT_GT(UsersToRoomsChartResponse(1, peer->store().chartFor(kAliceId)).toByteArray(false).size(),
            ProtocolPeer::MaxFrameDataLength);
  main_widget_impl::MainWidgetImpl* mainWidget = nullptr;
  QPointer<ChartObstacleBanner> banner;
  // The cycle moves on without the chart and ends: no spinner turns.
  ASSERT_NO_FATAL_FAILURE(logInToTheBanner(&mainWidget, &banner));
  Controller* controller = mainWidget->viewContext()->controller();
  EXPECT_EQ(mainWidget->bannerWidget(), banner.data());
  EXPECT_TRUE(banner->label()->text().startsWith(
      QStringLiteral("The users, rooms and room members of this profile cannot be brought up to date")));
  EXPECT_EQ(chartRequests(), 1);
  nextTurns();
  auto* spinner = findInApp<navigation_pane_impl::SyncProgressSpinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FALSE(spinner->isVisible());
  EXPECT_GE(banner->label()->height(), banner->label()->heightForWidth(banner->label()->width()))
      << "every line of the words shows";
  writeScreenshot(window, QStringLiteral("chart-over-the-frame-limit"));

  // The server announces one change after another: each cycle ends without asking for the chart,
  // and the one banner stays.
  for (int i = 0; i < 2; ++i) {
    int ended = 0;
    const QMetaObject::Connection following = QObject::connect(controller, &Controller::syncProgressInfoChanged, [&] {
      if (!controller->syncProgressInfo().isInProgress() && controller->syncProgressInfo().progress() == 1.0) ++ended;
    });
    peer->announceDataSyncRequired({kAliceId});
    ASSERT_TRUE(waitUntil([&] { return ended > 0; }));
    QObject::disconnect(following);
  }
  nextTurns();
  EXPECT_EQ(chartRequests(), 1);
  EXPECT_EQ(findInApp<ChartObstacleBanner>(), banner.data());
  ASSERT_FALSE(banner.isNull());
  EXPECT_TRUE(banner->isVisible());
}

// Asked again ten minutes on, the server keeps silent: the one banner's words say so now.
TEST_F(ChartObstacleShellTest, TheBannersWordsFollowAReasonThatChangesFromTooLargeToNoAnswer) {
  main_widget_impl::MainWidgetImpl* mainWidget = nullptr;
  QPointer<ChartObstacleBanner> banner;
  ASSERT_NO_FATAL_FAILURE(logInToTheBanner(&mainWidget, &banner));
  Controller* controller = mainWidget->viewContext()->controller();
  const QString tooLarge = ChartObstacleBanner::text(Controller::ChartObstacle::TooLarge);

  peer->setFault(PeerFault::Silent, NetworkMessageType::UsersToRoomsChartRequest);
  ManualUtcClock clock(UtcClock::nowMillis());
  Network* network = mainWidget->viewContext()->network();
  ASSERT_NO_FATAL_FAILURE(passTime(clock, network, Controller::ChartAskAgainAfterMillis));
  peer->announceDataSyncRequired({kAliceId});
  ASSERT_TRUE(waitUntil([&] { return chartRequests() == 2; }));
  EXPECT_EQ(banner->label()->text(), tooLarge) << "the reason stands until the bound runs out";
  ASSERT_NO_FATAL_FAILURE(passTime(clock, network, Controller::ChartAnswerTimeoutMillis));
  ASSERT_TRUE(waitUntil([&] { return controller->chartObstacle() == Controller::ChartObstacle::NotAnswered; }));
  nextTurns();
  EXPECT_EQ(findInApp<ChartObstacleBanner>(), banner.data());
  ASSERT_FALSE(banner.isNull());
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->label()->text(), ChartObstacleBanner::text(Controller::ChartObstacle::NotAnswered));
  EXPECT_TRUE(banner->label()->text().contains(QStringLiteral("the server has not sent their list within 60 seconds")));
  writeScreenshot(window, QStringLiteral("chart-not-answered-after-too-large"));
}

}  // namespace
}  // namespace shell_test
