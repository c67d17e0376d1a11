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
// too large) before any settings object opens it, and a write that fails is told once, so that the
// user can be told that the changes last only as long as the process.
#include <QSettings>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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
  QString fileName() const { return m_fileName; }
  // Where what stood at the file's place was set aside when the store was made, since it could
  // not be read as settings; empty when it was read, or nothing stood there.
  QString setAsideFilePath() const { return m_setAsideFilePath; }

  // True once a write of the file has failed: the changes since are in memory only.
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
    QString setAsideFilePath;
  };
  // Makes the settings object over `path`, and again over an empty place once what stood there was
  // set aside. What no settings object may open is set aside before the first is made.
  static Opened open(const QString& path, const std::function<std::unique_ptr<QSettings>()>& make);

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
