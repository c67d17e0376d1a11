#pragma once
// The log files: one current file per process, named by the UTC time of its creation, a new one
// once the current file has grown past the configured size, and only the configured number of
// them kept. Called by the logger under its global mutex.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

class ApplicationLoggerConfig;

namespace application_logger_impl {

class LogFileUtil {
 public:
  static const QString LogFileExtension;

  static void write(const ApplicationLoggerConfig& config, const QByteArray& line);
  // The log folder, created when missing. When no folder can be created it names the folder that
  // was wanted, which then does not exist; nothing is written, listed or deleted there.
  static QDir logsDir(const ApplicationLoggerConfig& config);
  // Deletes the oldest of the logger's own files beyond the configured number; the current file
  // and files the logger did not name are never deleted.
  static void cleanupOldLogFiles(const ApplicationLoggerConfig& config);
  // The logger's own files in the log folder, oldest modification first.
  static QList<QFileInfo> logFilesSortedByModificationTimeAsc(const ApplicationLoggerConfig& config);

  // The log folder's path, created when missing, or empty when none could be created.
  static QString logsDirPath(const ApplicationLoggerConfig& config);
  // A new file name from the current UTC time: "yyyy-MM-dd-hh-mm-ss.log".
  static QString createLogFileName();
  // True for names the logger gives its files.
  static bool isLogFileName(const QString& fileName);

  // The path of the open log file, empty while none is open.
  static QString currentLogFilePath();
  // Closes the current file; the next line starts a new one.
  static void closeCurrentLogFile();
};

}  // namespace application_logger_impl
