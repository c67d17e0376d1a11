#pragma once
// The settings file of the configuration. Reads and changes go through one settings object on the
// thread that made the store, and one writer thread of the store's own puts the changes on the
// disk (a temporary file, synchronised twice and renamed: milliseconds on a fast disk, tens of
// them on a slow one), so the thread that changes a value never waits for the disk. Every settings
// object of the same file in the process shares what the store's object holds, so every reader
// sees a change at once, on the disk or not.
#include <QSettings>
#include <QString>

#include <condition_variable>
#include <cstdint>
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

  // For the thread that made the store only.
  QSettings& settings() { return *m_settings; }
  QString fileName() const { return m_fileName; }

  // After a change: the writer stores it once the current turn of the event loop is over, with
  // whatever else changes during the turn. Without an application object it is written at once.
  void scheduleWrite();
  // Returns once everything changed so far is in the file on the disk; at once when nothing is
  // left to write.
  void flush();

 private:
  explicit SettingsStore(std::unique_ptr<QSettings> settings);
  // Once there is an application object; a store made before it starts at its first change.
  void writeWhenTheApplicationQuits();
  void requestWriteOfAllChanges();
  void runWriter();
  void writeToDisk() const;

  std::unique_ptr<QSettings> m_settings;
  const QString m_fileName;
  const QSettings::Format m_format;
  // Delivers the scheduled wake of the writer, and the flush at quit, on the store's thread.
  std::unique_ptr<QObject> m_receiver;
  bool m_isWriteScheduled = false;
  bool m_isQuitWatched = false;

  // Changes are counted; the writer is asked to write up to a count and tells up to which one it
  // wrote.
  std::mutex m_mutex;
  std::condition_variable m_writeRequested;
  std::condition_variable m_written;
  std::uint64_t m_changes = 0;
  std::uint64_t m_changesToWrite = 0;
  std::uint64_t m_changesWritten = 0;
  bool m_isStopping = false;
  std::thread m_writer;
};

}  // namespace application_config_core_impl
