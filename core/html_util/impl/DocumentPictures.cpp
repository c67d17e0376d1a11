#include "core/html_util/DocumentPictures.h"

#include <QCache>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/html_util/impl/DocumentImageHandler.h"

namespace {

class Store {
 public:
  // The rest is read and changed under it.
  QMutex mutex;

  const QImage* known(const QString& key) { return m_kept.object(key); }
  void keep(const QString& key, const QImage& image) {
    m_kept.insert(key, new QImage(image), image.sizeInBytes() + key.size() * qsizetype(sizeof(QChar)));
  }

  QHash<QString, QFuture<QImage>> decoding;

 private:
  QCache<QString, QImage> m_kept{DocumentPictures::MaxKeptBytes};
};

Store& store() {
  static Store shared;
  return shared;
}

DocumentPictures::Outcome knownOutcome(const QImage& image) {
  DocumentPictures::Outcome outcome;
  outcome.state = image.isNull() ? DocumentPictures::State::Refused : DocumentPictures::State::Decoded;
  outcome.image = image;
  return outcome;
}

QImage decoded(const DocumentPictures::Bytes& bytes) {
  QImage image;
  // A decoder that throws refuses the picture; the worker goes on.
  ExecutionMonitor::execute([&] { image = safe_text_document_impl::decodeDocumentImage(bytes()); });
  return image;
}

}  // namespace

QImage DocumentPictures::decodeHere(const QString& key, const Bytes& bytes) {
  Store& pictures = store();
  std::optional<QFuture<QImage>> running;
  {
    QMutexLocker lock(&pictures.mutex);
    if (const QImage* image = pictures.known(key)) return *image;
    if (const auto found = pictures.decoding.constFind(key); found != pictures.decoding.constEnd()) running = *found;
  }
  // Waited for without the lock, which the decoding takes to keep its picture. One the pool has
  // not started yet runs here.
  if (running) return running->result();
  const QImage image = decoded(bytes);
  QMutexLocker lock(&pictures.mutex);
  pictures.keep(key, image);
  return image;
}

DocumentPictures::Outcome DocumentPictures::decodeAside(const QString& key, const Bytes& bytes) {
  Store& pictures = store();
  QMutexLocker lock(&pictures.mutex);
  if (const QImage* image = pictures.known(key)) return knownOutcome(*image);
  Outcome outcome;
  outcome.state = State::Decoding;
  if (const auto running = pictures.decoding.constFind(key); running != pictures.decoding.constEnd()) {
    outcome.decoding = *running;
    return outcome;
  }
  // The worker waits for the lock until the decoding is entered below.
  outcome.decoding = QtConcurrent::run(QThreadPool::globalInstance(), [key, bytes] {
    const QImage image = decoded(bytes);
    Store& pictures = store();
    QMutexLocker lock(&pictures.mutex);
    pictures.keep(key, image);
    pictures.decoding.remove(key);
    return image;
  });
  pictures.decoding.insert(key, outcome.decoding);
  return outcome;
}

QString DocumentPictures::webPictureKey(const QUrl& url, const QByteArray& bytes) {
  return url.toString(QUrl::FullyEncoded) + QLatin1Char(' ') + QString::number(bytes.size()) + QLatin1Char(' ') +
         QString::number(qHash(bytes));
}
