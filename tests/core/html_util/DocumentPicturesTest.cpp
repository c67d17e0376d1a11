// The pictures documents show from outside are decoded once for every document: aside, on the
// thread pool, for a view that shows its placeholder meanwhile, and by whoever asks while that
// runs only once; then the same picture, or the same refusal, for every later asker.
#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QImage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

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
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = pool->maxThreadCount();
  const auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
  pool->setMaxThreadCount(1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString key = freshKey(c.name);
    // The pool's one thread held until the second has asked (bounded, for a test gone wrong).
    const auto hold = std::make_shared<QSemaphore>();
    const auto held = std::make_shared<QSemaphore>();
    pool->start([hold, held] {
      held->release();
      hold->tryAcquire(1, 10'000);
    });
    ASSERT_TRUE(held->tryAcquire(1, 10'000));
    const auto made = std::make_shared<QAtomicInt>();
    const QByteArray content = c.bytes;
    const DocumentPictures::Bytes bytes = [made, content] {
      made->fetchAndAddOrdered(1);
      return content;
    };
    const DocumentPictures::Outcome first = DocumentPictures::decodeAside(key, bytes);
    ASSERT_EQ(first.state, DocumentPictures::State::Decoding);
    const QImage here = DocumentPictures::decodeHere(key, bytes);
    hold->release();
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
