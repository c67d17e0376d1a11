// The indicators beside a user's picture over a whole profile stack logged in to the protocol
// peer: the administrator badge follows the flag the server changes, the typing dots follow the
// typing broadcasts of one user in one room, and the talking meter shows only for a user who
// streams intercom audio into this room while its voice arrives with a level above zero.
#include <gtest/gtest.h>

#include <QMetaObject>

#include <memory>

#include "media/voice_engine/FarEndMicrophoneInfo.h"
#include "media/voice_engine/FarEndMicrophoneInfoMap.h"
#include "media/voice_engine/VoipStats.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/user_view_kit/AdminRoleIndicatorWidget.h"
#include "views/user_view_kit/UserTalkingIndicatorWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"
#include "widgets/progress_indicators/TypingIndicator.h"

namespace user_indicators_test {

using view_util_test::ViewContextStack;

// Pixels that are not fully transparent in the widget's own rendering.
int paintedPixels(QWidget* widget) {
  QImage image(widget->size() * widget->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(widget->devicePixelRatioF());
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return count;
}

class UserIndicatorsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // Changes Bob on the server and waits until the client has stored the change.
  void changeBob(const std::function<void(User*)>& change) {
    User bob = peer->store().user(kBob);
    change(&bob);
    peer->store().putUser(User(bob.userId(), bob.userName(), QString(), bob.status(), bob.isAdmin(), bob.properties(),
                               bob.createdUtcMillis(), bob.lastModifiedUtcMillis() + 1000));
    const User expected = peer->store().user(kBob);
    peer->announceDataSyncRequired({kAlice});
    ASSERT_TRUE(waitUntil([&] {
      const User stored = stack->engine()->userEngine()->findUserByUserId(kBob);
      return stored.isAdmin() == expected.isAdmin() && stored.displayName() == expected.displayName();
    }));
  }

  // Voice statistics as the voice engine hands them to the network.
  void deliverVoipStats(qint64 userId, double level) {
    FarEndMicrophoneInfoMap map;
    if (level >= 0) map.insert(FarEndMicrophoneInfo(userId, 1, level, level > 0, 1));
    const VoipStats stats({10}, 0, 0, map);
    ASSERT_TRUE(QMetaObject::invokeMethod(stack->network(), "onVoipStatsChanged", Qt::DirectConnection,
                                          Q_ARG(VoipStats, stats)));
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(UserIndicatorsPeerTest, AdminBadgeFollowsTheAdministratorFlag) {
  auto* badge = new AdminRoleIndicatorWidget(kBob, stack->viewContext, stack->mainWidget());
  badge->show();
  EXPECT_EQ(badge->size(), QSize(22, 22) * badge->logicalDpiX() / 72);
  EXPECT_EQ(paintedPixels(badge), 0);

  changeBob([](User* bob) { *bob = User(bob->userId(), bob->userName(), QString(), bob->status(), true,
                                         bob->properties(), bob->createdUtcMillis(), bob->lastModifiedUtcMillis()); });
  EXPECT_GT(paintedPixels(badge), 50);
  writeScreenshot(badge, QStringLiteral("admin-badge"));

  changeBob([](User* bob) { *bob = User(bob->userId(), bob->userName(), QString(), bob->status(), false,
                                         bob->properties(), bob->createdUtcMillis(), bob->lastModifiedUtcMillis()); });
  EXPECT_EQ(paintedPixels(badge), 0);

  // Another user's badge stays empty throughout, and a missing user draws none.
  auto* nobody = new AdminRoleIndicatorWidget(999, stack->viewContext, stack->mainWidget());
  EXPECT_EQ(paintedPixels(nobody), 0);
}

TEST_F(UserIndicatorsPeerTest, TypingDotsFollowOneUserInOneRoom) {
  auto* team = new UserTypingIndicatorWidget(kBob, kTeamRoom, stack->viewContext, stack->mainWidget());
  // The same user in the other room: what it shows tells the test that events arrived.
  auto* side = new UserTypingIndicatorWidget(kBob, kSideRoom, stack->viewContext, stack->mainWidget());
  team->show();
  EXPECT_EQ(team->minimumSize(), QSize(18, 6));
  EXPECT_EQ(team->typingIndicator(), nullptr);
  const auto dots = [](QWidget* widget) { return widget->findChildren<TypingIndicator*>().size(); };

  // A stop without dots changes nothing; typing in the other room shows only there.
  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, false));
  ASSERT_TRUE(peer->sendTypingState(kBob, kSideRoom, true));
  ASSERT_TRUE(waitUntil([&] { return dots(side) == 1; }));
  EXPECT_EQ(dots(team), 0);

  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, true));
  ASSERT_TRUE(waitUntil([&] { return dots(team) == 1; }));
  TypingIndicator* shown = team->typingIndicator();
  // A second typing event keeps the same dots.
  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, true));
  ASSERT_TRUE(peer->sendTypingState(kBob, kSideRoom, false));
  ASSERT_TRUE(waitUntil([&] { return dots(side) == 0; }));
  EXPECT_EQ(dots(team), 1);
  EXPECT_EQ(team->typingIndicator(), shown);

  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, false));
  ASSERT_TRUE(waitUntil([&] { return dots(team) == 0; }));
  EXPECT_EQ(team->typingIndicator(), nullptr);
}

TEST_F(UserIndicatorsPeerTest, TalkingMeterShowsWhileTheUserTalksIntoThisRoomWithALevel) {
  auto* meter = new UserTalkingIndicatorWidget(kBob, kTeamRoom, stack->viewContext, stack->mainWidget());
  meter->resize(meter->sizeHint());
  meter->show();
  EXPECT_EQ(meter->sizeHint(), meter->minimumSizeHint());

  // Talking into the other room: no meter here, whatever the level.
  peer->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {kSideRoom}, {}, {}));
  ASSERT_TRUE(waitUntil([&] {
    return stack->model()->userPool()->getOrCreateCUser(kBob)->userIntercomSummary().roomIdsToStreamAudioTo().contains(
        kSideRoom);
  }));
  deliverVoipStats(kBob, 0.8);
  EXPECT_EQ(paintedPixels(meter), 0);

  peer->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {kTeamRoom}, {}, {}));
  ASSERT_TRUE(waitUntil([&] {
    return stack->model()->userPool()->getOrCreateCUser(kBob)->userIntercomSummary().roomIdsToStreamAudioTo().contains(
        kTeamRoom);
  }));
  EXPECT_GT(paintedPixels(meter), 0);
  writeScreenshot(meter, QStringLiteral("talking-meter"));

  // Exactly zero, or no channel of the user: nothing.
  deliverVoipStats(kBob, 0);
  EXPECT_EQ(paintedPixels(meter), 0);
  deliverVoipStats(kCarol, 0.5);
  EXPECT_EQ(paintedPixels(meter), 0);

  // At 30 % opacity: no pixel is more opaque than that.
  deliverVoipStats(kBob, 1.0);
  QImage image(meter->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  meter->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int maxAlpha = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) maxAlpha = qMax(maxAlpha, qAlpha(image.pixel(x, y)));
  }
  EXPECT_GT(maxAlpha, 0);
  EXPECT_LE(maxAlpha, 77);
}

}  // namespace user_indicators_test
