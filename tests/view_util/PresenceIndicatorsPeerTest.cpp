// Presence marks and the online-users count of a room over a whole profile stack logged in to the
// protocol peer: they follow what the server announces of the members' presence and accounts.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "DrawerPictures.h"
#include "ViewContextFixture.h"
#include "engine/UserEngine.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/UserPool.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserStatus.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "view_util/InRoomOnlineUsersCountIndicatorWidget.h"
#include "view_util/UserPresenceIcon.h"
#include "view_util/UserPresenceIndicator.h"
#include "view_util/UserPresenceIndicatorWidget.h"
#include "view_util/ViewUtilResources.h"

namespace presence_indicators_peer_test {

using view_util_test::nextTurns;
using view_util_test::pixelColor;
using view_util_test::ViewContextStack;

// Members of the team room beside alice, bob and carol, for the online count.
constexpr qint64 kFirstExtraMember = 510;
constexpr int kExtraMemberCount = 10;
constexpr qint64 kStrangerId = 777;

const SvgIcon& presenceIcon(PresenceStatus::Value status) {
  return ViewUtilResources::global().presenceStatusIcon(status);
}

int countColored(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += pixelColor(image, x, y) == color ? 1 : 0;
  }
  return count;
}

QImage rendered(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

class PresenceIndicatorsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    QList<qint64> members{kAlice, kBob, kCarol};
    for (qint64 id = kFirstExtraMember; id < kFirstExtraMember + kExtraMemberCount; ++id) {
      peer->store().addUser(id, QStringLiteral("member%1").arg(id));
      members.append(id);
    }
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, members);
    peer->store().setPresenceStatus(kBob, PresenceStatus::Available);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  // The server changes the account of a user and tells alice's client to synchronise.
  void changeAccountStatus(qint64 userId, UserStatus::Value status) {
    const User old = peer->store().user(userId);
    peer->store().putUser(User(old.userId(), old.userName(), QString(), status, old.isAdmin(), old.properties(),
                               old.createdUtcMillis(), old.lastModifiedUtcMillis() + 1000));
    peer->announceDataSyncRequired({kAlice});
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(PresenceIndicatorsPeerTest, TheIndicatorFollowsTheMembersPresenceAndAccount) {
  UserPresenceIndicator* indicator = UserPresenceIndicator::createForNotMyUser(kBob, stack->model(), stack->model());
  QSignalSpy changed(indicator, &AbstractIndicator::changed);
  // Bob's runtime user is made by the first choice; the server then tells his presence.
  ASSERT_TRUE(waitUntil([&] { return indicator->presenceIcon()->icon() == presenceIcon(PresenceStatus::Available); }));

  // A 30 × 20 device gets the 20-pixel mark in its middle.
  QImage device(30, 20, QImage::Format_ARGB32_Premultiplied);
  device.fill(Qt::transparent);
  indicator->draw(&device);
  EXPECT_EQ(pixelColor(device, 4, 10).alpha(), 0);
  EXPECT_EQ(pixelColor(device, 15, 10), QColor(Qt::white));  // the check mark
  EXPECT_EQ(pixelColor(device, 25, 10).alpha(), 0);
  changed.clear();

  peer->setPresenceStatus(kBob, PresenceStatus::Away);
  ASSERT_TRUE(waitUntil([&] { return indicator->presenceIcon()->icon() == presenceIcon(PresenceStatus::Away); }));
  EXPECT_EQ(changed.count(), 1);

  // The same status again changes nothing.
  QSignalSpy iconChanged(indicator->presenceIcon(), &UserPresenceIcon::changed);
  stack->model()->userPool()->findCUser(kBob)->setPresenceStatus(PresenceStatus::Away);
  EXPECT_EQ(iconChanged.count(), 0);

  // A suspended account shows that state whatever the presence; active again, the presence returns.
  changeAccountStatus(kBob, UserStatus::Suspended);
  ASSERT_TRUE(waitUntil([&] {
    return indicator->presenceIcon()->icon() == ViewUtilResources::global().userStatusIcon(UserStatus::Suspended);
  }));
  peer->setPresenceStatus(kBob, PresenceStatus::Available);
  ASSERT_TRUE(waitUntil(
      [&] { return stack->model()->userPool()->findCUser(kBob)->presenceStatus() == PresenceStatus::Available; }));
  EXPECT_EQ(indicator->presenceIcon()->icon(), ViewUtilResources::global().userStatusIcon(UserStatus::Suspended));
  changeAccountStatus(kBob, UserStatus::Active);
  ASSERT_TRUE(waitUntil([&] { return indicator->presenceIcon()->icon() == presenceIcon(PresenceStatus::Available); }));
}

TEST_F(PresenceIndicatorsPeerTest, OtherUsersEventsChangeNothingAndUnknownUsersAreUndefined) {
  UserPresenceIndicator* indicator = UserPresenceIndicator::createForNotMyUser(kBob, stack->model(), stack->model());
  ASSERT_TRUE(waitUntil([&] { return indicator->presenceIcon()->icon() == presenceIcon(PresenceStatus::Available); }));
  QSignalSpy bobChanged(indicator->presenceIcon(), &UserPresenceIcon::changed);

  // Carol's presence is no concern of bob's mark.
  UserPresenceIcon carol(kCarol, stack->model());
  peer->setPresenceStatus(kCarol, PresenceStatus::Sleeping);
  ASSERT_TRUE(waitUntil([&] { return carol.icon() == presenceIcon(PresenceStatus::Sleeping); }));
  EXPECT_EQ(bobChanged.count(), 0);

  // A user absent from the local data is undefined; being stored alone (no update event) does not
  // choose again, and a stored user who can have no runtime user stays undefined on refresh.
  UserPresenceIcon stranger(kStrangerId, stack->model());
  EXPECT_EQ(stranger.icon(), presenceIcon(PresenceStatus::Undefined));
  QSignalSpy strangerChanged(&stranger, &UserPresenceIcon::changed);
  stack->engine()->userEngine()->createUser(User(kStrangerId, QStringLiteral("stranger"), QString(),
                                                 UserStatus::Suspended, false, UserProperties(), 1000, 1000));
  EXPECT_EQ(strangerChanged.count(), 0);
  EXPECT_EQ(stranger.icon(), presenceIcon(PresenceStatus::Undefined));
  LogCapture log;
  UserPresenceIcon storedStranger(kStrangerId, stack->model());
  EXPECT_EQ(storedStranger.icon(), ViewUtilResources::global().userStatusIcon(UserStatus::Suspended));
}

// One announcement of the server that names several users reaches the mark of each, mine included,
// whichever of them comes first.
TEST_F(PresenceIndicatorsPeerTest, OneAnnouncementOfSeveralUsersReachesTheMarkOfEach) {
  UserPresenceIndicator* bob = UserPresenceIndicator::createForNotMyUser(kBob, stack->model(), stack->model());
  ASSERT_TRUE(waitUntil([&] { return bob->presenceIcon()->icon() == presenceIcon(PresenceStatus::Available); }));
  UserPresenceIndicator* mine = UserPresenceIndicator::createForMyUser(stack->model(), stack->model());
  UserPresenceIcon carol(kCarol, stack->model());
  peer->setPresenceStatus(kCarol, PresenceStatus::Away);
  ASSERT_TRUE(waitUntil([&] { return carol.icon() == presenceIcon(PresenceStatus::Away); }));

  peer->sendToUser(kAlice, PresenceStatusChangedEvent({{kAlice, PresenceStatus::BusyMeeting},
                                                       {kBob, PresenceStatus::Sleeping},
                                                       {kCarol, PresenceStatus::BusyWorking}}));
  ASSERT_TRUE(waitUntil([&] { return carol.icon() == presenceIcon(PresenceStatus::BusyWorking); }));
  EXPECT_EQ(mine->presenceIcon()->icon(), presenceIcon(PresenceStatus::BusyMeeting));
  EXPECT_EQ(bob->presenceIcon()->icon(), presenceIcon(PresenceStatus::Sleeping));
}

TEST_F(PresenceIndicatorsPeerTest, MyIndicatorAndTheWidgetFollowTheServer) {
  UserPresenceIndicator* mine = UserPresenceIndicator::createForMyUser(stack->model(), stack->model());
  EXPECT_TRUE(mine->presenceIcon()->isTargetUser(kAlice));
  EXPECT_FALSE(mine->presenceIcon()->isTargetUser(kBob));

  auto* widget = new UserPresenceIndicatorWidget(kBob, stack->viewContext, stack->mainWidget());
  EXPECT_EQ(widget->size(), DpiInfo(widget).dipToLogical(QSize(22, 22)));
  widget->move(20, 20);
  widget->show();
  ASSERT_TRUE(waitUntil([&] { return widget->presenceIcon()->icon() == presenceIcon(PresenceStatus::Available); }));
  EXPECT_GT(countColored(rendered(widget), QColor(0x4FA500)), 50);

  peer->setPresenceStatus(kBob, PresenceStatus::BusyMeeting);
  ASSERT_TRUE(waitUntil([&] { return widget->presenceIcon()->icon() == presenceIcon(PresenceStatus::BusyMeeting); }));
  // The new mark is painted.
  EXPECT_EQ(countColored(rendered(widget), QColor(0x4FA500)), 0);
  EXPECT_GT(countColored(rendered(widget), QColor(0xB80098)), 50);
  writeScreenshot(stack->mainWindow(), QStringLiteral("presence-widget-busy-meeting"));

  peer->setPresenceStatus(kBob, PresenceStatus::Offline);
  ASSERT_TRUE(waitUntil([&] { return widget->presenceIcon()->icon() == presenceIcon(PresenceStatus::Offline); }));
}

TEST_F(PresenceIndicatorsPeerTest, TheOnlineCountFollowsMembersGoingOnAndOffline) {
  auto* count = new InRoomOnlineUsersCountIndicatorWidget(kTeamRoom, stack->model(), stack->mainWidget());
  count->move(60, 20);
  count->show();
  EXPECT_EQ(count->height(), DpiInfo(count).dipToLogicalY(22));
  const int emptyWidth = count->width();
  EXPECT_EQ(pixelColor(rendered(count), count->width() / 2, 11).alpha(), 0);

  // Members are counted once the client follows them (it has their runtime users).
  QList<qint64> others{kBob, kCarol};
  for (qint64 id = kFirstExtraMember; id < kFirstExtraMember + kExtraMemberCount; ++id) others.append(id);
  for (qint64 id : others) ASSERT_NE(stack->model()->userPool()->getOrCreateCUser(id), nullptr);
  InRoomOnlineUsersWatcher* watcher = InRoomOnlineUsersWatcher::instance(kTeamRoom, stack->model());
  ASSERT_TRUE(waitUntil([&] { return watcher->onlineUserIds().contains(kBob); }));
  // Bob, and my own user when the client has made it online.
  const qsizetype base = watcher->onlineUserIds().size();
  EXPECT_EQ(base, watcher->onlineUserIds().contains(kAlice) ? 2 : 1);

  for (int i = 1; i < 7; ++i) peer->setPresenceStatus(others.at(i), PresenceStatus::Available);
  ASSERT_TRUE(waitUntil([&] { return watcher->onlineUserIds().size() == base + 6; }));
  QImage seven = rendered(count);
  // Painting fits the widget to the tag; the next paint shows it in place.
  seven = rendered(count);
  const int sevenWidth = count->width();
  // A green tag with white ring and digit.
  EXPECT_GT(countColored(seven, QColor(0x4FA500)), 50);
  EXPECT_GT(countColored(seven, Qt::white), 20);
  writeScreenshot(stack->mainWindow(), QStringLiteral("online-count-%1").arg(base + 6));

  for (int i = 7; i < 12; ++i) peer->setPresenceStatus(others.at(i), PresenceStatus::Away);
  ASSERT_TRUE(waitUntil([&] { return watcher->onlineUserIds().size() == base + 11; }));
  rendered(count);
  rendered(count);
  EXPECT_GT(count->width(), sevenWidth);
  writeScreenshot(stack->mainWindow(), QStringLiteral("online-count-%1").arg(base + 11));

  for (qint64 id : others) peer->setPresenceStatus(id, PresenceStatus::Offline);
  ASSERT_TRUE(waitUntil([&] { return watcher->onlineUserIds().size() == base - 1; }));
  if (base == 2) {
    // My own user goes too when the client logs out.
    stack->network()->logout();
    ASSERT_TRUE(waitUntil([&] { return watcher->onlineUserIds().isEmpty(); }));
  }
  const QImage none = rendered(count);
  EXPECT_EQ(pixelColor(none, count->width() / 2, 11).alpha(), 0);
  Q_UNUSED(emptyWidth);
}

}  // namespace presence_indicators_peer_test
