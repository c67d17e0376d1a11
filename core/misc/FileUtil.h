#pragma once
// Whole-file reads and writes, the 64-bit hash code of a file or a byte range of it, and the name
// a damaged file is set aside under, and what may stand in a file's place before it is opened.
// Failures are logged and reported by a false result.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QDateTime;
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

  // "<path>.damaged-yyyyMMdd-HHmmss" in local time, with "-2", "-3", ... after it while that name
  // is taken: by anything standing there (a dangling link too), or by anything at the name with
  // one of the companion suffixes, so that a file set aside with its companions overwrites none.
  static QString damagedSetAsidePath(const QString& path, const QDateTime& when,
                                     const QStringList& companionSuffixes = {});

  // Whether something stands at the path (a dangling link too) that is not a regular file of at
  // most maxBytes: a folder, a FIFO, a socket, a device or a link to one, or a file larger than
  // what belongs there. Opening such a thing can block for good (a FIFO waits for a writer) or
  // read without end (a device), so it is set aside rather than opened. Asks the file system only.
  static bool isUnfitToOpen(const QString& path, qint64 maxBytes);
  // Moves what is unfit to open there to damagedSetAsidePath(path, when); true when nothing unfit
  // stands there any more, false (logged) when it could not be moved. *setAsidePath, when given,
  // is where it went, and stays untouched when nothing was moved.
  static bool setAsideWhatIsUnfitToOpen(const QString& path, qint64 maxBytes, const QDateTime& when,
                                        QString* setAsidePath = nullptr);

  // A lock file of QLockFile holds a few short lines (the owner's process id, name, host and boot
  // id), which it reads, and those of the ".rmlock" file it takes while it removes a stale lock,
  // to learn whether the owner lives. What is unfit to open there at this size is no live
  // process's lock.
  static constexpr qint64 kMaxLockFileBytes = 64 * 1024;
  // The lock file and its ".rmlock".
  static QStringList lockFilePlaces(const QString& lockPath);
};
