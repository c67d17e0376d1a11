#include "logger/impl/ApplicationLoggerImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGlobalStatic>
#include <QLoggingCategory>

#include <atomic>
#include <cstring>
#include <utility>

#include "logger/impl/CrashReportUtil.h"
#include "logger/impl/LogEventUtil.h"
#include "logger/impl/LogFileUtil.h"
#include "logger/impl/SystemConsoleUtil.h"

namespace application_logger_impl {

namespace {

Q_GLOBAL_STATIC(ApplicationLoggerImpl, g_instance)

// The handler that was in place before ours; messages logged after the instance is gone at exit
// go there.
std::atomic<QtMessageHandler> g_previousHandler{nullptr};

// The least severe level the configuration lets through. Qt asks the category filter below whether
// a category's debug, info and warning lines are enabled, and code that asks before it formats a
// line (qCDebug, isDebugEnabled()) makes none that no log would take. Read under Qt's registry
// lock, so it is an atomic and not the configuration behind the logger's mutex.
std::atomic<int> g_severityTaken{LogSeverity::Debug};
// The filter in place before ours (Qt's own, which applies the logging rules); ours narrows it.
std::atomic<QLoggingCategory::CategoryFilter> g_previousCategoryFilter{nullptr};

void filterCategory(QLoggingCategory* category) {
  if (const QLoggingCategory::CategoryFilter previous = g_previousCategoryFilter.load()) previous(category);
  const int taken = g_severityTaken.load();
  // Critical lines always reach the handler: a crash text is written whatever the severity.
  if (taken < LogSeverity::Debug) category->setEnabled(QtDebugMsg, false);
  if (taken < LogSeverity::Info) category->setEnabled(QtInfoMsg, false);
  if (taken < LogSeverity::Warning) category->setEnabled(QtWarningMsg, false);
}

// Qt asks every category anew when a filter is installed.
void takeSeverity(const LogSeverity& severity) {
  if (g_severityTaken.exchange(severity.toInt()) == severity.toInt()) return;
  QLoggingCategory::installFilter(filterCategory);
}

void restoreDefaultMessageHandler() {
  qInstallMessageHandler(nullptr);
  // Qt's default handler prints every line again, as before the logger.
  g_severityTaken.store(LogSeverity::Debug);
  QLoggingCategory::installFilter(g_previousCategoryFilter.exchange(nullptr));
}

bool isCrashText(QtMsgType type, const QMessageLogContext& context) {
  return type == QtCriticalMsg && context.category &&
         std::strcmp(context.category, ApplicationLogger::CrashCategoryName) == 0;
}

}  // namespace

QRecursiveMutex& globalMutex() {
  static QRecursiveMutex mutex;
  return mutex;
}

void GlobalMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Before the mutex: a crash report must be written even while another thread holds it.
  if (isCrashText(type, context)) {
    CrashReportUtil::handle(message);
  }
  const LogEvent event = LogEventUtil::createLogEvent(type, context, message);
  if (ApplicationLoggerImpl* const logger = ApplicationLoggerImpl::instance()) {
    logger->handle(event);
  } else if (QtMessageHandler previous = g_previousHandler.load()) {
    previous(type, context, message);
  }
}

ApplicationLoggerImpl::ApplicationLoggerImpl() {
  qRegisterMetaType<LogEvent>("LogEvent");
  // Before the first configuration, which narrows what it lets through. Installed again once the
  // filter before it is known, so that every category is asked through both.
  const QLoggingCategory::CategoryFilter previous = QLoggingCategory::installFilter(filterCategory);
  g_previousCategoryFilter.store(previous == filterCategory ? nullptr : previous);
  QLoggingCategory::installFilter(filterCategory);
  // Applied without a word: the application's stored setting replaces it before long and says what
  // is in force then. Told here, its lines would reach the terminal through the handler in place
  // before ours, naming files and folders that setting may well turn off.
  applyConfig(ApplicationLoggerConfig::defaultConfiguration());
  g_previousHandler.store(qInstallMessageHandler(GlobalMessageHandler));
  qAddPostRoutine(restoreDefaultMessageHandler);
}

ApplicationLoggerImpl::~ApplicationLoggerImpl() = default;

ApplicationLoggerImpl* ApplicationLoggerImpl::instance() {
  return g_instance.isDestroyed() ? nullptr : g_instance();
}

ApplicationLoggerConfig ApplicationLoggerImpl::config() const {
  QMutexLocker lock(&globalMutex());
  return m_config;
}

void ApplicationLoggerImpl::setConfig(const ApplicationLoggerConfig& config) {
  QMutexLocker lock(&globalMutex());
  const bool endsTheStart = std::exchange(m_isStart, false);
  // The first setting is told even when it equals the start's own, which was not.
  if (config == m_config && !endsTheStart) return;
  applyConfig(config);
  if (endsTheStart) writeLinesOfTheStart();
  // Through the handler under the new configuration: only where it logs.
  qInfo() << "Logs write to a log files are: " << (m_config.writeLogEventsToLogFile() ? "ENABLED" : "DISABLED");
  if (m_config.writeLogEventsToLogFile()) {
    qInfo() << "Current Logs directory: " << LogFileUtil::logsDir(m_config).absolutePath();
  }
  qInfo() << "Current Crash Reports directory: " << CrashReportUtil::crashReportsDir().absolutePath();
}

void ApplicationLoggerImpl::applyConfig(const ApplicationLoggerConfig& config) {
  m_config = config;
  m_filter = LogEventFilter(m_config.logEventFilterConfig());
  takeSeverity(m_config.logSeverity());
}

void ApplicationLoggerImpl::keepForTheFirstFile(const QByteArray& line) {
  // A start that logs without end before its setting is read keeps what one log file would hold.
  if (m_bytesOfTheStart + line.size() > m_config.logFileMaximumSizeInBytes()) return;
  m_linesOfTheStart.append(line);
  m_bytesOfTheStart += line.size();
}

void ApplicationLoggerImpl::writeLinesOfTheStart() {
  if (m_config.writeLogEventsToLogFile()) {
    for (const QByteArray& line : std::as_const(m_linesOfTheStart)) LogFileUtil::write(m_config, line);
  }
  m_linesOfTheStart.clear();
  m_bytesOfTheStart = 0;
}

QString ApplicationLoggerImpl::createCrashReportFileName() {
  return CrashReportUtil::createCrashReportFileName();
}

void ApplicationLoggerImpl::removeAllCrashReportFiles() {
  CrashReportUtil::removeAllCrashReportFiles();
}

QString ApplicationLoggerImpl::logTail(int byteCount) const {
  QMutexLocker lock(&globalMutex());
  return m_tail.head(byteCount);
}

QString ApplicationLoggerImpl::tryLogTail(int byteCount, int timeoutMillis, bool* isTaken) const {
  *isTaken = globalMutex().tryLock(timeoutMillis);
  if (!*isTaken) return QString();
  const QString tail = m_tail.head(byteCount);
  globalMutex().unlock();
  return tail;
}

QList<QFileInfo> ApplicationLoggerImpl::logFilesListedByTime() const {
  QMutexLocker lock(&globalMutex());
  return LogFileUtil::logFilesSortedByModificationTimeAsc(m_config);
}

QList<QFileInfo> ApplicationLoggerImpl::crashReportFilesListedByTime() const {
  QMutexLocker lock(&globalMutex());
  return CrashReportUtil::crashReportFilesListedByTime();
}

QDir ApplicationLoggerImpl::logDir() const {
  QMutexLocker lock(&globalMutex());
  return LogFileUtil::logsDir(m_config);
}

QDir ApplicationLoggerImpl::crashReportsDir() const {
  return CrashReportUtil::crashReportsDir();
}

void ApplicationLoggerImpl::handle(const LogEvent& event) {
  QMutexLocker lock(&globalMutex());
  if (event.severity().toInt() > m_config.logSeverity().toInt()) {
    return;
  }
  if (m_config.isLogFilterEnabled() && !m_filter.isMatch(event)) {
    return;
  }
  const QByteArray line = event.toUtf8PlainText() + "\r\n";
  if (m_config.writeLogEventsToSystemConsole()) {
    SystemConsoleUtil::write(event.severity(), line);
  }
  if (m_config.writeLogEventsToLogFile()) {
    if (m_isStart) {
      keepForTheFirstFile(line);
    } else {
      LogFileUtil::write(m_config, line);
    }
  }
  m_tail.append(line);
  emit logEvent(event);
}

}  // namespace application_logger_impl

#include "logger/impl/moc_ApplicationLoggerImpl.cpp"
