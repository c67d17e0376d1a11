#pragma once
// What the logger does with log events: console and file output, the severity threshold, the
// size and number of log files, the function-name filter and the log folder. Stored by the
// application as lower-case hexadecimal text of a small versioned record (toHex / fromHex).
#include <QString>

#include "logger/LogSeverity.h"

class ApplicationLoggerConfig {
 public:
  static constexpr long long MinLogFileSizeInBytes = 1024LL * 1024;          // 1 MiB
  static constexpr long long MaxLogFileSizeInBytes = 1024LL * 1024 * 1024;   // 1 GiB
  static constexpr int MinLogFilesNumber = 1;
  static constexpr int MaxLogFilesNumber = 1024;

  // The null configuration: what a failed decoding gives.
  ApplicationLoggerConfig() = default;
  // A non-null configuration; the size and the count are clamped into their ranges.
  ApplicationLoggerConfig(bool writeLogEventsToSystemConsole, bool writeLogEventsToLogFile,
                          const LogSeverity& logSeverity, long long logFileMaximumSizeInBytes,
                          int logFilesMaximumNumber, bool isLogFilterEnabled,
                          const QString& logEventFilterConfig, const QString& logFilesDirectory);

  // The configuration the logger starts with: console and file on, Debug, 1 MiB, 10 files.
  static ApplicationLoggerConfig defaultConfiguration();

  bool isNull() const { return m_isNull; }
  bool writeLogEventsToSystemConsole() const { return m_writeLogEventsToSystemConsole; }
  bool writeLogEventsToLogFile() const { return m_writeLogEventsToLogFile; }
  LogSeverity logSeverity() const { return m_logSeverity; }
  qint64 logFileMaximumSizeInBytes() const { return m_logFileMaximumSizeInBytes; }
  int logFilesMaximumNumber() const { return m_logFilesMaximumNumber; }
  bool isLogFilterEnabled() const { return m_isLogFilterEnabled; }
  QString logEventFilterConfig() const { return m_logEventFilterConfig; }
  QString logFilesDirectory() const { return m_logFilesDirectory; }

  // Compares every field but the null flag.
  bool operator==(const ApplicationLoggerConfig& other) const;
  bool operator!=(const ApplicationLoggerConfig& other) const { return !(*this == other); }

  QString toString() const;
  QString toHex() const;
  static ApplicationLoggerConfig fromHex(const QString& text);

 private:
  bool m_isNull = true;
  bool m_writeLogEventsToSystemConsole = false;
  bool m_writeLogEventsToLogFile = false;
  LogSeverity m_logSeverity = LogSeverity::Critical;
  qint64 m_logFileMaximumSizeInBytes = 0;
  int m_logFilesMaximumNumber = 0;
  bool m_isLogFilterEnabled = false;
  QString m_logEventFilterConfig;
  QString m_logFilesDirectory;
};
