#pragma once
// The files of a database that proved damaged. The mark beside it tells the next opening to start
// over, whoever caught the failure; setting aside moves the file and its companions to names that
// say that they are damaged and since when, so that a new file can take the place and the old one
// is still there for whoever wants to look at it.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace storage_impl {

class DamagedDatabaseFiles {
 public:
  DamagedDatabaseFiles() = delete;

  // The files SQLite keeps beside a database: left beside a new file, a write-ahead log or a hot
  // journal of the old one would be played into it.
  static const QStringList& companionSuffixes();

  // "<database file>-damaged", beside SQLite's own "-wal" and "-shm".
  static QString markFilePath(const QString& databaseFilePathName);
  // The mark file, or a mark written in this run whose file the disk did not take.
  static bool hasMark(const QString& databaseFilePathName);
  // Writes the mark with the reason and the time, for a person who looks into the folder; false
  // (logged) when it cannot be written, the mark then holding for this run only.
  static bool writeMark(const QString& databaseFilePathName, const QString& reason);

  // "<database file>.damaged-yyyyMMdd-HHmmss" in local time, with a number after it when that
  // name is taken.
  static QString setAsideFilePath(const QString& databaseFilePathName, const QDateTime& when);

  // Moves whatever stands at the path (a file, a folder) and SQLite's "-wal", "-shm" and
  // "-journal" files beside it to the set-aside name, each companion with its own suffix, then
  // removes the mark. Returns the new path of the file; empty when nothing stood at the path.
  // False in `isDone` (logged) when something could not be moved: a new file beside a left-over
  // journal or log would take its pages up.
  static QString setAside(const QString& databaseFilePathName, const QDateTime& when, bool* isDone);
};

}  // namespace storage_impl
