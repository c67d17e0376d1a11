/*
 * Decides by function name whether a log event passes, using wildcard lines translated once into
 * regular expressions. The constructor splits the configuration and compiles each usable line;
 * isMatch then tries them in order and stops at the first hit. ApplicationLoggerImpl builds a new
 * filter whenever it applies a configuration, so the patterns stay fixed during a filter's use.
 */
#include "logger/impl/LogEventFilter.h"

#include <QStringList>

#include "logger/LogEvent.h"

namespace application_logger_impl {

namespace {

// Length of the "[...]" set that starts at `start`, or 0 when the bracket is not closed and so
// stands for itself. A "]" right after the opening (or after "!"/"^") belongs to the set.
qsizetype characterSetLength(const QString& pattern, qsizetype start) {
  qsizetype i = start + 1;
  if (i < pattern.size() && (pattern.at(i) == QLatin1Char('!') || pattern.at(i) == QLatin1Char('^'))) {
    ++i;
  }
  if (i < pattern.size() && pattern.at(i) == QLatin1Char(']')) {
    ++i;
  }
  while (i < pattern.size() && pattern.at(i) != QLatin1Char(']')) {
    ++i;
  }
  // Both brackets count: in "a[bc]d" with start 1, i stops at 4 and the length is 4. "[]" and
  // "[!]" run off the end and give 0, since their "]" was taken as a member.
  return i < pattern.size() ? i - start + 1 : 0;
}

QString characterSetToRegularExpression(const QString& set) {
  // `set` holds the text between the brackets.
  QString result = QStringLiteral("[");
  qsizetype i = 0;
  if (!set.isEmpty() && (set.at(0) == QLatin1Char('!') || set.at(0) == QLatin1Char('^'))) {
    result += QLatin1Char('^');
    i = 1;
  }
  for (; i < set.size(); ++i) {
    const QChar c = set.at(i);
    // The hyphen is left alone, so "a-z" remains a range. The others would change the set's
    // meaning: "!]x" becomes "[^\]x]".
    if (c == QLatin1Char('\\') || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('^')) {
      result += QLatin1Char('\\');
    }
    result += c;
  }
  result += QLatin1Char(']');
  return result;
}

}  // namespace

LogEventFilter::LogEventFilter(const QString& filterConfig) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  for (const QString& rawLine : filterConfig.split(lineBreak)) {
    // Trimming comes before the tests, so an indented "#" line is a comment as well, and blanks
    // around a pattern do not count.
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
      continue;
    }
    m_patterns.append(
        QRegularExpression(wildcardToRegularExpression(line), QRegularExpression::DotMatchesEverythingOption));
  }
}

bool LogEventFilter::isMatch(const LogEvent& event) const {
  return isMatch(event.shortFunctionName());
}

bool LogEventFilter::isMatch(const QString& shortFunctionName) const {
  for (const QRegularExpression& pattern : m_patterns) {
    if (pattern.match(shortFunctionName).hasMatch()) {
      return true;
    }
  }
  // With no patterns nothing matches, so an enabled filter without usable lines drops every event
  // in ApplicationLoggerImpl::handle.
  return false;
}

// Walks the pattern once, collecting ordinary characters and flushing them, escaped, before each
// wildcard. "Net?[ab]*" becomes "\A(?:Net.[ab].*)".
QString LogEventFilter::wildcardToRegularExpression(const QString& pattern) {
  QString expression = QStringLiteral("\\A(?:");
  QString literal;  // escaped as one run, so that surrogate pairs stay whole
  const auto flushLiteral = [&] {
    expression += QRegularExpression::escape(literal);
    literal.clear();
  };
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern.at(i);
    const qsizetype setLength = c == QLatin1Char('[') ? characterSetLength(pattern, i) : 0;
    if (c == QLatin1Char('*')) {
      flushLiteral();
      expression += QLatin1String(".*");
      ++i;
    } else if (c == QLatin1Char('?')) {
      flushLiteral();
      expression += QLatin1Char('.');
      ++i;
    } else if (setLength > 0) {
      flushLiteral();
      // Passes on the text without its brackets. A set has at least 3 characters here, so this is
      // never empty.
      expression += characterSetToRegularExpression(pattern.mid(i + 1, setLength - 2));
      i += setLength;
    } else {
      // An unclosed "[" lands here too and is escaped with the rest of the run.
      literal += c;
      ++i;
    }
  }
  // Adds the characters after the last wildcard; without it "*login" would end as ".*" and match
  // everything.
  flushLiteral();
  expression += QLatin1Char(')');
  return expression;
}

}  // namespace application_logger_impl
