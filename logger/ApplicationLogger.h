#pragma once
// The process-wide logger. It installs itself as Qt's message handler, so every qDebug, qInfo,
// qWarning, qCritical and qFatal of the program (and of Qt) passes through it: filtered by
// severity and function name, formatted as one line ("hh:mm:ss:zzz SEVERITY Class::function:line
// - message"), and sent to the console, the current log file and the in-memory tail, then
// announced with logEvent().
//
// It starts with the default configuration (console and file on) until the application applies
// its stored one with the first setConfig. Lines meant for a file wait until then: a start whose
// setting writes no file leaves none, and with file output on they open the run's file in order.
//
// Crash reports: a critical message in the logging category "crash" (CrashCategoryName) is
// written to a crash-report file of its own before it is logged, whatever the configuration
// says. The execution monitor files its crash texts this way:
//     static const QLoggingCategory crash(ApplicationLogger::CrashCategoryName);
//     qCCritical(crash).noquote() << crashText;
// The files land in crashReportsDir() as "crash-dd-MM-yyyy-hh-mm-ss.log" (UTC).
#include <QList>
#include <QObject>
#include <QString>

#include "logger/ApplicationLoggerConfig.h"
#include "logger/LogEvent.h"

class QDir;
class QFileInfo;

class ApplicationLogger : public QObject {
  Q_OBJECT

 public:
  static constexpr char CrashCategoryName[] = "crash";

  // Created on the first call (the program's main calls it first of all) and kept until exit.
  static ApplicationLogger* global();

  ~ApplicationLogger() override;

  virtual ApplicationLoggerConfig config() const = 0;
  // Logs the new file output state and folders, on the console too when this configuration is the
  // one that silences it; a configuration equal to the current one changes nothing and logs
  // nothing (but the first still ends the wait of the start's lines for a file).
  virtual void setConfig(const ApplicationLoggerConfig& config) = 0;
  virtual QString createCrashReportFileName() = 0;
  virtual void removeAllCrashReportFiles() = 0;
  // The first byteCount bytes of the retained tail (the oldest part), all of it when negative.
  virtual QString logTail(int byteCount) const = 0;
  // The same, but gives up after the timeout when another thread holds the logger (a thread that
  // crashed while logging never lets go); *isTaken then turns false and the text is null.
  virtual QString tryLogTail(int byteCount, int timeoutMillis, bool* isTaken) const = 0;
  virtual QList<QFileInfo> logFilesListedByTime() const = 0;
  virtual QList<QFileInfo> crashReportFilesListedByTime() const = 0;
  virtual QDir logDir() const = 0;
  virtual QDir crashReportsDir() const = 0;

 signals:
  // Emitted on the logging thread for every event that passed the configuration.
  void logEvent(const LogEvent& event);

 protected:
  ApplicationLogger();
};
