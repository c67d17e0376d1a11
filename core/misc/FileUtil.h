#pragma once
// Whole-file reads and writes, and the 64-bit hash code of a file or a byte range of it.
// Failures are logged and reported by a false result.
#include <QByteArray>
#include <QString>

class QResource;

class FileUtil {
 public:
  FileUtil() = delete;

  // *out is written only on success.
  static bool readAll(const QString& path, QByteArray* out);

  // Replaces the file with the data, atomically: a new file is written beside it and renamed over
  // it only when every byte is on disk, so a full disk or a crash never loses the old content.
  static bool writeAll(const QString& path, const QByteArray& data);
  static bool writeAll(const QString& path, const char* data, int size);
  // A compressed resource is written as stored.
  static bool writeAll(const QString& path, const QResource& resource);

  // h = h * 31 + b over the bytes taken as signed 8-bit values, wrapping in 64 bits.
  static bool int64HashCode(const QString& path, qint64* out);
  // The bytes from startIndex up to, not including, endIndex.
  static bool int64HashCode(const QString& path, qint64 startIndex, qint64 endIndex, qint64* out);
};
