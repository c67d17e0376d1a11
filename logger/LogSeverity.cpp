#include "logger/LogSeverity.h"

#include <QDebug>

QString LogSeverity::name() const {
  switch (m_value) {
    case Fatal:
      return QStringLiteral("Fatal");
    case Critical:
      return QStringLiteral("Critical");
    case Warning:
      return QStringLiteral("Warning");
    case Info:
      return QStringLiteral("Info");
    case Debug:
      return QStringLiteral("Debug");
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

LogSeverity LogSeverity::fromInt(int value) {
  if (value >= Fatal && value <= Debug) {
    return LogSeverity(static_cast<Value>(value));
  }
  qCritical() << "Unexpected value:" << value;
  return LogSeverity(Debug);
}

QList<LogSeverity> LogSeverity::all() {
  return {Fatal, Critical, Warning, Info, Debug};
}
