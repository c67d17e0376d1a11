/*
 * Writes, grows, cuts and rewrites files whose bytes can be reproduced, since the content comes
 * from a generator with a fixed seed. The write helpers return false on a failed open or a short
 * write.
 */
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// Files with known content for the hash tests.
namespace hash_test_files {

constexpr qint64 MiB = 1048576;

inline QByteArray patternBytes(qint64 size, quint32 seed = 7) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(seed);
  for (qint64 i = 0; i < size; ++i) {
    bytes[i] = char(generator.bounded(256));
  }
  return bytes;
}

inline bool writeFile(QString const& path, QByteArray const& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool appendToFile(QString const& path, QByteArray const& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}

inline bool resizeFile(QString const& path, qint64 size) { return QFile::resize(path, size); }

inline QDateTime modificationTime(QString const& path) {
  QFile file(path);
  return file.fileTime(QFileDevice::FileModificationTime);
}

// Same size, other content, and a modification time surely different from before.
inline bool rewriteSameSize(QString const& path) {
  // Taken before the write, which moves the time itself.
  const QDateTime before = modificationTime(path);
  const qint64 size = QFile(path).size();
  // Seed 99 instead of the default 7 gives other bytes at the same length.
  if (!writeFile(path, patternBytes(size, 99))) {
    return false;
  }
  // The time is set after writing, five seconds past the old one, so even a coarse file clock
  // shows a change.
  QFile file(path);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime);
}

}  // namespace hash_test_files
