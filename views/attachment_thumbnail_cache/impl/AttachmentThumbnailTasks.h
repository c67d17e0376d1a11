#pragma once
// The two pieces of thumbnail work that leave the GUI thread, each run once on Qt's global pool.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QString>

#include "look/DpiInfo.h"

namespace attachment_thumbnail_cache_impl {

// Decodes the server's thumbnail, as bytes or as the thumbnail file, into the thumbnail for the
// screen: of the size that the picture it was made from gets when it names that picture's size,
// else of its own; done() carries a null image when nothing could be decoded.
class CreateAttachmentThumbnailTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  CreateAttachmentThumbnailTask(const QByteArray& imageData, const DpiInfo& dpiInfo);
  CreateAttachmentThumbnailTask(const QString& imageFilePathName, const DpiInfo& dpiInfo);

  void run() override;

 signals:
  void done(const QImage& attachmentThumbnailImage);

 private:
  QByteArray m_imageData;
  QString m_imageFilePathName;
  DpiInfo m_dpiInfo;
};

// Writes the server's thumbnail bytes to the thumbnail file. The bytes go to a temporary file
// that then replaces the target, so two writes of one file at once leave it whole.
class WriteAttachmentThumbnailToFileTask : public QRunnable {
 public:
  static void startWrite(const QString& filePathName, const QByteArray& data);

  WriteAttachmentThumbnailToFileTask(const QString& filePathName, const QByteArray& data)
      : m_filePathName(filePathName), m_data(data) {}

  void run() override;
  // The work itself, on the calling thread.
  static bool write(const QString& filePathName, const QByteArray& data);

 private:
  QString m_filePathName;
  QByteArray m_data;
};

}  // namespace attachment_thumbnail_cache_impl
