// The plain picture cache of a profile over its real engine: the first answer is transparent and
// the built picture follows with a signal; keys are exact; picture events drop a user's pictures;
// unread pictures expire, with time moved on a manual clock.
#include <gtest/gtest.h>

#include <QTimer>

#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>
#include <memory>

#include "PictureTestSupport.h"
#include "core/safe_picture/DecodedPictures.h"
#include "core/time/UtcClock.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "support/HeapUsage.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheImpl.h"

namespace user_picture_cache_test {

using user_picture_cache_impl::UserPictureCacheImpl;
using user_picture_cache_impl::UserPictureCacheKey;
using user_picture_kit_test::isNearColor;
using user_picture_kit_test::pixelAt;
using user_picture_kit_test::pngPicture;
using user_picture_kit_test::PoolBlocker;
using view_util_test::ViewContextStack;

constexpr qint64 kPictured = 901;
constexpr qint64 kPlain = 902;
constexpr qint64 kTwin = 903;
constexpr qint64 kWide = 904;

void seedUsers(Engine* engine) {
  const QList<std::pair<qint64, QString>> users{{kPictured, QStringLiteral("pictured")},
                                                {kPlain, QStringLiteral("plain")},
                                                {kTwin, QStringLiteral("twin")},
                                                {kWide, QStringLiteral("wide")}};
  for (const auto& [id, name] : users) {
    UserProperties properties;
    // The twin goes by the other's name.
    if (id == kTwin) properties.setNickname(QStringLiteral("plain"));
    engine->userEngine()->createUser(User(id, name, QString(), UserStatus::Active, false, properties, 1000, 1000));
  }
  engine->userPictureEngine()->createOrUpdateUserPicture(kPictured, pngPicture(QSize(64, 64)), UserPictureProperties());
  engine->userPictureEngine()->createOrUpdateUserPicture(kWide, pngPicture(QSize(200, 100)), UserPictureProperties());
}

class UserPictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"), seedUsers);
    cache = UserPictureCacheImpl::instance(stack->viewContext);
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // Asks until the built picture comes back.
  QImage built(qint64 userId, const QSize& size, double radius, double ratio, const QColor& outline = QColor()) {
    QSignalSpy changed(cache, &UserPictureCache::userPictureChanged);
    cache->userPicture(userId, size, radius, ratio, outline);
    const UserPictureCacheKey key(userId, size, radius, ratio, outline);
    EXPECT_TRUE(waitUntil([&] { return cache->contains(key); }));
    return cache->userPicture(userId, size, radius, ratio, outline);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  UserPictureCacheImpl* cache = nullptr;
};

TEST_F(UserPictureCacheTest, OneCachePerProfile) {
  EXPECT_EQ(UserPictureCache::instance(stack->viewContext), cache);
  EXPECT_EQ(cache->objectName(), QStringLiteral("UserPictureCacheImpl"));
  EXPECT_EQ(cache->parent(), stack->viewContext.data());
  EXPECT_EQ(cache->serviceTimer()->interval(), 60000);
  EXPECT_TRUE(cache->serviceTimer()->isActive());
}

TEST_F(UserPictureCacheTest, TheFirstAnswerIsTransparentAndTheBuiltPictureFollows) {
  QSignalSpy changed(cache, &UserPictureCache::userPictureChanged);
  const QImage first = cache->userPicture(kPictured, QSize(25, 15), 0, 1.5, QColor());
  EXPECT_EQ(first.size(), QSize(38, 23));  // 37.5 and 22.5 rounded away from zero
  EXPECT_EQ(first.devicePixelRatio(), 1.5);
  EXPECT_EQ(pixelAt(first, 10, 10).alpha(), 0);
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(changed.at(0).at(0).toLongLong(), kPictured);
  const QImage picture = cache->userPicture(kPictured, QSize(25, 15), 0, 1.5, QColor());
  EXPECT_EQ(picture.size(), QSize(38, 23));
  EXPECT_EQ(picture.devicePixelRatio(), 1.5);
  EXPECT_TRUE(isNearColor(pixelAt(picture, 2, 2), Qt::red));
  EXPECT_EQ(cache->userPicture(kPictured, QSize(25, 15), 0, 1.5, QColor()).cacheKey(), picture.cacheKey());
  // A zero side gives null pictures, first and built.
  EXPECT_TRUE(cache->userPicture(kPictured, QSize(0, 15), 0, 1, QColor()).isNull());
  EXPECT_TRUE(built(kPictured, QSize(0, 15), 0, 1).isNull());
}

TEST_F(UserPictureCacheTest, TwoRequestsBeforeTheResultStartTwoTasksAndLeaveOneItem) {
  QSignalSpy changed(cache, &UserPictureCache::userPictureChanged);
  cache->userPicture(kPictured, QSize(20, 20), 0, 1, QColor());
  cache->userPicture(kPictured, QSize(20, 20), 0, 1, QColor());
  ASSERT_TRUE(waitUntil([&] { return changed.count() == 2; }));
  EXPECT_EQ(cache->itemCount(), 1);
}

// The user's picture is decoded once, aside, for every size, radius and ratio it is asked at, also
// when they are all asked for before it is decoded.
TEST_F(UserPictureCacheTest, AUsersPictureIsDecodedOnceForEveryKeyItIsAskedAt) {
  // Bytes that no test of this program decoded before.
  stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kPictured, pngPicture(QSize(61, 47), Qt::magenta),
                                                                  UserPictureProperties());
  const qint64 decodesBefore = DecodedPictures::decodeCount();
  const QList<UserPictureCacheKey> keys{{kPictured, QSize(20, 20), 0, 1, QColor()},
                                        {kPictured, QSize(32, 32), 16, 2, QColor()},
                                        {kPictured, QSize(48, 48), 0, 1, Qt::black}};
  for (const UserPictureCacheKey& key : keys) {
    cache->userPicture(key.userId(), key.size(), key.cornerRadius(), key.devicePixelRatio(), key.outlineColor());
  }
  ASSERT_TRUE(waitUntil([&] {
    return std::all_of(keys.begin(), keys.end(), [&](const UserPictureCacheKey& key) { return cache->contains(key); });
  }));
  EXPECT_EQ(DecodedPictures::decodeCount() - decodesBefore, 1);
  EXPECT_TRUE(isNearColor(pixelAt(built(kPictured, QSize(20, 20), 0, 1), 2, 2), Qt::magenta));
}

TEST_F(UserPictureCacheTest, EveryFieldOfTheKeyCounts) {
  built(kPictured, QSize(20, 20), 0, 1);
  built(kPictured, QSize(20, 20), 0, 2);
  built(kPictured, QSize(20, 20), 5, 1);
  built(kPictured, QSize(20, 21), 0, 1);
  built(kPictured, QSize(20, 20), 0, 1, Qt::black);
  built(kPictured, QSize(20, 20), 0, 1, QColor(0, 0, 0, 64));
  EXPECT_EQ(cache->itemCount(), 6);
}

TEST_F(UserPictureCacheTest, ShapesOutlinesAndStretching) {
  // A radius beyond half the shorter side rounds by half of it: 15 logical pixels on 40 × 30.
  const QImage round = built(kPictured, QSize(40, 30), 32767, 2);
  ASSERT_EQ(round.size(), QSize(80, 60));
  EXPECT_EQ(pixelAt(round, 0, 0).alpha(), 0);
  EXPECT_EQ(pixelAt(round, 5, 5).alpha(), 0);  // cut by the 30-pixel corner
  EXPECT_EQ(pixelAt(round, 40, 1).alpha(), 255);
  EXPECT_EQ(pixelAt(round, 3, 30).alpha(), 255);

  // A radius of 0 with an outline: square corners and a rectangular ring.
  const QImage outlined = built(kPictured, QSize(20, 20), 0, 1, QColor(Qt::yellow));
  EXPECT_EQ(pixelAt(outlined, 0, 0).alpha(), 255);
  EXPECT_TRUE(isNearColor(pixelAt(outlined, 0, 10), QColor(255, 128, 0), 130));  // yellow over red
  EXPECT_TRUE(isNearColor(pixelAt(outlined, 5, 10), Qt::red));

  // 200 × 100 at 40 × 40 is stretched, not cropped: the halves stay halves.
  const QImage stretched = built(kWide, QSize(40, 40), 0, 1);
  EXPECT_TRUE(isNearColor(pixelAt(stretched, 2, 20), Qt::red));
  EXPECT_TRUE(isNearColor(pixelAt(stretched, 18, 2), Qt::red));
  EXPECT_TRUE(isNearColor(pixelAt(stretched, 22, 2), Qt::blue));
  writeScreenshot(round, QStringLiteral("plain-round"));
  writeScreenshot(stretched, QStringLiteral("plain-stretched"));
}

TEST_F(UserPictureCacheTest, UsersWithoutAUsablePictureGetTheirNamesPlaceholder) {
  const QImage plain = built(kPlain, QSize(32, 32), 0, 1);
  const QColor tag = PlaceholderDrawer::tagBgColor(QStringLiteral("plain"));
  EXPECT_EQ(pixelAt(plain, 1, 1), tag);
  // The silhouette is white.
  int whitish = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) whitish += pixelAt(plain, x, y).lightness() > tag.lightness() + 50 ? 1 : 0;
  EXPECT_GT(whitish, 20);
  // The same display name, the same colour.
  EXPECT_EQ(built(kTwin, QSize(32, 32), 0, 1), plain);
  // Refused bytes (a picture declaring more than 4096 pixels a side) are no picture, silently.
  stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kTwin, pngPicture(QSize(4097, 3)),
                                                                  UserPictureProperties());
  EXPECT_EQ(built(kTwin, QSize(32, 32), 0, 1), plain);
  // A user id that names nobody takes the colour of the empty name.
  EXPECT_EQ(pixelAt(built(4242, QSize(32, 32), 0, 1), 1, 1), PlaceholderDrawer::tagBgColor(QString()));
  writeScreenshot(plain, QStringLiteral("plain-placeholder"));
}

TEST_F(UserPictureCacheTest, APictureEventDropsAllPicturesOfThatUserOnly) {
  built(kPictured, QSize(20, 20), 0, 1);
  built(kPictured, QSize(30, 30), 4, 2);
  built(kPlain, QSize(20, 20), 0, 1);
  QSignalSpy changed(cache, &UserPictureCache::userPictureChanged);
  stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kPictured, pngPicture(QSize(64, 64), Qt::green),
                                                                  UserPictureProperties());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toLongLong(), kPictured);
  EXPECT_EQ(cache->itemCount(), 1);
  EXPECT_TRUE(isNearColor(pixelAt(built(kPictured, QSize(20, 20), 0, 1), 2, 2), Qt::green));
  // The signal also comes when nothing of the user was kept.
  changed.clear();
  stack->engine()->userPictureEngine()->deleteUserPictureByUserId(kWide);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toLongLong(), kWide);
}

// A company's users get their pictures one announcement each: each costs the items of its user
// and the calls registered for that user, not a look at every item and every view.
TEST_F(UserPictureCacheTest, APictureEventCostsThatUsersItemsAndCallsAlone) {
  built(kPictured, QSize(20, 20), 0, 1);
  built(kPictured, QSize(30, 30), 4, 2);
  built(kPlain, QSize(20, 20), 0, 1);
  built(kTwin, QSize(20, 20), 0, 1);
  built(kWide, QSize(20, 20), 0, 1);
  QObject picturedView, otherPicturedView, plainView;
  int picturedCalls = 0;
  int plainCalls = 0;
  cache->callOnUserPictureChanged(kPictured, &picturedView, [&] { ++picturedCalls; });
  cache->callOnUserPictureChanged(kPictured, &otherPicturedView, [&] { ++picturedCalls; });
  cache->callOnUserPictureChanged(kPlain, &plainView, [&] { ++plainCalls; });
  const qint64 visitsBefore = cache->droppingVisitCount();
  const qint64 callsBefore = cache->userCallCount();

  stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kPictured, pngPicture(QSize(64, 64), Qt::green),
                                                                  UserPictureProperties());

  EXPECT_EQ(cache->droppingVisitCount() - visitsBefore, 2);
  EXPECT_EQ(cache->itemCount(), 3);
  EXPECT_EQ(cache->userCallCount() - callsBefore, 2);
  EXPECT_EQ(picturedCalls, 2);
  EXPECT_EQ(plainCalls, 0);

  // A view that goes is called no more.
  {
    QObject gone;
    cache->callOnUserPictureChanged(kPlain, &gone, [&] { ++plainCalls; });
  }
  stack->engine()->userPictureEngine()->deleteUserPictureByUserId(kPlain);
  EXPECT_EQ(plainCalls, 1);
  EXPECT_EQ(cache->itemCount(), 2);
}

TEST_F(UserPictureCacheTest, APictureBuiltFromTheOldPictureIsNeverKept) {
  const UserPictureCacheKey key(kPictured, QSize(20, 20), 0, 1, QColor());
  {
    PoolBlocker blocker;
    // Asked for while the red picture is stored; the building waits.
    cache->userPicture(kPictured, QSize(20, 20), 0, 1, QColor());
    stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kPictured, pngPicture(QSize(64, 64), Qt::green),
                                                                    UserPictureProperties());
  }
  QThreadPool::globalInstance()->waitForDone();
  view_util_test::nextTurns();
  // The red building ended after the change: kept, it would stay until the next change.
  EXPECT_FALSE(cache->contains(key));
  EXPECT_TRUE(isNearColor(pixelAt(built(kPictured, QSize(20, 20), 0, 1), 2, 2), Qt::green));
}

TEST_F(UserPictureCacheTest, APictureBuiltForACacheThatIsGoneLeavesNothingBehind) {
  built(kPictured, QSize(20, 20), 0, 1);  // what decoding and drawing load once
  const qint64 heapBefore = heapBytesInUse();
  cache->userPicture(kPictured, QSize(1000, 1000), 0, 1, QColor());  // 4 MB once built
  QThreadPool::globalInstance()->waitForDone();
  // The result waits in this thread's queue for a cache that goes before it is handled.
  delete cache;
  view_util_test::nextTurns();
  EXPECT_LT(heapBytesInUse() - heapBefore, 1024 * 1024);
}

TEST_F(UserPictureCacheTest, APictureUnreadForFiveMinutesGoesAtTheNextService) {
  ManualUtcClock clock;
  built(kPictured, QSize(20, 20), 0, 1);
  built(kPlain, QSize(20, 20), 0, 1);
  QSignalSpy changed(cache, &UserPictureCache::userPictureChanged);
  // The cache's own repeating timer of a minute, its minute passed.
  auto* service = cache->findChild<QTimer*>();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->isActive());
  EXPECT_EQ(service->interval(), 60000);
  EXPECT_FALSE(service->isSingleShot());
  const auto serviceTick = [service] { QMetaObject::invokeMethod(service, "timeout", Qt::DirectConnection); };
  // Read every five minutes: kept.
  for (int i = 0; i < 3; ++i) {
    clock.advance(UserPictureCacheImpl::kMaxUnusedMillis);
    cache->userPicture(kPictured, QSize(20, 20), 0, 1, QColor());
    serviceTick();
  }
  EXPECT_TRUE(cache->contains(UserPictureCacheKey(kPictured, QSize(20, 20), 0, 1, QColor())));
  EXPECT_FALSE(cache->contains(UserPictureCacheKey(kPlain, QSize(20, 20), 0, 1, QColor())));
  // 300000 ms after the last read it stays; 300001 ms after, the service removes it, silently.
  clock.advance(UserPictureCacheImpl::kMaxUnusedMillis);
  serviceTick();
  EXPECT_EQ(cache->itemCount(), 1);
  clock.advance(1);
  serviceTick();
  EXPECT_EQ(cache->itemCount(), 0);
  EXPECT_EQ(changed.count(), 0);
}

// Five minutes unread are time that passed, whatever the wall clock shows meanwhile.
TEST_F(UserPictureCacheTest, AChangeOfTheWallClockNeitherDropsNorKeepsAnUnreadPicture) {
  ManualUtcClock clock;
  built(kPictured, QSize(20, 20), 0, 1);
  auto* service = cache->findChild<QTimer*>();
  ASSERT_NE(service, nullptr);
  const auto serviceTick = [service] { QMetaObject::invokeMethod(service, "timeout", Qt::DirectConnection); };
  clock.set(clock.now() + 86'400'000);
  serviceTick();
  EXPECT_EQ(cache->itemCount(), 1) << "the clock set a day ahead";
  clock.set(clock.now() - 86'400'000 - 3'600'000);
  clock.advance(UserPictureCacheImpl::kMaxUnusedMillis + 1);
  serviceTick();
  EXPECT_EQ(cache->itemCount(), 0) << "five minutes later, the clock set back an hour";
}

}  // namespace user_picture_cache_test
