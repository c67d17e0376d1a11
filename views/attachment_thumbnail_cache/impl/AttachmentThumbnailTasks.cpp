/*
 * Decodes thumbnails and saves them to disk on pool threads. Both tasks work on copies taken by
 * their constructors, so they need no lock and do not care whether the fetcher that started them
 * still exists. A decoded image leaves through done(), while a failed write is only logged.
 */
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailTasks.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "look/ThumbnailMaker.h"
#include "model_types/ThumbnailPictureSize.h"

namespace attachment_thumbnail_cache_impl {

CreateAttachmentThumbnailTask::CreateAttachmentThumbnailTask(const QByteArray& imageData, const DpiInfo& dpiInfo)
    : m_imageData(imageData), m_dpiInfo(dpiInfo) {}

CreateAttachmentThumbnailTask::CreateAttachmentThumbnailTask(const QString& imageFilePathName, const DpiInfo& dpiInfo)
    : m_imageFilePathName(imageFilePathName), m_dpiInfo(dpiInfo) {}

void CreateAttachmentThumbnailTask::run() {
  ExecutionMonitor::execute([this] {
    // The path also tells the two constructors apart: the one for bytes leaves it empty.
    const QImage image = m_imageFilePathName.isEmpty() ? ThumbnailMaker::imageFromData(m_imageData)
                                                       : ThumbnailMaker::imageFromDataFile(m_imageFilePathName);
    const QSize pictureSize = ThumbnailPictureSize::fromText(image.text(ThumbnailPictureSize::textKey()));
    emit done(ThumbnailMaker::fromThumbnailOf(pictureSize, image, m_dpiInfo));
  });
}

void WriteAttachmentThumbnailToFileTask::startWrite(const QString& filePathName, const QByteArray& data) {
  QThreadPool::globalInstance()->start(new WriteAttachmentThumbnailToFileTask(filePathName, data));
}

void WriteAttachmentThumbnailToFileTask::run() {
  ExecutionMonitor::execute([this] { write(m_filePathName, m_data); });
}

bool WriteAttachmentThumbnailToFileTask::write(const QString& filePathName, const QByteArray& data) {
  const QString dirPath = QFileInfo(filePathName).absolutePath();
  if (QDir().mkpath(dirPath)) {
    QSaveFile file(filePathName);
    // A short write counts as a failure, and commit() puts the new file in place only after a full
    // one, so a truncated picture never replaces a good one.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
      return true;
    // Drops the temporary file and leaves an existing target as it was.
    file.cancelWriting();
  }
  qCritical() << "Failed to save thumbnail in local cache.";
  return false;
}

}  // namespace attachment_thumbnail_cache_impl

#include "views/attachment_thumbnail_cache/impl/moc_AttachmentThumbnailTasks.cpp"
