// The pictures documents show from outside are decoded once for every document: aside, on the
// pool of decoded pictures, for a view that shows its placeholder meanwhile, or here, and by
// whoever asks while that runs only once; then the same picture, or the same refusal, for every
// later asker. However many are asked for at once, only a few are decoded at a time, and one
// heavier than the store is refused once decoded.
#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QImage>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/html_util/DocumentPictures.h"
#include "core/html_util/SafeTextDocument.h"
#include "support/PlainPictures.h"

namespace document_pictures_test {

QByteArray pngOf(const QSize& size) { return plain_pictures::pngOf(size, Qt::darkGreen); }

// Keys nobody in this program asked for before.
QString freshKey(const char* name) {
  static int count = 0;
  return QStringLiteral("test %1 %2").arg(QLatin1String(name)).arg(++count);
}

const struct {
  const char* name;
  QByteArray bytes;
  QSize size;  // empty: refused
} kCases[] = {
    {"picture", pngOf(QSize(21, 13)), QSize(21, 13)},
    {"no picture", QByteArray("no picture at all"), QSize(0, 0)},
};

// The case's picture, or its refusal.
void expectPictureOf(const QImage& image, const QSize& size) {
  EXPECT_EQ(image.size(), size);
  if (size.isEmpty()) {
    EXPECT_TRUE(image.isNull());
    return;
  }
  EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::darkGreen));
}

TEST(DocumentPicturesTest, DecodedAsideOnThePoolOnceHoweverManyAskThenKnownToEveryone) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString key = freshKey(c.name);
    // Shared with the pool's task, which may outlive this scope when an assertion ends it.
    struct Shared {
      QAtomicInt made;
      std::atomic<QThread*> madeOn{nullptr};
      // Held until both have asked, so that the second asks while the first decoding runs
      // (bounded, for bytes wrongly made on this thread).
      QSemaphore go;
      QByteArray bytes;
    };
    const auto shared = std::make_shared<Shared>();
    shared->bytes = c.bytes;
    const DocumentPictures::Bytes bytes = [shared] {
      shared->made.fetchAndAddOrdered(1);
      shared->madeOn = QThread::currentThread();
      shared->go.tryAcquire(1, 10'000);
      return shared->bytes;
    };
    const DocumentPictures::Outcome first = DocumentPictures::decodeAside(key, bytes);
    const DocumentPictures::Outcome second = DocumentPictures::decodeAside(key, bytes);
    ASSERT_EQ(first.state, DocumentPictures::State::Decoding);
    ASSERT_EQ(second.state, DocumentPictures::State::Decoding);
    shared->go.release(2);
    // Not waitForFinished(): a future waited for may run its work on the waiting thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.decoding.isFinished() && second.decoding.isFinished(); }, 10'000));
    EXPECT_EQ(shared->made.loadAcquire(), 1);
    EXPECT_NE(shared->madeOn.load(), QThread::currentThread());
    const QImage decoded = first.decoding.result();
    expectPictureOf(decoded, c.size);
    expectPictureOf(second.decoding.result(), c.size);

    const DocumentPictures::Outcome later = DocumentPictures::decodeAside(key, bytes);
    EXPECT_EQ(later.state, !c.size.isEmpty() ? DocumentPictures::State::Decoded : DocumentPictures::State::Refused);
    const QImage here = DocumentPictures::decodeHere(key, bytes);
    expectPictureOf(later.image, c.size);
    expectPictureOf(here, c.size);
    // The very picture decoded, not one decoded again.
    if (!c.size.isEmpty()) {
      EXPECT_EQ(later.image.cacheKey(), decoded.cacheKey());
      EXPECT_EQ(here.cacheKey(), decoded.cacheKey());
    }
    EXPECT_EQ(shared->made.loadAcquire(), 1) << "decoded again";
  }
}

// Asked for here while the pool has yet to start its decoding: waited for, not decoded again.
TEST(DocumentPicturesTest, AskedHereWhileDecodedAsideDecodedOnce) {
  QThreadPool* pool = DecodedPictures::pool();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString key = freshKey(c.name);
    // Every thread of the pool held until the second has asked (bounded, for a test gone wrong).
    const auto hold = std::make_shared<QSemaphore>();
    const auto held = std::make_shared<QSemaphore>();
    for (int i = 0; i < pool->maxThreadCount(); ++i) {
      pool->start([hold, held] {
        held->release();
        hold->tryAcquire(1, 10'000);
      });
    }
    ASSERT_TRUE(held->tryAcquire(pool->maxThreadCount(), 10'000));
    const auto made = std::make_shared<QAtomicInt>();
    const QByteArray content = c.bytes;
    const DocumentPictures::Bytes bytes = [made, content] {
      made->fetchAndAddOrdered(1);
      return content;
    };
    const DocumentPictures::Outcome first = DocumentPictures::decodeAside(key, bytes);
    ASSERT_EQ(first.state, DocumentPictures::State::Decoding);
    const QImage here = DocumentPictures::decodeHere(key, bytes);
    hold->release(pool->maxThreadCount());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.decoding.isFinished(); }, 10'000));
    EXPECT_EQ(made->loadAcquire(), 1) << "decoded again";
    EXPECT_EQ(here.size(), c.size);
    if (!c.size.isEmpty()) {
      EXPECT_EQ(here.cacheKey(), first.decoding.result().cacheKey());
    }
  }
}

TEST(DocumentPicturesTest, DecodedHereOnceAndARefusalRemembered) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString key = freshKey(c.name);
    // Shared with a pool's task that a wrong decoding aside would start.
    const auto made = std::make_shared<QAtomicInt>();
    const QByteArray content = c.bytes;
    const DocumentPictures::Bytes bytes = [made, content] {
      made->fetchAndAddOrdered(1);
      EXPECT_EQ(QThread::currentThread(), qApp->thread());
      return content;
    };
    EXPECT_EQ(DocumentPictures::decodeHere(key, bytes).size(), c.size);
    EXPECT_EQ(DocumentPictures::decodeHere(key, bytes).size(), c.size);
    EXPECT_EQ(DocumentPictures::decodeAside(key, bytes).state,
              !c.size.isEmpty() ? DocumentPictures::State::Decoded : DocumentPictures::State::Refused);
    EXPECT_EQ(made->loadAcquire(), 1);
  }
}

// A picture decoded here, asked for meanwhile aside and here on another thread: the others wait
// for the one decoding.
TEST(DocumentPicturesTest, DecodedHereWhileAskedAsideAndElsewhereDecodedOnce) {
  const QString key = freshKey("decoded here");
  struct Shared {
    QAtomicInt made;
    QSemaphore entered;
    // Held until the others have asked (bounded, for a test gone wrong).
    QSemaphore go;
  };
  const auto shared = std::make_shared<Shared>();
  const DocumentPictures::Bytes bytes = [shared] {
    shared->made.fetchAndAddOrdered(1);
    shared->entered.release();
    shared->go.tryAcquire(1, 10'000);
    return pngOf(QSize(7, 9));
  };
  QImage first;
  QImage third;
  std::unique_ptr<QThread> here(QThread::create([&] { first = DocumentPictures::decodeHere(key, bytes); }));
  here->start();
  ASSERT_TRUE(shared->entered.tryAcquire(1, 10'000));
  const DocumentPictures::Outcome aside = DocumentPictures::decodeAside(key, bytes);
  EXPECT_EQ(aside.state, DocumentPictures::State::Decoding);
  std::unique_ptr<QThread> elsewhere(QThread::create([&] { third = DocumentPictures::decodeHere(key, bytes); }));
  elsewhere->start();
  // Bytes made a second time would enter too.
  EXPECT_FALSE(shared->entered.tryAcquire(1, 200));
  shared->go.release(3);
  ASSERT_TRUE(here->wait(10'000));
  ASSERT_TRUE(elsewhere->wait(10'000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return aside.decoding.isFinished(); }, 10'000));
  EXPECT_EQ(shared->made.loadAcquire(), 1) << "decoded again";
  expectPictureOf(first, QSize(7, 9));
  EXPECT_EQ(third.cacheKey(), first.cacheKey());
  EXPECT_EQ(aside.decoding.result().cacheKey(), first.cacheKey());
}

// However many pictures are asked for at once, only a few are decoded at a time, each once.
TEST(DocumentPicturesTest, ManyPicturesAskedAtOnceAreDecodedAFewAtATime) {
  constexpr int kPictures = 200;
  struct Shared {
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    QAtomicInt made;
    // Each decoding held here until released (bounded, for a test gone wrong).
    QSemaphore go;
  };
  const auto shared = std::make_shared<Shared>();
  const QByteArray png = pngOf(QSize(3, 4));
  const DocumentPictures::Bytes bytes = [shared, png] {
    shared->made.fetchAndAddOrdered(1);
    const int now = ++shared->inside;
    int most = shared->most.load();
    while (now > most && !shared->most.compare_exchange_weak(most, now)) {
    }
    shared->go.tryAcquire(1, 10'000);
    --shared->inside;
    return png;
  };
  QList<QFuture<QImage>> decodings;
  for (int i = 0; i < kPictures; ++i) {
    const DocumentPictures::Outcome outcome = DocumentPictures::decodeAside(freshKey("many"), bytes);
    ASSERT_EQ(outcome.state, DocumentPictures::State::Decoding);
    decodings.append(outcome.decoding);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return shared->inside == DecodedPictures::MaxDecodesAtOnce; }, 10'000));
  // One more decoding let in would enter now.
  EXPECT_FALSE(QTest::qWaitFor([&] { return shared->inside > DecodedPictures::MaxDecodesAtOnce; }, 200));
  shared->go.release(kPictures);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return std::all_of(decodings.begin(), decodings.end(), [](const auto& f) { return f.isFinished(); }); },
      20'000));
  EXPECT_EQ(shared->most.load(), DecodedPictures::MaxDecodesAtOnce);
  EXPECT_EQ(shared->made.loadAcquire(), kPictures);
  for (const QFuture<QImage>& decoding : decodings) EXPECT_EQ(decoding.result().size(), QSize(3, 4));
}

// A picture heavier than the whole store is decoded once and refused, not decoded again at each
// request.
TEST(DocumentPicturesTest, APictureHeavierThanTheStoreIsDecodedOnceAndRefused) {
  // 4,200 × 4,100 pixels of four bytes: 69 MB, from 70 KB of PNG.
  const QByteArray png = plain_pictures::pngOf(QSize(4200, 4100), Qt::darkGreen);
  ASSERT_LT(png.size(), 1024 * 1024);
  const QString key = freshKey("heavy");
  const auto made = std::make_shared<QAtomicInt>();
  const DocumentPictures::Bytes bytes = [made, png] {
    made->fetchAndAddOrdered(1);
    return png;
  };
  const DocumentPictures::Outcome first = DocumentPictures::decodeAside(key, bytes);
  ASSERT_EQ(first.state, DocumentPictures::State::Decoding);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.decoding.isFinished(); }, 20'000));
  EXPECT_TRUE(first.decoding.result().isNull());
  EXPECT_EQ(DocumentPictures::decodeAside(key, bytes).state, DocumentPictures::State::Refused);
  EXPECT_TRUE(DocumentPictures::decodeHere(key, bytes).isNull());
  EXPECT_EQ(made->loadAcquire(), 1) << "decoded again";
  EXPECT_LT(DocumentPictures::keptBytes(), 1024 * 1024);
}

// A "data:" URL's key is its text; what holds no picture a document takes has none.
TEST(DocumentPicturesTest, ADataUrlIsItsPicturesKeyAndItsTextItsBytes) {
  const QByteArray png = pngOf(QSize(5, 6));
  const QString base64 = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
  EXPECT_EQ(SafeTextDocument::dataPictureKey(QUrl(base64)), base64);
  EXPECT_EQ(SafeTextDocument::dataPictureBytes(base64), png);
  const QString percent = QStringLiteral("data:image/svg+xml,%3Csvg%2F%3E");
  EXPECT_EQ(SafeTextDocument::dataPictureBytes(SafeTextDocument::dataPictureKey(QUrl(percent))), QByteArray("<svg/>"));
  for (const QString& none : {QStringLiteral("data:text/plain,hello"), QStringLiteral("https://example.org/a.png"),
                              QStringLiteral("data:image/png;base64,") +
                                  QString(SafeTextDocument::MaxDataUrlLength, QLatin1Char('A'))})
    EXPECT_TRUE(SafeTextDocument::dataPictureKey(QUrl(none)).isEmpty()) << none.left(40).toStdString();
}

}  // namespace document_pictures_test
