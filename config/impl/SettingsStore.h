#pragma once
// The settings file of the configuration. Reads and changes go through one settings object on the
// thread that made the store, and one writer thread of the store's own puts the changes on the
// disk (a temporary file, synchronised twice and renamed: milliseconds on a fast disk, tens of
// them on a slow one), so the thread that changes a value never waits for the disk. Every settings
// object of the same file in the process shares what the store's object holds, so every reader
// sees a change at once, on the disk or not.
//
// What stands at the file's place and cannot be read as settings is set aside before the store
// reads it (DamagedSettingsFile), what cannot even be opened safely (no regular file, or one far
// too large) before any settings object opens it, at the file's place, at its lock's and, for the
// application's settings, at the places of the other files Qt reads with them (QtSettingsFiles).
// What cannot be moved away is left unread: the settings are then kept in memory only. A write
// that fails is told once, so that the user can be told that the changes last only as long as the
// process.
#include <QList>
#include <QSettings>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "config/UnfitSettingsFile.h"

class QDateTime;
class QObject;

namespace application_config_core_impl {

class SettingsStore {
 public:
  // Over the application's own settings file.
  SettingsStore();
  // Over an INI file of its own.
  explicit SettingsStore(const QString& iniFilePath);
  // Writes what is left to write and stops the writer.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The store of the application's settings file, made at the first call and never deleted. It
  // writes what is left when the application is about to quit and when the application object
  // goes.
  static SettingsStore& global();

  // Where the application's settings file lies (the file of QSettings()), found without reading
  // it; empty without an organisation name.
  static QString applicationSettingsFilePath();

  // For the thread that made the store only.
  QSettings& settings() { return *m_settings; }
  // Where the settings belong, also when it had to be left unread.
  QString fileName() const { return m_fileName; }
  // Where what stood at the file's place was set aside when the store was made, since it could
  // not be read as settings; empty when it was read, or nothing stood there.
  QString setAsideFilePath() const { return m_setAsideFilePath; }
  // What was unfit to open at the other places that the store checked (the locks of its file, the
  // other files of the application's settings), and at the file's own place when it could not be
  // moved away.
  const QList<UnfitSettingsFile>& unfitFiles() const { return m_unfitFiles; }

  // True once a write of the file has failed, and from the start when the file had to be left
  // unread: the changes since are in memory only.
  bool hasWriteFailed() const;
  // Called once, on the store's thread, after the first write that failed; null for none.
  void setWriteFailureHandler(std::function<void()> handler);

  // After a change: the writer stores it once the current turn of the event loop is over, with
  // whatever else changes during the turn. Without an application object it is written at once.
  void scheduleWrite();
  // Returns once everything changed so far is in the file on the disk; at once when nothing is
  // left to write.
  void flush();

 private:
  struct Opened {
    std::unique_ptr<QSettings> settings;
    QString fileName;
    QString setAsidePath;
    QList<UnfitSettingsFile> unfitFiles;
    bool isInMemoryOnly = false;
  };
  // Makes the settings object, over the file's place, and again over an empty place once what
  // stood there was set aside; with true, over a place where nothing can be read or written.
  using Make = std::function<std::unique_ptr<QSettings>(bool isInMemoryOnly)>;
  // What no settings object may open at `path` or at its lock's places is set aside before the
  // first object is made.
  static Opened open(const QString& path, const Make& make, bool mustBeInMemoryOnly = false);
  // The same for the application's settings, after the other files Qt reads with them.
  static Opened openApplicationSettings();
  // Moves what is unfit to open at the place away and notes it; false when it is still there.
  static bool setAsideWhatIsUnfit(const QString& path, qint64 maxBytes, const QDateTime& when,
                                  QList<UnfitSettingsFile>* unfit);

  explicit SettingsStore(Opened opened);
  // Once there is an application object; a store made before it starts at its first change.
  void writeWhenTheApplicationQuits();
  void requestWriteOfAllChanges();
  void runWriter();
  // False (logged) when the file could not be written.
  bool writeToDisk() const;
  void tellOfFirstFailedWrite();

  std::unique_ptr<QSettings> m_settings;
  const QString m_fileName;
  const QString m_setAsideFilePath;
  const QList<UnfitSettingsFile> m_unfitFiles;
  const bool m_isInMemoryOnly;
  const QSettings::Format m_format;
  // Delivers the scheduled wake of the writer, and the flush at quit, on the store's thread.
  std::unique_ptr<QObject> m_receiver;
  bool m_isWriteScheduled = false;
  bool m_isQuitWatched = false;
  std::function<void()> m_writeFailureHandler;

  // Changes are counted; the writer is asked to write up to a count and tells up to which one it
  // wrote.
  mutable std::mutex m_mutex;
  std::condition_variable m_writeRequested;
  std::condition_variable m_written;
  std::uint64_t m_changes = 0;
  std::uint64_t m_changesToWrite = 0;
  std::uint64_t m_changesWritten = 0;
  bool m_isStopping = false;
  bool m_hasWriteFailed = false;
  std::thread m_writer;
};

}  // namespace application_config_core_impl
