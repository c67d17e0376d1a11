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
  m_downloadedSize = partialFile.isFile() ? partialFile.size() : 0;
}

QString DownloadedFile::partiallyDownloadedFilePathName() const {
  const QFileInfo target(m_filePathName);
  const QByteArray digest = CryptUtil::sha1Hash(static_cast<long long>(m_attachment.attachmentId())).left(8);
  const QString name = target.fileName() + QStringLiteral(".part") + QString::fromLatin1(digest.toHex().toUpper());
  return QDir::cleanPath(target.absolutePath() + QLatin1Char('/') + name);
}

bool DownloadedFile::isPartialFileAllowed() const {
  if (!DownloadPathGuard::isAllowedTarget(m_filePathName, m_allowedDirPaths)) {
    qCritical().noquote() << "Download target outside the download folders:" << m_filePathName;
    return false;
  }
  // Appending through a symlink would write wherever it points.
  if (QFileInfo(fileName()).isSymLink()) {
    qCritical().noquote() << "Partial download file is a symlink:" << fileName();
    return false;
  }
  return true;
}

bool DownloadedFile::ensureFileOpen() {
  if (isOpen())
    return true;
  if (m_isMovedToTarget) {
    qCritical().noquote() << "Download already completed:" << m_filePathName;
    return false;
  }
  if (!isPartialFileAllowed())
    return false;
  const QString dirPath = QFileInfo(fileName()).absolutePath();
  if (!DirUtil::mkpath(dirPath)) {
    qCritical().noquote() << "Cannot create directory:" << dirPath;
    return false;
  }
  // Unbuffered: chunks are large, and what is counted as downloaded is on disk.
  if (!open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
    qCritical() << "Cannot open file" << fileName() << errorString();
    return false;
  }
  m_downloadedSize = size();
  return true;
}

bool DownloadedFile::append(qint64 offset, const QByteArray& data) {
  if (!ensureFileOpen())
    return false;
  if (offset + data.size() > m_attachment.fileSize()) {
    qCritical() << "Attempt to write past file max size.";
    return false;
  }
  if (offset != m_downloadedSize) {
    qCritical() << "Invalid file data sequence.";
    return false;
  }
  const qint64 actuallyWritten = write(data);
  if (actuallyWritten < 0) {
    qCritical().noquote() << "File write error: " + errorString();
    return false;
  }
  if (actuallyWritten != data.size()) {
    qCritical().noquote() << "actuallyWritten != data.size(): " + errorString();
    return false;
  }
  m_downloadedSize += actuallyWritten;
  if (m_downloadedSize < m_attachment.fileSize())
    return true;
  return completeDownload();
}

bool DownloadedFile::completeDownload() {
  if (!flush()) {
    qCritical().noquote() << "File write error: " + errorString();
    return false;
  }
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
  std::filesystem::rename(std::filesystem::path(fileName().toStdU16String()),
                          std::filesystem::path(m_filePathName.toStdU16String()), error);
  if (error) {
    qCritical().noquote() << "Cannot rename downloaded tmp file:" << QString::fromStdString(error.message());
    return false;
  }
  setFileName(m_filePathName);
  m_isMovedToTarget = true;
  return true;
}

bool DownloadedFile::hasMatchingChecksum() {
  QFile partialFile(fileName());
  QCryptographicHash hash(QCryptographicHash::Sha1);
  if (!partialFile.open(QIODevice::ReadOnly) || !hash.addData(&partialFile)) {
    qCritical() << "Cannot read downloaded file" << fileName() << partialFile.errorString();
    return false;
  }
  if (hash.result() != m_attachment.fileChecksum()) {
    qCritical().noquote() << "Downloaded file checksum mismatch: attachmentId=" << m_attachment.attachmentId()
                          << "expected" << m_attachment.fileChecksum().toHex() << "got" << hash.result().toHex();
    return false;
  }
  return true;
}

bool DownloadedFile::isDownloadCompleted() const {
  return m_downloadedSize == m_attachment.fileSize();
}

void DownloadedFile::removeFromDisk() {
  if (isOpen())
    close();
  if (m_isMovedToTarget)
    return;
  remove();
}

#include "model/moc_DownloadedFile.cpp"
