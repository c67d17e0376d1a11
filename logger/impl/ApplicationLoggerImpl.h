#pragma once
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRecursiveMutex>

#include "logger/ApplicationLogger.h"
#include "logger/impl/LogEventFilter.h"
#include "logger/impl/LogTail.h"

namespace application_logger_impl {

// Serialises the log lines of all threads. Recursive: setConfig logs while holding it, and a
// directly connected receiver of logEvent may call the locked operations.
QRecursiveMutex& globalMutex();

// Qt's message handler while the logger is installed.
void GlobalMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

class ApplicationLoggerImpl : public ApplicationLogger {
  Q_OBJECT

 public:
  ApplicationLoggerImpl();
  ~ApplicationLoggerImpl() override;

  // The process-wide instance; null once it has been destroyed at exit.
  static ApplicationLoggerImpl* instance();

  ApplicationLoggerConfig config() const override;
  void setConfig(const ApplicationLoggerConfig& config) override;
  QString createCrashReportFileName() override;
  void removeAllCrashReportFiles() override;
  QString logTail(int byteCount) const override;
  QString tryLogTail(int byteCount, int timeoutMillis, bool* isTaken) const override;
  QList<QFileInfo> logFilesListedByTime() const override;
  QList<QFileInfo> crashReportFilesListedByTime() const override;
  QDir logDir() const override;
  QDir crashReportsDir() const override;

  // Filters one event and sends its line to the console, the log file and the tail.
  void handle(const LogEvent& event);

 private:
  // Takes the configuration over without telling.
  void applyConfig(const ApplicationLoggerConfig& config);
  void keepForTheFirstFile(const QByteArray& line);
  void writeLinesOfTheStart();

  ApplicationLoggerConfig m_config;
  LogEventFilter m_filter;
  LogTail m_tail;
  // Until the application applies its stored configuration, lines for a file wait here: that
  // setting decides whether a start writes a log file at all, and with it on nothing is lost.
  bool m_isStart = true;
  QList<QByteArray> m_linesOfTheStart;
  qint64 m_bytesOfTheStart = 0;
};

}  // namespace application_logger_impl
