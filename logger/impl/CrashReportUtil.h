#pragma once
// Crash-report files: each crash text (a critical message of the logging category "crash") goes
// to a file of its own in the crash-report folder, "crash-dd-MM-yyyy-hh-mm-ss.log" in UTC.
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace application_logger_impl {

class CrashReportUtil {
 public:
  static const QString CrashReportFileExtension;

  // Writes one crash-report file. Runs on the crashing thread without the logger's mutex, so it
  // takes no lock and logs only after the file is closed.
  static void handle(const QString& text);
  // The crash-report folder, created when missing. When it cannot be created it names the
  // folder that was wanted, which then does not exist.
  static QDir crashReportsDir();
  static QString createCrashReportFileName();
  // The logger's own crash-report files, oldest modification first.
  static QList<QFileInfo> crashReportFilesListedByTime();
  static void removeAllCrashReportFiles();

  // The crash-report folder's path, created when missing, or empty when it cannot be had.
  static QString crashReportsDirPath();
  static bool isCrashReportFileName(const QString& fileName);
  // The whole file for a crash text, from the header lines to the text itself.
  static QByteArray crashReportContents(const QString& text);
};

}  // namespace application_logger_impl
