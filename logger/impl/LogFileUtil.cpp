/*
 * Writes log lines to one open file at a time, starts a new one when it has grown too large and
 * deletes the oldest beyond the configured number. The open file is process-wide state shared by
 * write, cleanup and close, with no lock of its own; ApplicationLoggerImpl calls write while
 * holding globalMutex(), and other callers need the same protection. Files are opened only when a
 * line arrives, so a configuration alone creates none. Cleanup depends on isLogFileName accepting
 * exactly the form createLogFileName produces.
 */
#include "logger/impl/LogFileUtil.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include "logger/ApplicationLoggerConfig.h"
#include "logger/impl/LoggerEnvironment.h"

namespace application_logger_impl {

const QString LogFileUtil::LogFileExtension = QStringLiteral(".log");

namespace {

QFile& singleLogFile() {
  static QFile file;
  return file;
}

QString defaultLogsDirPath() {
  const QString dataFolder = LoggerFolders::dataFolder();
  return dataFolder.isEmpty() ? QString() : QDir::toNativeSeparators(dataFolder + QStringLiteral("/logs"));
}

bool existsOrCreated(const QString& path) {
  return !path.isEmpty() && QDir().mkpath(path) && QFileInfo(path).isDir();
}

}  // namespace

void LogFileUtil::write(const ApplicationLoggerConfig& config, const QByteArray& line) {
  QFile& file = singleLogFile();
  // Checked before the write, so a file may pass the maximum by its last line: with a maximum of
  // 1000, a file of 1000 bytes still takes a line, and the call after that closes it.
  if (file.isOpen() && file.size() > config.logFileMaximumSizeInBytes()) {
    file.close();
  }
  if (!file.isOpen()) {
    // The folder is looked up only for a new file, so a changed setting takes effect there and not
    // in the file already open.
    const QString folder = logsDirPath(config);
    if (folder.isEmpty()) {
      return;
    }
    file.setFileName(QDir::toNativeSeparators(QDir(folder).absolutePath() + QLatin1Char('/') + createLogFileName()));
    // Never append to a file of an earlier run or of another process.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
      return;
    }
    // Runs after the open so that the new file is counted in the maximum.
    cleanupOldLogFiles(config);
  }
  // A file that takes nothing (disk full, removed medium) is given up; the next line tries a new one.
  if (file.write(line) <= 0) {
    file.close();
  }
}

QDir LogFileUtil::logsDir(const ApplicationLoggerConfig& config) {
  const QString path = logsDirPath(config);
  if (!path.isEmpty()) {
    return QDir(path);
  }
  // Neither folder could be had, so this names the wanted one, which may not exist.
  const QString configured = QDir::toNativeSeparators(config.logFilesDirectory());
  return QDir(configured.isEmpty() ? defaultLogsDirPath() : configured);
}

QString LogFileUtil::logsDirPath(const ApplicationLoggerConfig& config) {
  const QString configured = QDir::toNativeSeparators(config.logFilesDirectory());
  // Asking for the path also creates the folder. The default is tried when none is configured or
  // the configured one cannot be made.
  if (existsOrCreated(configured)) {
    return configured;
  }
  const QString fallback = defaultLogsDirPath();
  return existsOrCreated(fallback) ? fallback : QString();
}

void LogFileUtil::cleanupOldLogFiles(const ApplicationLoggerConfig& config) {
  QList<QFileInfo> files = logFilesSortedByModificationTimeAsc(config);
  qsizetype keep = config.logFilesMaximumNumber();
  // The open file stays whatever its time says: after the system clock was set back, older
  // files can look newer than it.
  const QString current = currentLogFilePath();
  if (!current.isEmpty()) {
    // Both sides are brought to Qt's absolute form, since the open file's name was set with native
    // separators.
    const QString currentPath = QFileInfo(current).absoluteFilePath();
    if (files.removeIf([&](const QFileInfo& info) { return info.absoluteFilePath() == currentPath; }) > 0) {
      --keep;
    }
  }
  // With a maximum of 5 and 6 files including the open one, 5 others remain, keep is 4 and the
  // oldest goes. A maximum of 0 makes keep -1, raised to 0: all others go, but the open file
  // stays.
  const qsizetype excess = files.size() - std::max<qsizetype>(keep, 0);
  for (qsizetype i = 0; i < excess; ++i) {
    QFile::remove(files.at(i).absoluteFilePath());  // a file that will not go is left; the next new file tries again
  }
}

QList<QFileInfo> LogFileUtil::logFilesSortedByModificationTimeAsc(const ApplicationLoggerConfig& config) {
  const QString folder = logsDirPath(config);
  if (folder.isEmpty()) {
    return {};
  }
  QList<QFileInfo> result;
  const QFileInfoList entries =
      QDir(folder).entryInfoList({QStringLiteral("*") + LogFileExtension}, QDir::Files);
  for (const QFileInfo& info : entries) {
    if (isLogFileName(info.fileName())) {
      result.append(info);
    }
  }
  // The folder listing comes sorted by name, and the stable sort keeps that order for equal times;
  // as names start with the year, it is also the order of creation.
  std::stable_sort(result.begin(), result.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  return result;
}

QString LogFileUtil::createLogFileName() {
  // UTC keeps the names in step when local time shifts, and hh without an AM/PM mark counts 24
  // hours.
  return QDateTime::fromMSecsSinceEpoch(LoggerClock::nowMSecsSinceEpoch(), Qt::UTC)
             .toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
         LogFileExtension;
}

bool LogFileUtil::isLogFileName(const QString& fileName) {
  static const QRegularExpression pattern(QStringLiteral("\\A[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}\\.log\\z"));
  return pattern.match(fileName).hasMatch();
}

QString LogFileUtil::currentLogFilePath() {
  const QFile& file = singleLogFile();
  return file.isOpen() ? file.fileName() : QString();
}

void LogFileUtil::closeCurrentLogFile() {
  // The next write finds no open file and starts a new one.
  singleLogFile().close();
}

}  // namespace application_logger_impl
