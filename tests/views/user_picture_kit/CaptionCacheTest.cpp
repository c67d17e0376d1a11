// Captions over pictures: drawn once per text and pixel size, shared across threads, at most 257
// kept, and one left unread for over a minute goes at the next miss. Time moves on a manual clock.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "PictureTestSupport.h"
#include "core/time/UtcClock.h"
#include "support/Screenshot.h"
#include "views/user_picture_kit/CaptionCache.h"

namespace caption_cache_test {

using user_picture_kit_test::pixelAt;

class CaptionCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { cache.clear(); }

  ManualUtcClock clock;
  CaptionCache cache;
};

TEST_F(CaptionCacheTest, AKeyIsDrawnOnceAndSizesAreApart) {
  const QImage first = cache.captionImage(QStringLiteral("Alice Example"), QSize(96, 16));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(96, 16));
  EXPECT_EQ(first.devicePixelRatio(), 1.0);
  EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
  // A hit shares the drawn data.
  EXPECT_EQ(cache.captionImage(QStringLiteral("Alice Example"), QSize(96, 16)).cacheKey(), first.cacheKey());
  const QImage wider = cache.captionImage(QStringLiteral("Alice Example"), QSize(120, 16));
  EXPECT_NE(wider.cacheKey(), first.cacheKey());
  EXPECT_EQ(cache.itemCount(), 2);
  // White letters over a dark halo: the middle row has both near-white and dark translucent pixels.
  bool white = false;
  bool halo = false;
  for (int x = 0; x < first.width(); ++x) {
    for (int y = 0; y < first.height(); ++y) {
      const QColor c = pixelAt(first, x, y);
      white = white || (c.alpha() > 200 && c.lightness() > 220);
      halo = halo || (c.alpha() > 10 && c.alpha() < 200 && c.lightness() < 60);
    }
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(halo);
  writeScreenshot(first, QStringLiteral("caption"));
}

TEST_F(CaptionCacheTest, EmptySizesAndTexts) {
  // Stored like any other key.
  EXPECT_TRUE(cache.captionImage(QStringLiteral("x"), QSize(0, 30)).isNull());
  EXPECT_EQ(cache.itemCount(), 1);
  const QImage empty = cache.captionImage(QString(), QSize(40, 20));
  ASSERT_EQ(empty.size(), QSize(40, 20));
  for (int y = 0; y < empty.height(); ++y)
    for (int x = 0; x < empty.width(); ++x) ASSERT_EQ(pixelAt(empty, x, y).alpha(), 0) << x << "," << y;
}

TEST_F(CaptionCacheTest, AWideTextShrinksToNinetyPercentAndStaysCentred) {
  const QImage caption = cache.captionImage(QString(10, QLatin1Char('W')), QSize(100, 20));
  int left = caption.width();
  int right = -1;
  for (int x = 0; x < caption.width(); ++x) {
    for (int y = 0; y < caption.height(); ++y) {
      if (pixelAt(caption, x, y).alpha() > 100 && pixelAt(caption, x, y).lightness() > 170) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, left);
  EXPECT_LE(right - left + 1, 90);
  EXPECT_GE(right - left + 1, 80);
  EXPECT_NEAR((left + right) / 2.0, 50, 2.0);
}

TEST_F(CaptionCacheTest, AtMost257AndTheLeastRecentlyUsedGoesFirst) {
  QList<qint64> keys;
  for (int i = 0; i < CaptionCache::kMaxItemCount; ++i) {
    keys.append(cache.captionImage(QString::number(i), QSize(20, 10)).cacheKey());
    clock.advance(1);
  }
  EXPECT_EQ(cache.itemCount(), 257);
  // Reading "0" again makes "1" the least recently used.
  EXPECT_EQ(cache.captionImage(QStringLiteral("0"), QSize(20, 10)).cacheKey(), keys.at(0));
  clock.advance(1);
  cache.captionImage(QStringLiteral("new"), QSize(20, 10));
  EXPECT_EQ(cache.itemCount(), 257);
  EXPECT_EQ(cache.captionImage(QStringLiteral("0"), QSize(20, 10)).cacheKey(), keys.at(0));
  EXPECT_EQ(cache.captionImage(QStringLiteral("3"), QSize(20, 10)).cacheKey(), keys.at(3));
  // "1" went: asking for it draws it again (which pushes out "2", now the oldest).
  EXPECT_NE(cache.captionImage(QStringLiteral("1"), QSize(20, 10)).cacheKey(), keys.at(1));
  EXPECT_EQ(cache.itemCount(), 257);
  EXPECT_NE(cache.captionImage(QStringLiteral("2"), QSize(20, 10)).cacheKey(), keys.at(2));
}

TEST_F(CaptionCacheTest, AnUnreadCaptionGoesAtTheFirstMissAfterAMinute) {
  const qint64 oldKey = cache.captionImage(QStringLiteral("old"), QSize(30, 10)).cacheKey();
  clock.advance(CaptionCache::kMaxUnusedMillis);
  // Exactly a minute: still kept and read from the table.
  cache.captionImage(QStringLiteral("other"), QSize(30, 10));
  EXPECT_EQ(cache.itemCount(), 2);
  clock.advance(1);
  // Over a minute but no miss yet: a hit still finds it, and the read renews it.
  EXPECT_EQ(cache.captionImage(QStringLiteral("old"), QSize(30, 10)).cacheKey(), oldKey);
  clock.advance(CaptionCache::kMaxUnusedMillis + 1);
  // The first miss after that removes both old captions.
  cache.captionImage(QStringLiteral("miss"), QSize(30, 10));
  EXPECT_EQ(cache.itemCount(), 1);
  EXPECT_NE(cache.captionImage(QStringLiteral("old"), QSize(30, 10)).cacheKey(), oldKey);
}

// A minute unread is time that passed, whatever the wall clock shows meanwhile.
TEST_F(CaptionCacheTest, AChangeOfTheWallClockNeitherDropsNorKeepsAnUnreadCaption) {
  cache.captionImage(QStringLiteral("old"), QSize(30, 10));
  clock.set(clock.now() + 86'400'000);
  cache.captionImage(QStringLiteral("miss"), QSize(30, 10));
  EXPECT_EQ(cache.itemCount(), 2) << "the clock set a day ahead";
  clock.set(clock.now() - 86'400'000 - 3'600'000);
  clock.advance(CaptionCache::kMaxUnusedMillis + 1);
  cache.captionImage(QStringLiteral("another miss"), QSize(30, 10));
  EXPECT_EQ(cache.itemCount(), 1) << "a minute later, the clock set back an hour";
}

TEST_F(CaptionCacheTest, ThreadsAskingForOneKeyShareOneDrawing) {
  constexpr int kThreads = 8;
  std::vector<qint64> keys(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      keys[size_t(i)] = cache.captionImage(QStringLiteral("shared"), QSize(64, 16)).cacheKey();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (qint64 key : keys) EXPECT_EQ(key, keys.front());
  EXPECT_EQ(cache.itemCount(), 1);
}

}  // namespace caption_cache_test
