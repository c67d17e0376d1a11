#include "controller/MediaFileMetadataParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

#include "controller/impl/MediaFileMetadataParserImpl.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/safe_picture/SafePicture.h"

namespace {

const int kMediaFileMetadataMetaTypeId = [] {
  qRegisterMetaType<MediaFileMetadata>("MediaFileMetadata");
  return 0;
}();

}  // namespace

MediaFileMetadataParser::MediaFileMetadataParser(const QString& filePathName, QObject* parent)
    : MediaFileMetadataParser(filePathName, PictureShaper(), parent) {}

MediaFileMetadataParser::MediaFileMetadataParser(const QString& filePathName, PictureShaper pictureShaper,
                                                 QObject* parent)
    : QObject(parent), m_filePathName(filePathName), m_pictureShaper(std::move(pictureShaper)) {
  Q_UNUSED(kMediaFileMetadataMetaTypeId);
}

void MediaFileMetadataParser::start() {
  using media_file_metadata_parser_impl::MediaFileMetadataParserImpl;
  auto* worker =
      new media_file_metadata_parser_impl::MediaFileMetadataParserImplFfmpeg(m_filePathName, m_pictureShaper);
  worker->moveToThread(MediaFileMetadataParserWorkerThread::instance());
  connect(worker, &MediaFileMetadataParserImpl::finished, this, &MediaFileMetadataParser::finished);
  QMetaObject::invokeMethod(worker, &MediaFileMetadataParserImpl::start);
}

QThread* MediaFileMetadataParserWorkerThread::instance() {
  static MediaFileMetadataParserWorkerThread* const thread = [] {
    auto* created = new MediaFileMetadataParserWorkerThread(QCoreApplication::instance());
    created->setObjectName(QStringLiteral("MediaFileMetadataParserWorkerThread"));
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, created,
                     [created] { created->stop(); });
    // Also when the application goes without aboutToQuit (tests): still while the application
    // object exists, which the deletion of the thread as its child comes too late for.
    qAddPostRoutine([] { static_cast<MediaFileMetadataParserWorkerThread*>(instance())->stop(); });
    created->start();
    return created;
  }();
  return thread;
}

MediaFileMetadataParserWorkerThread::~MediaFileMetadataParserWorkerThread() {
  // A running thread must not be destroyed.
  stop();
}

void MediaFileMetadataParserWorkerThread::stop() {
  // Only while the application object exists does a thread deliver events to its objects: the
  // deletion of a worker that finished is one of them, and a worker not deleted then never is.
  requestInterruption();
  quit();
  wait();
}

void MediaFileMetadataParserWorkerThread::run() {
  ExecutionMonitor::execute([this] {
    exec();
    // What was posted after the loop's last turn still waits: the starts of parses asked for
    // meanwhile, whose workers nothing would delete once the thread has ended. They are dropped
    // here, their workers with them.
    QCoreApplication::sendPostedEvents();
  });
}

namespace media_file_metadata_parser_impl {

void MediaFileMetadataParserImpl::finish(MediaFileMetadata metadata) {
  metadata.m_pictureSize = metadata.m_image.size();
  // The decoded picture goes with this record only as what the shaper made of it.
  if (m_pictureShaper && !metadata.m_image.isNull()) metadata.m_image = m_pictureShaper(metadata.m_image);
  emit finished(metadata);
  // A deferred delete, which the thread delivers also as it ends; a queued call of deleteLater
  // would hold a copy of the record, picture and all, for as long as it waits.
  deleteLater();
}

void MediaFileMetadataParserImpl::start() {
  if (QThread::currentThread()->isInterruptionRequested()) {
    deleteLater();
    return;
  }
  if (!QFileInfo(m_filePathName).isFile()) {
    qCritical() << "Is not a file:" << m_filePathName;
    finish(MediaFileMetadata());
    return;
  }
  QMimeDatabase mimeDatabase;
  const QMimeType mimeType = mimeDatabase.mimeTypeForFile(m_filePathName, QMimeDatabase::MatchContent);
  const QString name = mimeType.name();
  if (mimeType.isDefault())
    finish(MediaFileMetadata());
  else if (name == QLatin1String("image/svg+xml") || name == QLatin1String("application/xml"))
    parseMetadataFromSvg();
  else if (name.startsWith(QLatin1String("image")))
    parseMetadataFromImage();
  else if (name.startsWith(QLatin1String("audio")))
    parseMetadataFromAudio();
  else if (name.startsWith(QLatin1String("video")) || name == QLatin1String("application/x-matroska") ||
           name == QLatin1String("application/vnd.ms-asf"))
    parseMetadataFromVideo();
  else
    finish(MediaFileMetadata());
}

void MediaFileMetadataParserImpl::parseMetadataFromSvg() {
  QByteArray svg;
  double largestScale = 0;
  {
    // Gone (with the renderer it keeps) before the text is read again.
    const SafePicture picture = SafePicture::fromFile(m_filePathName);
    if (picture.isSvg()) {
      svg = picture.data();
      largestScale = picture.largestSvgScale();
    }
  }
  if (svg.isEmpty()) {
    finish(MediaFileMetadata());
    return;
  }
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    finish(MediaFileMetadata());
    return;
  }
  // A small drawing is drawn larger, but only as much larger as it may cost.
  const QSize defaultSize = renderer.defaultSize();
  QSize size = defaultSize.scaled(256, 256, Qt::KeepAspectRatio);
  if (!defaultSize.isEmpty() && std::max(double(size.width()) / defaultSize.width(),
                                         double(size.height()) / defaultSize.height()) > largestScale)
    size = QSize(int(defaultSize.width() * largestScale), int(defaultSize.height() * largestScale));
  MediaFileMetadata metadata;
  if (!size.isEmpty()) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    metadata.m_image = image;
    metadata.m_size = size;
  }
  finish(metadata);
}

void MediaFileMetadataParserImpl::parseMetadataFromImage() {
  MediaFileMetadata metadata;
  // Photos from cameras store their orientation apart from the pixels.
  const QImage image = SafePicture::fromFile(m_filePathName).read(SafePicture::Orientation::Applied);
  if (!image.isNull()) {
    metadata.m_image = image;
    metadata.m_size = image.size();
  }
  finish(metadata);
}

void MediaFileMetadataParserImpl::parseMetadataFromAudio() {
  finish(MediaFileMetadata());
}

void MediaFileMetadataParserImpl::parseMetadataFromVideo() {
  finish(MediaFileMetadata());
}

bool leadingNumberOfTag(const QString& text, qint32* number) {
  const QString trimmed = text.trimmed();
  qsizetype digits = 0;
  while (digits < trimmed.size() && trimmed.at(digits) >= QLatin1Char('0') && trimmed.at(digits) <= QLatin1Char('9'))
    ++digits;
  if (digits == 0)
    return false;
  bool ok = false;
  const qint32 value = trimmed.left(digits).toInt(&ok, 10);
  *number = ok ? value : 0;
  return true;
}

}  // namespace media_file_metadata_parser_impl

#include "controller/moc_MediaFileMetadataParser.cpp"
#include "controller/impl/moc_MediaFileMetadataParserImpl.cpp"
