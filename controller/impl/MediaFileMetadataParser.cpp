#include "controller/MediaFileMetadataParser.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

// One thread for all: decoding pictures is heavy on memory, and the uploads do not wait for it.
QThreadPool* metadataWorker() {
  static QThreadPool* const pool = [] {
    auto* threadPool = new QThreadPool();
    threadPool->setMaxThreadCount(1);
    threadPool->setObjectName(QStringLiteral("MediaFileMetadataWorker"));
    return threadPool;
  }();
  return pool;
}

}  // namespace

MediaFileMetadata MediaFileMetadata::readFromFile(const QString& filePath) {
  QImageReader reader(filePath);
  // Photos from cameras store their orientation apart from the pixels.
  reader.setAutoTransform(true);
  if (!reader.canRead())
    return MediaFileMetadata();
  QImage picture = reader.read();
  if (picture.isNull()) {
    qWarning() << "Cannot read picture of file:" << filePath << ";" << reader.errorString();
    return MediaFileMetadata();
  }
  return MediaFileMetadata(picture);
}

MediaFileMetadataParser::MediaFileMetadataParser(const QString& filePath, QObject* parent)
    : QObject(parent), m_filePath(filePath), m_watcher(new QFutureWatcher<MediaFileMetadata>(this)) {
  connect(m_watcher, &QFutureWatcherBase::finished, this, &MediaFileMetadataParser::onParsed);
}

MediaFileMetadataParser::~MediaFileMetadataParser() = default;

void MediaFileMetadataParser::start() {
  if (m_isStarted)
    return;
  m_isStarted = true;
  // The promise belongs to the task alone, so the parser may go away while the worker reads.
  auto promise = std::make_shared<QPromise<MediaFileMetadata>>();
  m_watcher->setFuture(promise->future());
  promise->start();
  metadataWorker()->start([promise, filePath = m_filePath] {
    promise->addResult(MediaFileMetadata::readFromFile(filePath));
    promise->finish();
  });
}

void MediaFileMetadataParser::onParsed() {
  const QFuture<MediaFileMetadata> future = m_watcher->future();
  emit finished(future.resultCount() > 0 ? future.result() : MediaFileMetadata());
}

#include "controller/moc_MediaFileMetadataParser.cpp"
