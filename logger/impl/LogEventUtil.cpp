/*
 * Builds log events from Qt's message data and renders them as plain text or HTML. createLogEvent
 * stamps the time, maps the type and resolves escape sequences, so both renderings start from the
 * same message. They part ways on the [pre] markers: plain text drops them, HTML turns them into
 * tags. Nothing here changes shared state, and GlobalMessageHandler creates events before the
 * logger's mutex is taken.
 */
#include "logger/impl/LogEventUtil.h"

#include <QDateTime>
#include <iterator>
#include <QStringList>
#include <QTextStream>

#include "logger/impl/LoggerEnvironment.h"

namespace application_logger_impl {

namespace {

const QString PreOpen = QStringLiteral("[pre]");
const QString PreClose = QStringLiteral("[/pre]");
const QString NetworkErrorPrefix = QStringLiteral("NETWORK_ERROR:");

QString unescape(const QString& message) {
  QString text = message;
  // The pair must go first: replaced singly, a written-out \r\n would become two line breaks. The
  // replacements contain no backslash, so later steps leave them alone.
  text.replace(QLatin1String("\\r\\n"), QLatin1String("\r\n"));
  text.replace(QLatin1String("\\r"), QLatin1String("\r\n"));
  text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
  text.replace(QLatin1String("\\t"), QLatin1String("\t"));
  text.replace(QLatin1String("\\\""), QLatin1String("\""));
  return text;
}

QString fromContext(const char* text) {
  // Qt leaves file and function null in release builds unless QT_MESSAGELOGCONTEXT is defined.
  return text ? QString::fromUtf8(text) : QString();
}

QString timeText(qint64 msecsSinceEpoch) {
  return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toLocalTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

QString htmlMessage(const QString& message) {
  // Escaping comes before the tags are added, or they would be escaped as well. The prefix and the
  // markers hold no character that escaping changes, so they are still found afterwards.
  QString text = message.toHtmlEscaped();
  if (text.startsWith(NetworkErrorPrefix)) {
    text = QStringLiteral("<span style=\"color:#800060; font-weight: bold;\">") + NetworkErrorPrefix +
           QStringLiteral("</span>") + text.mid(NetworkErrorPrefix.size());
  }
  text.replace(PreOpen,
               QStringLiteral("<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">"));
  text.replace(PreClose, QStringLiteral("</pre>"));
  return text;
}

}  // namespace

LogEvent LogEventUtil::createLogEvent(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The time is taken here, before any wait for the mutex, so with several threads a line may be
  // written after one that has a later time.
  return LogEvent(toLogSeverity(type), fromContext(context.category), fromContext(context.file),
                  fromContext(context.function), context.line, unescape(message),
                  LoggerClock::nowMSecsSinceEpoch());
}

LogSeverity LogEventUtil::toLogSeverity(QtMsgType type) {
  // Indexed by the number of Qt's message type.
  static const LogSeverity table[] = {
      LogSeverity::Debug,     // QtDebugMsg
      LogSeverity::Warning,   // QtWarningMsg
      LogSeverity::Critical,  // QtCriticalMsg
      LogSeverity::Fatal,     // QtFatalMsg
      LogSeverity::Info,      // QtInfoMsg
  };
  // Qt's numbers do not follow severity: QtInfoMsg is 4, after QtFatalMsg with 3, so the table's
  // order must not be sorted by level. A number outside it counts as Debug.
  const int index = int(type);
  if (index < 0 || index >= int(std::size(table))) {
    return LogSeverity::Debug;
  }
  return table[index];
}

QString LogEventUtil::toPlainText(const LogEvent& event) {
  QString line = timeText(event.msecsSinceEpoch()) + QLatin1Char(' ') + event.severity().name().toUpper() +
                 QLatin1Char(' ') + event.shortFunctionName() + QLatin1Char(':') + QString::number(event.line()) +
                 QLatin1String(" - ") + event.message();
  // Removal runs over the finished line, which carries no line end of its own.
  line.remove(PreOpen);
  line.remove(PreClose);
  return line;
}

QString LogEventUtil::toHtml(const LogEvent& event) {
  QString result;
  QTextStream out(&result);
  // The &#160; are no-break spaces that widen the coloured label; unlike ordinary spaces, they do
  // not collapse.
  out << "<font style=\"color: #204080;\">" << timeText(event.msecsSinceEpoch()) << "</font>"
      << " <span style=\"" << toSeverityHtmlStyle(event.severity()) << "\">&#160;"
      << event.severity().name().toUpper() << "&#160;</span> "
      << " <b>" << event.shortFunctionName() << ":" << event.line() << "</b> - " << htmlMessage(event.message());
  out.flush();
  return result;
}

QString LogEventUtil::toSeverityHtmlStyle(const LogSeverity& severity) {
  switch (severity.value()) {
    case LogSeverity::Fatal:
    case LogSeverity::Critical:
      return QStringLiteral("color: yellow; background-color: red");
    case LogSeverity::Warning:
      return QStringLiteral("color: red; background-color: yellow;");
    case LogSeverity::Info:
      return QStringLiteral("color: blue;");
    case LogSeverity::Debug:
      return QStringLiteral("color: green;");
  }
  // Reached only by a value that matches no case above.
  return QStringLiteral("color: red;");
}

// Reduces a signature to its last two name parts: "void ns::NetworkImpl::login(int)" loses the
// argument list, then "void ", then "ns", leaving "NetworkImpl::login".
QString LogEventUtil::shortFunctionName(const QString& function) {
  QString text = function;
  const qsizetype parenthesis = text.lastIndexOf(QLatin1Char('('));
  if (parenthesis >= 0) {
    text.truncate(parenthesis);
  }
  // MSVC puts the calling convention into the signature.
  const qsizetype thiscall = text.indexOf(QLatin1String(" __thiscall "));
  if (thiscall >= 0) {
    // Removes 11 of the 12 characters found, keeping one space: "void __thiscall A::f" becomes
    // "void A::f". This must precede the "void " step, which would take away the leading space the
    // search needs.
    text.remove(thiscall, 11);
  }
  if (text.startsWith(QLatin1String("void "))) {
    text.remove(0, 5);
  }
  const QStringList parts = text.split(QLatin1String("::"), Qt::SkipEmptyParts);
  if (parts.size() >= 2) {
    return parts.at(parts.size() - 2) + QLatin1String("::") + parts.last();
  }
  // A name without "::" is returned as it is, and a missing function name gives an empty string.
  return parts.isEmpty() ? QString() : parts.first();
}

}  // namespace application_logger_impl
