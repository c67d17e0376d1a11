#pragma once
// What stands at the settings file's place when it cannot be read as settings: bytes that are no
// settings file, a folder, or anything else that is no regular file of a settings file's size (a
// FIFO, which would hold the opening up for good, a link to a device, which would be read without
// end, a file of gigabytes). Left in place, the settings would start from nothing and the next
// write would put new settings over it, with the bytes read as keys; set aside beside its place
// under a name that says that it is damaged and since when, a new file takes the place and the old
// one is still there for whoever wants to look at it.
#include <QDateTime>
#include <QSettings>
#include <QString>

namespace application_config_core_impl {

class DamagedSettingsFile {
 public:
  DamagedSettingsFile() = delete;

  // The most bytes a settings file of the client holds, with room to spare: its profiles, options
  // and the places of its windows take kilobytes.
  static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

  // Before any settings object opens the path: what stands there is no regular file of at most
  // kMaxBytes, which no settings object may open.
  static bool isUnfitToOpen(const QString& path);

  // Whether what stands at the path, as a settings object of the format has read it, cannot be read
  // as settings: bytes that the format refuses or that no settings file holds (control
  // characters), or a folder. A file that cannot be opened for its
  // modes is none: it is no damage, and nothing is written over it either. The file is judged by
  // itself: Qt tells a fault of another file it reads with the application's settings (the
  // organisation's, the system's) as theirs.
  static bool isUnreadableAsSettings(const QString& path, QSettings::Format format);

  // "<file>.damaged-yyyyMMdd-HHmmss" in local time, with a number after it when that name is
  // taken.
  static QString setAsideFilePath(const QString& path, const QDateTime& when);

  // Moves what stands at the path to the set-aside name; the new path, or empty (logged) when it
  // could not be moved.
  static QString setAside(const QString& path, const QDateTime& when);
};

}  // namespace application_config_core_impl
