#include "core/misc/FileUtil.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>

namespace {

constexpr qint64 kBlockSize = 16384;
constexpr int kMaxFruitlessWrites = 100;

bool openForReading(const QString& path, QFile* file) {
  if (!file->exists()) {
    qCritical() << "File does not exist:" << path << ".";
    return false;
  }
  if (!file->open(QIODevice::ReadOnly)) {
    qCritical() << "Cannot open file:" << path << ".";
    return false;
  }
  return true;
}

bool writeFailed(const QString& path) {
  qCritical() << "Cannot write file:" << path << ".";
  return false;
}

bool existsAt(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool isNameFree(const QString& path, const QStringList& companionSuffixes) {
  if (existsAt(path)) return false;
  for (const QString& suffix : companionSuffixes) {
    if (existsAt(path + suffix)) return false;
  }
  return true;
}

}  // namespace

bool FileUtil::readAll(const QString& path, QByteArray* out) {
  QFile file(path);
  if (!openForReading(path, &file)) return false;
  QByteArray buffer;
  QByteArray block(kBlockSize, Qt::Uninitialized);
  for (;;) {
    const qint64 read = file.read(block.data(), kBlockSize);
    if (read < 0) {
      qCritical() << "file.read(..) failed;";
      return false;
    }
    if (read == 0) break;
    buffer.append(block.constData(), read);
  }
  *out = buffer;
  return true;
}

bool FileUtil::writeAll(const QString& path, const QByteArray& data) {
  // The old content stays in place until the new one is complete; a failed open is a failure
  // even for empty data.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return writeFailed(path);
  qint64 written = 0;
  int idleWrites = 0;
  while (written < data.size()) {
    const qint64 n = file.write(data.constData() + written, data.size() - written);
    if (n < 0) {
      file.cancelWriting();
      return writeFailed(path);
    }
    const qint64 remaining = data.size() - written;
    // A device that keeps taking nothing, or claims more than it was given, is retried a bounded
    // number of times and then given up on.
    if (n > remaining) qCritical() << "Must never enter here.";
    if (n == 0 || n > remaining) {
      if (++idleWrites > kMaxFruitlessWrites) {
        file.cancelWriting();
        return writeFailed(path);
      }
      continue;
    }
    idleWrites = 0;
    written += n;
  }
  if (!file.commit()) return writeFailed(path);
  return true;
}

bool FileUtil::writeAll(const QString& path, const char* data, int size) {
  if (size < 0 || (!data && size > 0)) return writeFailed(path);
  return writeAll(path, QByteArray::fromRawData(data, size));
}

bool FileUtil::writeAll(const QString& path, const QResource& resource) {
  if (!resource.isValid()) {
    qCritical() << "Invalid resource:" << resource.fileName() << ".";
    return false;
  }
  return writeAll(path, reinterpret_cast<const char*>(resource.data()), int(resource.size()));
}

bool FileUtil::int64HashCode(const QString& path, qint64* out) {
  if (!QFile::exists(path)) {
    qCritical() << "File does not exist:" << path << ".";
    return false;
  }
  return int64HashCode(path, 0, QFile(path).size(), out);
}

bool FileUtil::int64HashCode(const QString& path, qint64 startIndex, qint64 endIndex, qint64* out) {
  QFile file(path);
  if (!openForReading(path, &file)) return false;
  if (startIndex < 0 || endIndex < 0 || startIndex > endIndex) {
    qCritical() << "Invalid startIndex or/and endIndex: startIndex=" << startIndex << ", endIndex=" << endIndex
                << ". Must be: startIndex >= 0 && endIndex >= 0 && startIndex <= endIndex.";
    return false;
  }
  if (endIndex > file.size()) {
    qCritical() << "Value of endIndex is greater then file size. endIndex=" << endIndex
                << ", file.GetLength()=" << file.size();
    return false;
  }
  if (!file.seek(startIndex)) {
    qCritical() << "Cannot seek to" << startIndex << "bytes.";
    return false;
  }
  quint64 hash = 0;  // unsigned: wraps on overflow as intended
  qint64 position = startIndex;
  QByteArray block(kBlockSize, Qt::Uninitialized);
  while (position < endIndex) {
    const qint64 read = file.read(block.data(), qMin(kBlockSize, endIndex - position));
    if (read < 0) {
      qCritical() << "file.read(..) failed;";
      return false;
    }
    if (read == 0) {  // the file shrank meanwhile
      qCritical() << "End of file reached at" << position << "byte while endIndex=" << endIndex << ".";
      return false;
    }
    for (qint64 i = 0; i < read; ++i) {
      hash = hash * 31 + quint64(qint64(static_cast<signed char>(block[i])));
    }
    position += read;
  }
  *out = qint64(hash);
  return true;
}

QString FileUtil::damagedSetAsidePath(const QString& path, const QDateTime& when,
                                      const QStringList& companionSuffixes) {
  const QString base =
      path + QLatin1String(".damaged-") + when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString candidate = base;
  for (int number = 2; !isNameFree(candidate, companionSuffixes); ++number)
    candidate = base + QLatin1Char('-') + QString::number(number);
  return candidate;
}

bool FileUtil::isUnfitToOpen(const QString& path, qint64 maxBytes) {
  // QFileInfo follows links; a regular file is the only kind it calls a file.
  const QFileInfo info(path);
  if (!existsAt(path))
    return false;
  return !info.isFile() || info.size() > maxBytes;
}

bool FileUtil::setAsideWhatIsUnfitToOpen(const QString& path, qint64 maxBytes, const QDateTime& when,
                                         QString* setAsidePath) {
  if (!isUnfitToOpen(path, maxBytes))
    return true;
  const QString target = damagedSetAsidePath(path, when);
  // QDir renames whatever stands there, a dangling link too.
  if (QDir().rename(path, target)) {
    qWarning() << "What stood in the place of a file, unfit to open, is set aside:" << path << "->" << target;
    if (setAsidePath)
      *setAsidePath = target;
    return true;
  }
  qCritical() << "Cannot set aside what stands in the place of a file, unfit to open:" << path << "->" << target;
  return false;
}

QStringList FileUtil::lockFilePlaces(const QString& lockPath) {
  return {lockPath, lockPath + QLatin1String(".rmlock")};
}
