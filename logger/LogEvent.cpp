#include "logger/LogEvent.h"

#include "logger/impl/LogEventUtil.h"

using application_logger_impl::LogEventUtil;

LogEvent::LogEvent(const LogSeverity& severity, const QString& category, const QString& file,
                   const QString& function, int line, const QString& message, qint64 msecsSinceEpoch)
    : m_isNull(false),
      m_severity(severity),
      m_category(category),
      m_file(file),
      m_function(function),
      m_line(line),
      m_message(message),
      m_msecsSinceEpoch(msecsSinceEpoch) {}

QString LogEvent::shortFunctionName() const {
  if (m_shortFunctionName.isEmpty()) {
    m_shortFunctionName = LogEventUtil::shortFunctionName(m_function);
  }
  return m_shortFunctionName;
}

QByteArray LogEvent::toUtf8PlainText() const {
  if (m_plainText.isEmpty()) {
    m_plainText = LogEventUtil::toPlainText(*this).toUtf8();
  }
  return m_plainText;
}

QString LogEvent::toHtml() const {
  if (m_html.isEmpty()) {
    m_html = LogEventUtil::toHtml(*this);
  }
  return m_html;
}
