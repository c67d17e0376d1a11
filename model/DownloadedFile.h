#pragma once
// The file on disk that one attachment download writes into. Chunks go only to the end of a
// partial file beside the target, named after the attachment, so a download interrupted by a
// restart continues from the partial file's size. Once the partial file holds the whole
// attachment and its SHA-1 digest matches the attachment's checksum, it is renamed over the
// target in one step: until then an existing file at the target path stays untouched. Every file
// written lies inside the allowed download folders. GUI thread only.
#include <QFile>
#include <QStringList>

#include "model/DownloadFailure.h"
#include "model_types/Attachment.h"

class DownloadedFile : public QFile {
  Q_OBJECT

 public:
  // Opens and creates nothing; the downloaded size is that of a partial file left earlier.
  DownloadedFile(const Attachment& attachment, const QString& filePathName, const QStringList& allowedDirPaths,
                 QObject* parent);

  const Attachment& attachment() const { return m_attachment; }
  const QString& targetFilePathName() const { return m_filePathName; }
  QString partiallyDownloadedFilePathName() const;

  // Opens the partial file for appending, with its folder made first; false (logged) when the
  // target or the partial file would lie outside the allowed folders.
  bool ensureFileOpen();
  // Writes a chunk that starts where the partial file ends; the last one moves the verified file
  // to the target. False, logged, for every refusal and failure.
  bool append(qint64 offset, const QByteArray& data);
  // The partial file holds the whole attachment.
  bool isDownloadCompleted() const;
  qint64 downloadedSize() const { return m_downloadedSize; }
  // Why the last refusal or failure happened; null while none did.
  const DownloadFailure& failure() const { return m_failure; }
  // Closes and removes the partial file. A file already moved to the target is the finished
  // download and stays.
  void removeFromDisk();

 private:
  bool isPartialFileAllowed();
  bool completeDownload();
  bool hasMatchingChecksum();
  bool writeWhole(const QByteArray& data);
  // Logs the text and keeps why, for the download's owner; false.
  bool fail(DownloadFailure::Kind kind, const QString& text, const QString& detail = QString());
  // A full disk when the device says so, else a failed write of the file.
  bool failWriting(const QString& text);

  Attachment m_attachment;
  QString m_filePathName;
  QStringList m_allowedDirPaths;
  qint64 m_downloadedSize = 0;
  bool m_isMovedToTarget = false;
  DownloadFailure m_failure;
};
