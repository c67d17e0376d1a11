#pragma once
// Opens a profile's database so that a damaged file never keeps the profile from working. All the
// file holds is a copy of what the server holds: a file that is damaged, cut short, no database,
// empty, not a file at all, of tables this version cannot set up, or marked damaged by an earlier
// run is set aside beside its place and a new one is made, which the first synchronisation fills
// as on a first login. When no file can be had, the profile keeps its data in memory for the run.
#include <QString>

class QObject;
class Storage;

class StorageOpener {
 public:
  enum class Outcome {
    // The file opened, and the tables that the start reads whole are sound.
    Opened,
    // The old file lies at setAsidePath (empty when only a mark was left), for the reason in
    // problem; the storage is on a new, empty file.
    StartedAfresh,
    // No file could be had (problem says why; a damaged file may have been set aside first): the
    // storage lives in memory and nothing of it is kept.
    InMemory,
  };

  struct Opening {
    Storage* storage = nullptr;
    Outcome outcome = Outcome::Opened;
    QString setAsidePath;
    QString problem;
  };

  StorageOpener() = delete;

  // The storage on the file at `databaseFilePathName`, a child of `parent`. Throws
  // DataLayerException only when the file is locked by another connection (SQLITE_BUSY,
  // SQLITE_LOCKED), which is no fault of the file.
  static Opening open(const QString& databaseFilePathName, QObject* parent);
  // The storage in memory from the start, for a profile that cannot have its file at all (no
  // folder, no lock): databaseFilePathName still names where the file would lie.
  static Opening openInMemory(const QString& databaseFilePathName, QObject* parent, const QString& problem);
};
