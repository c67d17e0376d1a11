#include "logger/ApplicationLoggerConfig.h"

#include <algorithm>

#include "logger/impl/ConfigUtil.h"

namespace {
QString flagText(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

ApplicationLoggerConfig::ApplicationLoggerConfig(bool writeLogEventsToSystemConsole, bool writeLogEventsToLogFile,
                                                 const LogSeverity& logSeverity, long long logFileMaximumSizeInBytes,
                                                 int logFilesMaximumNumber, bool isLogFilterEnabled,
                                                 const QString& logEventFilterConfig,
                                                 const QString& logFilesDirectory)
    : m_isNull(false),
      m_writeLogEventsToSystemConsole(writeLogEventsToSystemConsole),
      m_writeLogEventsToLogFile(writeLogEventsToLogFile),
      m_logSeverity(logSeverity),
      m_logFileMaximumSizeInBytes(
          std::max(std::min(logFileMaximumSizeInBytes, MaxLogFileSizeInBytes), MinLogFileSizeInBytes)),
      m_logFilesMaximumNumber(std::max(std::min(logFilesMaximumNumber, MaxLogFilesNumber), MinLogFilesNumber)),
      m_isLogFilterEnabled(isLogFilterEnabled),
      m_logEventFilterConfig(logEventFilterConfig),
      m_logFilesDirectory(logFilesDirectory) {}

ApplicationLoggerConfig ApplicationLoggerConfig::defaultConfiguration() {
  ApplicationLoggerConfig config;
  config.m_isNull = false;
  config.m_writeLogEventsToSystemConsole = true;
  config.m_writeLogEventsToLogFile = true;
  config.m_logSeverity = LogSeverity::Debug;
  config.m_logFileMaximumSizeInBytes = MinLogFileSizeInBytes;
  config.m_logFilesMaximumNumber = 10;
  config.m_isLogFilterEnabled = false;
  return config;
}

bool ApplicationLoggerConfig::operator==(const ApplicationLoggerConfig& other) const {
  return m_writeLogEventsToSystemConsole == other.m_writeLogEventsToSystemConsole &&
         m_writeLogEventsToLogFile == other.m_writeLogEventsToLogFile && m_logSeverity == other.m_logSeverity &&
         m_logFileMaximumSizeInBytes == other.m_logFileMaximumSizeInBytes &&
         m_logFilesMaximumNumber == other.m_logFilesMaximumNumber &&
         m_isLogFilterEnabled == other.m_isLogFilterEnabled &&
         m_logEventFilterConfig == other.m_logEventFilterConfig && m_logFilesDirectory == other.m_logFilesDirectory;
}

QString ApplicationLoggerConfig::toString() const {
  return QStringLiteral("ApplicationLoggerConfig[") + "m_writeLogEventsToSystemConsole=" +
         flagText(m_writeLogEventsToSystemConsole) + ", m_writeLogEventsToLogFile=" +
         flagText(m_writeLogEventsToLogFile) + ", m_logSeverity=" + m_logSeverity.name() +
         ", m_logFileMaximumSizeInBytes=" + QString::number(m_logFileMaximumSizeInBytes) +
         " , m_logFilesMaximumNumber=" + QString::number(m_logFilesMaximumNumber) +
         " , m_isLogFilterEnabled=" + flagText(m_isLogFilterEnabled) +
         " , m_logEventFilterConfig=" + m_logEventFilterConfig + ", m_logFilesDirectory=" + m_logFilesDirectory +
         "]";
}

QString ApplicationLoggerConfig::toHex() const {
  return application_logger_impl::ConfigUtil::toHex(*this);
}

ApplicationLoggerConfig ApplicationLoggerConfig::fromHex(const QString& text) {
  return application_logger_impl::ConfigUtil::fromHex(text);
}
