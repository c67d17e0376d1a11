/*
 * Writes an attachment to disk as its chunks arrive. Data goes in strict order into a partial file
 * beside the target, and a partial file left from before is continued from its size. Once the full
 * size is reached, the file is closed, checked against the attachment's checksum and renamed to
 * the target. A step that fails records the failure and returns false, which ends the steps after
 * it. The inherited QFile name is the partial file's until the rename and the target's from then
 * on.
 */
#include "model/DownloadedFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "core/misc/CryptUtil.h"
#include "core/misc/DirUtil.h"
#include "model/DownloadPathGuard.h"

DownloadedFile::DownloadedFile(const Attachment& attachment, const QString& filePathName,
                               const QStringList& allowedDirPaths, QObject* parent)
    : QFile(parent), m_attachment(attachment), m_filePathName(filePathName), m_allowedDirPaths(allowedDirPaths) {
  setFileName(partiallyDownloadedFilePathName());
  const QFileInfo partialFile(fileName());
  // Lets a caller resume from what is already on disk; a missing path or a directory counts as 0.
  m_downloadedSize = partialFile.isFile() ? partialFile.size() : 0;
}

QString DownloadedFile::partiallyDownloadedFilePathName() const {
  const QFileInfo target(m_filePathName);
  // Derived from the id, so the same attachment finds its partial file again, while another one
  // with the same target name gets a different file. Eight bytes give 16 hex digits after ".part".
  const QByteArray digest = CryptUtil::sha1Hash(static_cast<long long>(m_attachment.attachmentId())).left(8);
  const QString name = target.fileName() + QStringLiteral(".part") + QString::fromLatin1(digest.toHex().toUpper());
  return QDir::cleanPath(target.absolutePath() + QLatin1Char('/') + name);
}

// Run before opening and again before the rename, as both touch paths that others can change in
// between.
bool DownloadedFile::isPartialFileAllowed() {
  if (!DownloadPathGuard::isAllowedTarget(m_filePathName, m_allowedDirPaths))
    return fail(DownloadFailure::CannotWrite, "Download target outside the download folders: " + m_filePathName,
                m_filePathName);
  // Appending through a symlink would write wherever it points.
  if (QFileInfo(fileName()).isSymLink())
    return fail(DownloadFailure::CannotWrite, "Partial download file is a symlink: " + fileName(), fileName());
  return true;
}

bool DownloadedFile::ensureFileOpen() {
  if (isOpen())
    return true;
  // After the move the QFile name is the target's, so opening it for append would write into the
  // finished file.
  if (m_isMovedToTarget)
    return fail(DownloadFailure::CannotWrite, "Download already completed: " + m_filePathName, m_filePathName);
  if (!isPartialFileAllowed())
    return false;
  const QString dirPath = QFileInfo(fileName()).absolutePath();
  if (!DirUtil::mkpath(dirPath))
    return fail(DownloadFailure::CannotWrite, "Cannot create directory: " + dirPath, dirPath);
  // Unbuffered: chunks are large, and what is counted as downloaded is on disk.
  if (!open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
    return failWriting("Cannot open file \"" + fileName() + "\" " + errorString());
  // Read again from the open file, as it may have changed since construction, and append mode
  // writes at its real end.
  m_downloadedSize = size();
  return true;
}

// Opening comes first because it refreshes m_downloadedSize, which the sequence check relies on.
// With a file size of 1000 and 600 bytes on disk, 400 bytes at offset 600 complete the download;
// offset 500 or 700 is out of sequence, and 500 bytes at 600 run past the end.
bool DownloadedFile::append(qint64 offset, const QByteArray& data) {
  if (!ensureFileOpen())
    return false;
  if (offset + data.size() > m_attachment.fileSize())
    return fail(DownloadFailure::Corrupt, QStringLiteral("Attempt to write past file max size."));
  if (offset != m_downloadedSize)
    return fail(DownloadFailure::Corrupt, QStringLiteral("Invalid file data sequence."));
  if (!writeWhole(data))
    return false;
  m_downloadedSize += data.size();
  if (m_downloadedSize < m_attachment.fileSize())
    return true;
  return completeDownload();
}

bool DownloadedFile::writeWhole(const QByteArray& data) {
  qint64 written = 0;
  while (written < data.size()) {
    // A write cut short (the disk filled up, a size limit) gives no reason; the next one for the
    // rest fails with it.
    const qint64 count = write(data.constData() + written, data.size() - written);
    if (count < 0)
      return failWriting("File write error: " + errorString());
    // Without this a write that takes nothing would keep the loop running forever.
    if (count == 0)
      return failWriting("actuallyWritten != data.size(): " + errorString());
    written += count;
  }
  return true;
}

// The result is false in every case, so a caller can record the failure and leave in one
// statement. A later failure replaces an earlier one.
bool DownloadedFile::fail(DownloadFailure::Kind kind, const QString& text, const QString& detail) {
  qCritical().noquote() << text;
  m_failure = DownloadFailure(kind, detail);
  return false;
}

// Reads this file's current error state, so it must be called before another file operation
// changes it.
bool DownloadedFile::failWriting(const QString& text) {
  // Qt tells a write that found no space on the device by this error alone.
  if (error() == QFileDevice::ResourceError)
    return fail(DownloadFailure::DiskFull, text, fileName());
  return fail(DownloadFailure::CannotWrite, text, fileName() + QStringLiteral(": ") + errorString());
}

bool DownloadedFile::completeDownload() {
  if (!flush())
    return failWriting("File write error: " + errorString());
  close();
  // What is on disk is checked, not what was meant to be written: a corrupt file never reaches
  // the target.
  if (!hasMatchingChecksum())
    return false;
  // The folders may have changed since the partial file was opened.
  if (!isPartialFileAllowed())
    return false;
  // One rename replaces an existing target, so it is never lost to a download that fails here.
  std::error_code error;
  // QFile::rename() would refuse an existing target. The partial file lies in the target's folder,
  // so no copy between folders is needed, and the error_code overload reports failure without
  // throwing.
  std::filesystem::rename(std::filesystem::path(fileName().toStdU16String()),
                          std::filesystem::path(m_filePathName.toStdU16String()), error);
  if (error) {
    const QString reason = QString::fromStdString(error.message());
    return fail(error == std::errc::no_space_on_device ? DownloadFailure::DiskFull : DownloadFailure::CannotWrite,
                "Cannot rename downloaded tmp file: " + reason, m_filePathName + QStringLiteral(": ") + reason);
  }
  // From here removeFromDisk() leaves the file alone and ensureFileOpen() refuses to open it.
  setFileName(m_filePathName);
  m_isMovedToTarget = true;
  return true;
}

// Reads the whole file through a separate read-only QFile, so bytes from an earlier, resumed
// attempt are covered too. A file that cannot be read is reported as CannotWrite, and only a real
// mismatch as Corrupt.
bool DownloadedFile::hasMatchingChecksum() {
  QFile partialFile(fileName());
  QCryptographicHash hash(QCryptographicHash::Sha1);
  if (!partialFile.open(QIODevice::ReadOnly) || !hash.addData(&partialFile)) {
    const QString reason = partialFile.errorString();
    return fail(DownloadFailure::CannotWrite, "Cannot read downloaded file \"" + fileName() + "\" " + reason,
                fileName() + QStringLiteral(": ") + reason);
  }
  if (hash.result() != m_attachment.fileChecksum()) {
    return fail(DownloadFailure::Corrupt,
                QStringLiteral("Downloaded file checksum mismatch: attachmentId=%1 expected %2 got %3")
                    .arg(m_attachment.attachmentId())
                    .arg(QString::fromLatin1(m_attachment.fileChecksum().toHex()),
                         QString::fromLatin1(hash.result().toHex())));
  }
  return true;
}

// Compares byte counts only; the outcome of the checksum and the move is told by append().
bool DownloadedFile::isDownloadCompleted() const {
  return m_downloadedSize == m_attachment.fileSize();
}

void DownloadedFile::removeFromDisk() {
  if (isOpen())
    close();
  // The name now belongs to the finished download, which remove() would delete.
  if (m_isMovedToTarget)
    return;
  remove();
}

#include "model/moc_DownloadedFile.cpp"
