#include "core/safe_picture/DecodedPictures.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <optional>

#include "core/execution_monitor/ExecutionMonitor.h"

namespace {

std::atomic<int> decodesNow{0};
std::atomic<int> mostDecodesAtOnce{0};
std::atomic<qint64> decodesRun{0};

// One decoding, counted while it runs.
class Flight {
 public:
  Flight() {
    const int now = ++decodesNow;
    int most = mostDecodesAtOnce.load();
    while (now > most && !mostDecodesAtOnce.compare_exchange_weak(most, now)) {
    }
    ++decodesRun;
  }
  ~Flight() { --decodesNow; }
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;
};

// The pool of every store. Its threads end with the application, as those of Qt's global pool do
// (what they keep per thread goes before the program's statics), and a queue of pictures nobody
// will see is dropped first: it would hold the exit for as long as decoding them.
class Pool {
 public:
  Pool() {
    m_pool.setObjectName(QStringLiteral("DecodedPictures"));
    m_pool.setMaxThreadCount(DecodedPictures::MaxDecodesAtOnce);
    qAddPostRoutine(&Pool::end);
  }
  ~Pool() { drain(&m_pool); }
  QThreadPool* get() { return &m_pool; }

 private:
  static void drain(QThreadPool* pool) {
    pool->clear();
    pool->waitForDone();
  }
  static void end() { drain(DecodedPictures::pool()); }

  QThreadPool m_pool;
};

qsizetype weightOfKey(const QString& key) { return key.size() * qsizetype(sizeof(QChar)); }

}  // namespace

struct DecodedPictures::Data {
  Data(qsizetype maxKeptBytes, Decoder decoder)
      : maxKeptBytes(maxKeptBytes), kept(maxKeptBytes), decoder(std::move(decoder)) {}

  // Decoded on the calling thread, kept, and no longer being decoded.
  QImage decodeAndKeep(const QString& key, const Bytes& bytes) {
    QImage image;
    {
      const Flight flight;
      // A decoder that throws refuses the picture; the thread goes on.
      ExecutionMonitor::execute([&] { image = decoder(bytes()); });
    }
    QMutexLocker lock(&mutex);
    image = keep(key, image);
    decoding.remove(key);
    return image;
  }

  // What is kept of the picture: the picture, or a refusal of one heavier than the whole bound.
  // Under the mutex.
  QImage keep(const QString& key, const QImage& image) {
    const QImage stored = image.sizeInBytes() + weightOfKey(key) <= maxKeptBytes ? image : QImage();
    kept.insert(key, new QImage(stored), stored.sizeInBytes() + weightOfKey(key));
    return stored;
  }

  const qsizetype maxKeptBytes;
  // The rest is read and changed under it.
  QMutex mutex;
  QCache<QString, QImage> kept;
  QHash<QString, QFuture<QImage>> decoding;
  const Decoder decoder;
};

namespace {

DecodedPictures::Outcome knownOutcome(const QImage& image) {
  DecodedPictures::Outcome outcome;
  outcome.state = image.isNull() ? DecodedPictures::State::Refused : DecodedPictures::State::Decoded;
  outcome.image = image;
  return outcome;
}

}  // namespace

DecodedPictures::DecodedPictures(qsizetype maxKeptBytes, Decoder decoder)
    : d(std::make_shared<Data>(maxKeptBytes, std::move(decoder))) {}

DecodedPictures::~DecodedPictures() = default;

QImage DecodedPictures::decodeHere(const QString& key, const Bytes& bytes) {
  std::optional<QFuture<QImage>> running;
  // Tells whoever asks meanwhile that the picture is being decoded here.
  std::optional<QPromise<QImage>> here;
  {
    QMutexLocker lock(&d->mutex);
    if (const QImage* image = d->kept.object(key)) return *image;
    if (const auto found = d->decoding.constFind(key); found != d->decoding.constEnd()) {
      running = *found;
    } else {
      here.emplace().start();
      d->decoding.insert(key, here->future());
    }
  }
  // Waited for without the lock, which the decoding takes to keep its picture.
  if (running) return running->result();
  const QImage image = d->decodeAndKeep(key, bytes);
  here->addResult(image);
  here->finish();
  return image;
}

DecodedPictures::Outcome DecodedPictures::decodeAside(const QString& key, const Bytes& bytes) {
  QMutexLocker lock(&d->mutex);
  if (const QImage* image = d->kept.object(key)) return knownOutcome(*image);
  Outcome outcome;
  outcome.state = State::Decoding;
  if (const auto running = d->decoding.constFind(key); running != d->decoding.constEnd()) {
    outcome.decoding = *running;
    return outcome;
  }
  // The task waits for the lock until its decoding is entered below.
  outcome.decoding = QtConcurrent::run(pool(), [data = d, key, bytes] { return data->decodeAndKeep(key, bytes); });
  d->decoding.insert(key, outcome.decoding);
  return outcome;
}

qsizetype DecodedPictures::keptBytes() const {
  QMutexLocker lock(&d->mutex);
  return d->kept.totalCost();
}

QThreadPool* DecodedPictures::pool() {
  static Pool shared;
  return shared.get();
}

int DecodedPictures::mostDecodesAtOnce() { return ::mostDecodesAtOnce.load(); }

void DecodedPictures::resetMostDecodesAtOnce() { ::mostDecodesAtOnce.store(decodesNow.load()); }

qint64 DecodedPictures::decodeCount() { return decodesRun.load(); }
