#pragma once
// The clock and the data folder the logger reads. Both can be pinned, so that tests control the
// time that names files and dates events, and keep every file in a folder of their own.
#include <QString>
#include <QtGlobal>

namespace application_logger_impl {

class LoggerClock {
 public:
  static qint64 nowMSecsSinceEpoch();

  // From now on the clock reads this time until it is moved or released.
  static void setFixedTime(qint64 msecsSinceEpoch);
  static void advanceFixedTime(qint64 msecs);
  static void useSystemTime();
};

class LoggerFolders {
 public:
  // The per-user application data folder, or the pinned folder; empty when neither is known.
  static QString dataFolder();
  // An empty path returns to the platform's data folder.
  static void setDataFolder(const QString& path);
};

}  // namespace application_logger_impl
