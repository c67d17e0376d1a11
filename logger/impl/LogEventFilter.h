#pragma once
// The function-name filter: one wildcard pattern per line ("?", "*", "[...]"), "#" lines are
// comments. A pattern matches from the first character of the short function name; it need not
// reach its end, so "Network*" and "*login" both pass "NetworkImpl::login", "login" does not.
#include <QList>
#include <QRegularExpression>
#include <QString>

class LogEvent;

namespace application_logger_impl {

class LogEventFilter {
 public:
  LogEventFilter() = default;
  explicit LogEventFilter(const QString& filterConfig);

  bool isMatch(const LogEvent& event) const;
  bool isMatch(const QString& shortFunctionName) const;

  // The regular expression of one wildcard pattern, anchored at the start only.
  static QString wildcardToRegularExpression(const QString& pattern);

 private:
  QList<QRegularExpression> m_patterns;
};

}  // namespace application_logger_impl
