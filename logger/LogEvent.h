#pragma once
// One log record: what a Qt log call carried, with its severity and the time it was made.
// Copyable, and registered as the meta type "LogEvent" so that it travels through queued signals.
#include <QByteArray>
#include <QMetaType>
#include <QString>

#include "logger/LogSeverity.h"

class LogEvent {
 public:
  // The null event.
  LogEvent() = default;
  LogEvent(const LogSeverity& severity, const QString& category, const QString& file, const QString& function,
           int line, const QString& message, qint64 msecsSinceEpoch);

  bool isNull() const { return m_isNull; }
  LogSeverity severity() const { return m_severity; }
  QString category() const { return m_category; }
  QString file() const { return m_file; }
  QString function() const { return m_function; }
  int line() const { return m_line; }
  QString message() const { return m_message; }
  qint64 msecsSinceEpoch() const { return m_msecsSinceEpoch; }

  // The last two parts of the function signature, e.g. "ApplicationLoggerImpl::setConfig".
  QString shortFunctionName() const;
  // The log line as written to the console and the log files, without its line end.
  QByteArray toUtf8PlainText() const;
  // The log line for the log viewer.
  QString toHtml() const;

 private:
  bool m_isNull = true;
  LogSeverity m_severity = LogSeverity::Fatal;
  QString m_category;
  QString m_file;
  QString m_function;
  int m_line = 0;
  QString m_message;
  qint64 m_msecsSinceEpoch = 0;

  // Filled on first use: the filter, the file writer and the tail all read them.
  mutable QString m_shortFunctionName;
  mutable QByteArray m_plainText;
  mutable QString m_html;
};

Q_DECLARE_METATYPE(LogEvent)
