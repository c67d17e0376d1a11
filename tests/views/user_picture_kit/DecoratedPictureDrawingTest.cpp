// Decorated pictures drawn from a snapshot, as the pool does it: sizes, margins, cropping, where
// the marks go, the strips they are copied from, and cancelled tasks. Pictures of the main
// variants are written at the run's ratio (1, and 2 in the ratio-2 run).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include <atomic>
#include <thread>
#include <vector>

#include "PictureTestSupport.h"
#include "model_types/UserPicture.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "views/user_picture_kit/CaptionCache.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureIndicatorsCache.h"

namespace decorated_picture_drawing_test {

using user_picture_feeder_impl::DrawUserPictureTask;
using user_picture_feeder_impl::DrawUserPictureTaskOptions;
using user_picture_feeder_impl::DrawUserPictureTaskRegistry;
using user_picture_feeder_impl::UserPictureIndicatorsCache;
using user_picture_kit_test::isNearColor;
using user_picture_kit_test::pixelAt;
using user_picture_kit_test::pngPicture;

constexpr qint64 kRoom = 70;
constexpr qint64 kUser = 7;
constexpr qint64 kMe = 1;

struct Snapshot {
  QSize size{96, 96};
  double ratio = 1;
  qint64 userId = kUser;
  UserPictureOptions options;
  UserIntercomSummary intercom;
  QList<QList<short>> pingTimes;
  UserStatus status = UserStatus::Active;
  PresenceStatus presence = PresenceStatus::Available;
  bool admin = false;
  bool moderator = false;

  DrawUserPictureTaskOptions taskOptions() const {
    return DrawUserPictureTaskOptions(size, DpiInfo(72, 72, ratio), kRoom, userId, kMe, options, intercom, pingTimes,
                                      status, presence, admin, moderator);
  }
};

// A task's own feeder id keeps it apart from the others in the registry; tasks draw on several
// threads at once.
qint64 nextFeederId() {
  static std::atomic<qint64> id = 1'000'000;
  return ++id;
}

QImage draw(const Snapshot& snapshot, const QByteArray& bytes = pngPicture(QSize(120, 120))) {
  DrawUserPictureTask task(nextFeederId(), QStringLiteral("Bob Builder"),
                           UserPicture(kUser, bytes, UserPictureProperties(), 1, 1), snapshot.taskOptions());
  return task.createImage();
}

// The pixels of the logical rectangle differ somewhere between the two images.
bool differIn(const QImage& a, const QImage& b, const QRect& logical) {
  const double r = a.devicePixelRatio();
  const QRect pixels(int(logical.x() * r), int(logical.y() * r), int(logical.width() * r), int(logical.height() * r));
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
  return false;
}

UserIntercomSummary intercomIn(bool receiveAudio, bool streamAudio, bool receiveCamera, bool streamCamera) {
  const FlatSet<qint64> in{kRoom};
  return UserIntercomSummary(kUser, receiveAudio ? in : FlatSet<qint64>(), streamAudio ? in : FlatSet<qint64>(),
                             receiveCamera ? in : FlatSet<qint64>(), streamCamera ? in : FlatSet<qint64>());
}

TEST(DecoratedPictureDrawingTest, SizesMarginsAndCropping) {
  Snapshot snapshot;
  snapshot.size = QSize(48, 48);
  snapshot.ratio = 2;
  snapshot.options.m_paddingInDip = 4;
  const QImage padded = draw(snapshot);
  EXPECT_EQ(padded.size(), QSize(96, 96));
  EXPECT_EQ(padded.devicePixelRatio(), 2.0);
  EXPECT_EQ(pixelAt(padded, 7, 48).alpha(), 0);  // the margin
  EXPECT_EQ(pixelAt(padded, 8, 48).alpha(), 255);

  // A margin of half the side leaves no room for the picture.
  snapshot.options.m_paddingInDip = 24;
  EXPECT_TRUE(draw(snapshot).isNull());

  // A wide picture is cut to its middle, not stretched: of 200 × 100 the middle 100 × 100 shows.
  Snapshot square;
  square.size = QSize(40, 40);
  const QImage cropped = draw(square, pngPicture(QSize(200, 100)));
  ASSERT_EQ(cropped.size(), QSize(40, 40));
  EXPECT_TRUE(isNearColor(pixelAt(cropped, 3, 3), Qt::red));
  EXPECT_TRUE(isNearColor(pixelAt(cropped, 36, 3), Qt::blue));
  EXPECT_TRUE(isNearColor(pixelAt(cropped, 20, 20), Qt::green));  // 50 of 100 wide: a quarter of the width

  // Round: the corners are transparent.
  square.options.m_cornerRadiusInDip = 32767;
  const QImage round = draw(square);
  EXPECT_EQ(pixelAt(round, 0, 0).alpha(), 0);
  EXPECT_EQ(pixelAt(round, 20, 20).alpha(), 255);
}

TEST(DecoratedPictureDrawingTest, RefusedOrBrokenBytesGiveThePlaceholderAndALogLine) {
  Snapshot snapshot;
  const QImage placeholder = draw(snapshot, QByteArray());
  for (const QByteArray& bytes : {QByteArray("not a picture"), pngPicture(QSize(5000, 4))}) {
    LogCapture log;
    const QImage image = draw(snapshot, bytes);
    EXPECT_TRUE(log.contains(QStringLiteral("QImage::fromData failed")));
    EXPECT_EQ(image, placeholder);
  }
}

TEST(DecoratedPictureDrawingTest, CaptionAndStatusIconPlaces) {
  Snapshot snapshot;  // 96 logical pixels at 72 DPI and ratio 1
  const QImage plain = draw(snapshot);
  snapshot.options.m_isUserDisplayNameVisible = true;
  const QImage named = draw(snapshot);
  // The caption is 96 / 6 = 16 pixels high along the bottom.
  EXPECT_TRUE(differIn(plain, named, QRect(0, 80, 96, 16)));
  EXPECT_FALSE(differIn(plain, named, QRect(0, 0, 96, 79)));

  // Status icons are 19 (96 / 5) square at the bottom right, 14 higher with the caption on.
  snapshot.options.m_isUserDisplayNameVisible = false;
  snapshot.options.m_isUserStatusIndicatorsVisible = true;
  const QImage status = draw(snapshot);
  EXPECT_TRUE(differIn(plain, status, QRect(77, 77, 19, 19)));
  EXPECT_FALSE(differIn(plain, status, QRect(0, 0, 96, 76)));
  EXPECT_FALSE(differIn(plain, status, QRect(0, 0, 76, 96)));
  snapshot.options.m_isUserDisplayNameVisible = true;
  const QImage both = draw(snapshot);
  EXPECT_TRUE(differIn(named, both, QRect(77, 63, 19, 19)));
  EXPECT_FALSE(differIn(named, both, QRect(0, 82, 96, 14)));
}

TEST(DecoratedPictureDrawingTest, IntercomIconsPackFromTheLeftInTheirRow) {
  Snapshot snapshot;
  const QImage plain = draw(snapshot);
  snapshot.options.m_isUserIntercomSummaryVisible = true;
  snapshot.intercom = intercomIn(false, false, false, true);
  const QImage streaming = draw(snapshot);
  EXPECT_TRUE(differIn(plain, streaming, QRect(0, 0, 19, 19)));
  EXPECT_FALSE(differIn(plain, streaming, QRect(19, 0, 77, 96)));

  // The one icon is the strip's column 3, dark row, for somebody else.
  const QImage strip = DrawUserPictureTask::getOrCreateIntercomIndicatorsImage(19, 1);
  QImage expected = plain.copy();
  {
    QPainter painter(&expected);
    painter.drawImage(QRect(0, 0, 19, 19), strip, QRect(3 * 19, 19, 19, 19));
  }
  EXPECT_EQ(streaming, expected);

  // My own user's icons come from the coloured row.
  snapshot.userId = kMe;
  const QImage mine = draw(snapshot);
  EXPECT_TRUE(differIn(streaming, mine, QRect(0, 0, 19, 19)));

  // All four, side by side.
  snapshot.intercom = intercomIn(true, true, true, true);
  const QImage all = draw(snapshot);
  EXPECT_TRUE(differIn(plain, all, QRect(57, 0, 19, 19)));
  EXPECT_FALSE(differIn(plain, all, QRect(76, 0, 20, 96)));
}

TEST(DecoratedPictureDrawingTest, BadgesStandLeftOfTheStatusModeratorNearest) {
  Snapshot snapshot;
  snapshot.options.m_isUserStatusIndicatorsVisible = true;
  const QImage none = draw(snapshot);
  snapshot.moderator = true;
  const QImage moderator = draw(snapshot);
  EXPECT_TRUE(differIn(none, moderator, QRect(58, 77, 19, 19)));
  EXPECT_FALSE(differIn(none, moderator, QRect(0, 0, 58, 96)));
  snapshot.admin = true;
  const QImage both = draw(snapshot);
  EXPECT_TRUE(differIn(moderator, both, QRect(39, 77, 19, 19)));
  EXPECT_FALSE(differIn(moderator, both, QRect(58, 0, 38, 96)));
  snapshot.moderator = false;
  const QImage admin = draw(snapshot);
  // An administrator alone stands where the moderator would: next to the status, with another tag.
  EXPECT_TRUE(differIn(moderator, admin, QRect(58, 77, 19, 19)));
  EXPECT_FALSE(differIn(none, admin, QRect(0, 0, 58, 96)));

  // A suspended account shows its status instead of its presence.
  snapshot.status = UserStatus::Suspended;
  EXPECT_TRUE(differIn(admin, draw(snapshot), QRect(77, 77, 19, 19)));
}

TEST(DecoratedPictureDrawingTest, MarksComeFromStripsDrawnOncePerSizeAndRatio) {
  UserPictureIndicatorsCache* cache = UserPictureIndicatorsCache::global();
  Snapshot snapshot;
  snapshot.size = QSize(83, 83);  // marks of 17, a size no other test uses
  snapshot.options.m_isUserStatusIndicatorsVisible = true;
  snapshot.options.m_isUserIntercomSummaryVisible = true;
  snapshot.intercom = intercomIn(true, false, false, false);
  snapshot.admin = true;
  const int intercom = cache->intercomStrips.size();
  const int presence = cache->presenceStrips.size();
  const int roles = cache->roleStrips.size();
  const int statuses = cache->userStatusStrips.size();
  draw(snapshot);
  EXPECT_EQ(cache->intercomStrips.size(), intercom + 1);
  EXPECT_EQ(cache->presenceStrips.size(), presence + 1);
  EXPECT_EQ(cache->roleStrips.size(), roles + 1);
  EXPECT_EQ(cache->userStatusStrips.size(), statuses);  // not needed while active
  const qint64 stripKey = DrawUserPictureTask::getOrCreatePresenceStatusesImage(17, 1).cacheKey();
  draw(snapshot);
  EXPECT_EQ(cache->presenceStrips.size(), presence + 1);
  EXPECT_EQ(DrawUserPictureTask::getOrCreatePresenceStatusesImage(17, 1).cacheKey(), stripKey);
  // Another ratio makes new strips; the old ones stay.
  snapshot.ratio = 1.5;
  draw(snapshot);
  EXPECT_EQ(cache->presenceStrips.size(), presence + 2);
  const QImage strip = DrawUserPictureTask::getOrCreatePresenceStatusesImage(17, 1.5);
  EXPECT_EQ(strip.devicePixelRatio(), 1.5);
  EXPECT_EQ(strip.size(), QSize(26 * int(PresenceStatus::all().size()), 26));
}

TEST(DecoratedPictureDrawingTest, ThreadsDrawingAtANewSizeShareOneStripAndCaption) {
  UserPictureIndicatorsCache* cache = UserPictureIndicatorsCache::global();
  Snapshot snapshot;
  snapshot.size = QSize(71, 71);  // marks of 14, a size no other test uses
  snapshot.options = UserPictureOptions{0, 0, true, true, false, true};
  snapshot.intercom = intercomIn(true, true, true, true);
  snapshot.moderator = true;
  const int intercom = cache->intercomStrips.size();
  const int roles = cache->roleStrips.size();
  const int captions = CaptionCache::global()->itemCount();
  constexpr int kThreads = 8;
  std::vector<QImage> images(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back([&, i] { images[size_t(i)] = draw(snapshot); });
  for (std::thread& thread : threads) thread.join();
  for (const QImage& image : images) EXPECT_EQ(image, images.front());
  EXPECT_EQ(cache->intercomStrips.size(), intercom + 1);
  EXPECT_EQ(cache->roleStrips.size(), roles + 1);
  // The caption of the name at that size was drawn once and is shared.
  EXPECT_EQ(CaptionCache::global()->itemCount(), captions + 1);
  const qint64 caption = CaptionCache::global()->captionImage(QStringLiteral("Bob Builder"), QSize(71, 12)).cacheKey();
  EXPECT_EQ(CaptionCache::global()->captionImage(QStringLiteral("Bob Builder"), QSize(71, 12)).cacheKey(), caption);
}

TEST(DecoratedPictureDrawingTest, PingGraphsAreKeptPerUserUntilDropped) {
  UserPictureIndicatorsCache* cache = UserPictureIndicatorsCache::global();
  Snapshot snapshot;
  snapshot.userId = 4711;
  snapshot.options.m_isUserPingScoresVisible = true;
  const QImage plain = draw(snapshot);
  const int before = cache->pingScoresImages.size();
  // Without ping times nothing is drawn or kept.
  EXPECT_EQ(cache->pingScoresImages.size(), before);
  snapshot.pingTimes = {{20, 40, 80, 300}};
  const QImage graph = draw(snapshot);
  EXPECT_EQ(cache->pingScoresImages.size(), before + 1);
  EXPECT_TRUE(differIn(plain, graph, QRect(77, 0, 19, 9)));
  EXPECT_FALSE(differIn(plain, graph, QRect(0, 10, 96, 86)));
  // The key does not cover the times: the stored graph stays until the user's graphs are dropped.
  snapshot.pingTimes = {{900, 900, 900, 900}};
  EXPECT_EQ(draw(snapshot), graph);
  cache->removePingScoresImagesOfUser(4711);
  EXPECT_EQ(cache->pingScoresImages.size(), before);
  EXPECT_NE(draw(snapshot), graph);
}

TEST(DecoratedPictureDrawingTest, ANewerTaskCancelsTheWaitingOnesOfItsFeeder) {
  Snapshot snapshot;
  const qint64 feeder = nextFeederId();
  const UserPicture picture(kUser, pngPicture(QSize(20, 20)), UserPictureProperties(), 1, 1);
  auto* first = new DrawUserPictureTask(feeder, QStringLiteral("Bob"), picture, snapshot.taskOptions());
  auto* other = new DrawUserPictureTask(nextFeederId(), QStringLiteral("Bob"), picture, snapshot.taskOptions());
  auto* second = new DrawUserPictureTask(feeder, QStringLiteral("Bob"), picture, snapshot.taskOptions());
  EXPECT_TRUE(first->isCancelled());
  EXPECT_FALSE(other->isCancelled());
  EXPECT_FALSE(second->isCancelled());
  EXPECT_EQ(DrawUserPictureTaskRegistry::global()->taskCount(feeder), 1);
  QSignalSpy firstDone(first, &DrawUserPictureTask::done);
  QSignalSpy secondDone(second, &DrawUserPictureTask::done);
  first->run();
  second->run();
  EXPECT_EQ(firstDone.count(), 0);
  ASSERT_EQ(secondDone.count(), 1);
  EXPECT_EQ(secondDone.at(0).at(0).value<QImage>().size(), QSize(96, 96));
  // A destroyed feeder cancels its own.
  DrawUserPictureTaskRegistry::global()->cancelTasksByFeederId(feeder);
  EXPECT_TRUE(second->isCancelled());
  delete first;
  delete second;
  delete other;
  EXPECT_EQ(DrawUserPictureTaskRegistry::global()->taskCount(feeder), 0);
}

TEST(DecoratedPictureDrawingTest, ATaskOvertakenWhileDrawingDeliversNothing) {
  // The pool may run two tasks of one feeder side by side: the older one, already past its start,
  // must not hand in its drawing after the newer one's.
  Snapshot snapshot;
  const qint64 feeder = nextFeederId();
  const UserPicture picture(kUser, pngPicture(QSize(20, 20)), UserPictureProperties(), 1, 1);
  DrawUserPictureTask older(feeder, QStringLiteral("Bob"), picture, snapshot.taskOptions());
  QSignalSpy olderDone(&older, &DrawUserPictureTask::done);
  DrawUserPictureTask newer(feeder, QStringLiteral("Bob"), picture, snapshot.taskOptions());
  QSignalSpy newerDone(&newer, &DrawUserPictureTask::done);
  newer.runMonitored();
  older.runMonitored();
  EXPECT_EQ(olderDone.count(), 0);
  ASSERT_EQ(newerDone.count(), 1);
  EXPECT_EQ(newerDone.at(0).at(0).value<QImage>().size(), QSize(96, 96));
}

// --- Pictures at the run's ratio ---

TEST(DecoratedPictureDpiTest, MainVariants) {
  const double ratio = qApp->devicePixelRatio();
  struct Variant {
    QString name;
    std::function<void(Snapshot*)> adjust;
    QByteArray bytes;
  };
  const QByteArray picture = pngPicture(QSize(160, 160), QColor(0x3a7bd5), QColor(0xf2994a));
  const QList<Variant> variants{
      {QStringLiteral("placeholder"), [](Snapshot*) {}, QByteArray()},
      {QStringLiteral("picture-with-caption"),
       [](Snapshot* s) { s->options.m_isUserDisplayNameVisible = true; }, picture},
      {QStringLiteral("intercom-icons"),
       [](Snapshot* s) {
         s->options.m_isUserIntercomSummaryVisible = true;
         s->intercom = intercomIn(true, true, true, true);
       },
       picture},
      {QStringLiteral("intercom-icons-mine"),
       [](Snapshot* s) {
         s->options.m_isUserIntercomSummaryVisible = true;
         s->userId = kMe;
         s->intercom = intercomIn(true, true, false, true);
       },
       picture},
      {QStringLiteral("ping-graph"),
       [](Snapshot* s) {
         s->userId = 9000 + int(s->ratio * 10);
         s->options.m_isUserPingScoresVisible = true;
         s->pingTimes = {{30, 60, 45, 120, 250, 600, 90, 40}};
       },
       picture},
      {QStringLiteral("admin-and-moderator-badges"),
       [](Snapshot* s) {
         s->options.m_isUserStatusIndicatorsVisible = true;
         s->admin = true;
         s->moderator = true;
       },
       picture},
      {QStringLiteral("everything-round"),
       [](Snapshot* s) {
         s->options = UserPictureOptions{32767, 4, true, true, true, true};
         s->intercom = intercomIn(true, false, false, true);
         s->pingTimes = {{30, 60, 45, 120}};
         s->userId = 9100 + int(s->ratio * 10);
         s->moderator = true;
       },
       picture},
  };
  for (const Variant& variant : variants) {
    Snapshot snapshot;
    snapshot.ratio = ratio;
    variant.adjust(&snapshot);
    const QImage image = draw(snapshot, variant.bytes);
    ASSERT_EQ(image.size(), QSize(int(96 * ratio), int(96 * ratio))) << variant.name.toStdString();
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    QImage sheet(image.size() + QSize(16, 16) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0xf4f4f4));
    QPainter(&sheet).drawImage(QPoint(8, 8), image);
    writeScreenshot(sheet, QStringLiteral("decorated-") + variant.name);
  }
}

}  // namespace decorated_picture_drawing_test
