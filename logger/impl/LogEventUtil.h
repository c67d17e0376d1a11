#pragma once
// Turning Qt's log calls into log events, and log events into text and HTML lines.
#include <QString>
#include <QtGlobal>

#include "logger/LogEvent.h"
#include "logger/LogSeverity.h"

class QMessageLogContext;

namespace application_logger_impl {

class LogEventUtil {
 public:
  static LogEvent createLogEvent(QtMsgType type, const QMessageLogContext& context, const QString& message);
  static LogSeverity toLogSeverity(QtMsgType type);
  static QString toPlainText(const LogEvent& event);
  static QString toHtml(const LogEvent& event);
  static QString toSeverityHtmlStyle(const LogSeverity& severity);
  static QString shortFunctionName(const QString& function);
};

}  // namespace application_logger_impl
