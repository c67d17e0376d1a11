/*
 * Writes crash texts to files and finds or deletes those files later. GlobalMessageHandler passes
 * the raw message to handle, which gets a folder, builds a name from the UTC clock and writes
 * header and text in one go. Listing and removal recognise files by that same name form, so
 * createCrashReportFileName and isCrashReportFileName must change together. No state is kept
 * between calls: the folder is looked up, and created if need be, each time.
 */
#include "logger/impl/CrashReportUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

#include "logger/impl/LoggerEnvironment.h"

namespace application_logger_impl {

const QString CrashReportUtil::CrashReportFileExtension = QStringLiteral(".log");

namespace {

// An empty data folder gives an empty path, not "/crash_reports" at the root of the file system.
QString wantedCrashReportsDirPath() {
  const QString dataFolder = LoggerFolders::dataFolder();
  return dataFolder.isEmpty() ? QString()
                              : QDir::toNativeSeparators(dataFolder + QStringLiteral("/crash_reports"));
}

QDateTime nowUtc() {
  return QDateTime::fromMSecsSinceEpoch(LoggerClock::nowMSecsSinceEpoch(), Qt::UTC);
}

}  // namespace

void CrashReportUtil::handle(const QString& text) {
  // Without a folder no report is written; the handler still goes on to log the message as an
  // ordinary event.
  const QString folder = crashReportsDirPath();
  if (folder.isEmpty()) {
    return;
  }
  const QString path =
      QDir::toNativeSeparators(QDir(folder).absolutePath() + QLatin1Char('/') + createCrashReportFileName());
  QFile file(path);
  // Unbuffered hands the bytes to the system at once, so none wait in this process's memory if it
  // dies right after.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    return;
  }
  file.write(crashReportContents(text));
  file.flush();
  file.close();
  // We are inside the message handler here: Qt prints this line itself instead of re-entering it.
  qDebug() << "Wrote new Crash Report by path: " << path;
}

QByteArray CrashReportUtil::crashReportContents(const QString& text) {
  QByteArray contents;
  contents += "Please, send this crash report to application manufacturer.\r\n\r\n";
  contents += "Timestamp: " + nowUtc().toString(Qt::TextDate).toUtf8() + "\r\n";
  contents += "Application: " + QCoreApplication::applicationName().toUtf8() + "\r\n";
  contents += "Version: " + QCoreApplication::applicationVersion().toUtf8() + "\r\n";
  contents += "Platform: " + QSysInfo::prettyProductName().toUtf8() + "\r\n\r\n";
  // The text goes in as it was logged; the replacement of escape sequences in LogEventUtil applies
  // to log events only.
  contents += text.toUtf8();
  return contents;
}

QDir CrashReportUtil::crashReportsDir() {
  const QString path = crashReportsDirPath();
  return QDir(path.isEmpty() ? wantedCrashReportsDirPath() : path);
}

QString CrashReportUtil::crashReportsDirPath() {
  const QString path = wantedCrashReportsDirPath();
  // The order matters: an empty path stops before mkpath, and the directory check comes after the
  // attempt to create it.
  if (path.isEmpty() || !QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    return QString();
  }
  return path;
}

QString CrashReportUtil::createCrashReportFileName() {
  return QStringLiteral("crash-") + nowUtc().toString(QStringLiteral("dd-MM-yyyy-hh-mm-ss")) +
         CrashReportFileExtension;
}

QList<QFileInfo> CrashReportUtil::crashReportFilesListedByTime() {
  const QString folder = crashReportsDirPath();
  if (folder.isEmpty()) {
    return {};
  }
  QList<QFileInfo> result;
  const QFileInfoList entries =
      QDir(folder).entryInfoList({QStringLiteral("*") + CrashReportFileExtension}, QDir::Files);
  // The wildcard lets through any name ending in the extension, so the stricter name check keeps
  // other files out of the list and thereby out of removeAllCrashReportFiles.
  for (const QFileInfo& info : entries) {
    if (isCrashReportFileName(info.fileName())) {
      result.append(info);
    }
  }
  // Sorted by time because the names begin with the day: by name, day 02 of a later month would
  // come before day 31 of an earlier one.
  std::stable_sort(result.begin(), result.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  return result;
}

void CrashReportUtil::removeAllCrashReportFiles() {
  for (const QFileInfo& info : crashReportFilesListedByTime()) {
    // A file that cannot be deleted is passed over and the loop goes on with the rest.
    QFile::remove(info.absoluteFilePath());
  }
}

bool CrashReportUtil::isCrashReportFileName(const QString& fileName) {
  // \A and \z require the whole name to fit. Only digits are checked, not their ranges, so a month
  // of 99 passes too.
  static const QRegularExpression pattern(
      QStringLiteral("\\Acrash-[0-9]{2}-[0-9]{2}-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}\\.log\\z"));
  return pattern.match(fileName).hasMatch();
}

}  // namespace application_logger_impl
