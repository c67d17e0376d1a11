/*
 * Checks how a Qt log message becomes a LogEvent and then a line of text. createLogEvent() takes
 * message type, context and raw text, unescapes the text and stamps the event with LoggerClock's
 * time; the event then gives a plain and an HTML line, both with the shortened function name.
 * LogEventFilter matches its patterns against that same short name. There is no fixture, so the
 * test that pins the global clock must release it itself.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMessageLogContext>

#include "logger/LogEvent.h"
#include "logger/impl/LogEventFilter.h"
#include "logger/impl/LogEventUtil.h"
#include "logger/impl/LoggerEnvironment.h"

using application_logger_impl::LogEventFilter;
using application_logger_impl::LogEventUtil;
using application_logger_impl::LoggerClock;

namespace {

// 05:59:49.045 UTC on 16 December 2026; the 45 milliseconds show whether the last field is padded
// to three digits.
constexpr qint64 SomeTime = 1'797'400'789'045LL;

QString localTime(qint64 msecs) {
  return QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime().toString("hh:mm:ss:zzz");
}

// Category and file are fixed because neither appears in the plain or the HTML line.
LogEvent event(const QString& function, int line, const QString& message,
               LogSeverity severity = LogSeverity::Info) {
  return LogEvent(severity, "default", "src/file.cpp", function, line, message, SomeTime);
}

}  // namespace

TEST(LogEventTest, NullEvent) {
  const LogEvent null;
  EXPECT_TRUE(null.isNull());
  // A null event has the severity of a fatal one, so isNull() is the way to tell them apart.
  EXPECT_EQ(null.severity(), LogSeverity::Fatal);
  EXPECT_FALSE(event("f()", 1, "x").isNull());
}

TEST(LogEventTest, CreatedFromQtContextWithUnescapedMessageAndClockTime) {
  LoggerClock::setFixedTime(SomeTime);
  const QMessageLogContext context("src/a.cpp", 12, "void A::b(int)", "crash");
  const LogEvent created = LogEventUtil::createLogEvent(QtWarningMsg, context, "x");
  // The pinned time is shared by the whole process; left in place, it would stamp the events of
  // later tests too.
  LoggerClock::useSystemTime();
  EXPECT_FALSE(created.isNull());
  EXPECT_EQ(created.severity(), LogSeverity::Warning);
  EXPECT_EQ(created.category(), "crash");
  EXPECT_EQ(created.file(), "src/a.cpp");
  EXPECT_EQ(created.function(), "void A::b(int)");
  EXPECT_EQ(created.line(), 12);
  EXPECT_EQ(created.msecsSinceEpoch(), SomeTime);

  // A default context holds null pointers for file, function and category, which must turn into
  // empty strings.
  const LogEvent bare = LogEventUtil::createLogEvent(QtInfoMsg, QMessageLogContext(), "text");
  EXPECT_TRUE(bare.category().isEmpty());
  EXPECT_TRUE(bare.file().isEmpty());
  EXPECT_TRUE(bare.function().isEmpty());
  EXPECT_EQ(bare.line(), 0);
}

TEST(LogEventTest, EscapeSequencesBecomeRealCharacters) {
  struct Case {
    const char* message;
    const char* expected;
  };
  // The sequences here are a backslash and a letter, not control characters. An escaped CR, LF or
  // CR LF turns into one real CR LF; the pair has to be taken as a unit, or the first case would
  // gain two line breaks. Unknown sequences stay as they are.
  const Case cases[] = {
      {"a\\r\\nb", "a\r\nb"},
      {"a\\rb", "a\r\nb"},
      {"a\\nb", "a\r\nb"},
      {"a\\tb", "a\tb"},
      {"say \\\"hi\\\"", "say \"hi\""},
      {"\\n\\n", "\r\n\r\n"},
      {"plain \\x", "plain \\x"},
      {"A\\N", "A\\N"},  // case-sensitive
  };
  for (const Case& c : cases) {
    const LogEvent created = LogEventUtil::createLogEvent(QtDebugMsg, QMessageLogContext(), c.message);
    EXPECT_EQ(created.message(), QString(c.expected)) << c.message;
  }
}

TEST(LogEventTest, QtMessageTypesMapToSeverities) {
  EXPECT_EQ(LogEventUtil::toLogSeverity(QtDebugMsg), LogSeverity::Debug);
  EXPECT_EQ(LogEventUtil::toLogSeverity(QtWarningMsg), LogSeverity::Warning);
  EXPECT_EQ(LogEventUtil::toLogSeverity(QtCriticalMsg), LogSeverity::Critical);
  EXPECT_EQ(LogEventUtil::toLogSeverity(QtFatalMsg), LogSeverity::Fatal);
  EXPECT_EQ(LogEventUtil::toLogSeverity(QtInfoMsg), LogSeverity::Info);
  // QtMsgType runs from 0 to 4, so 5 and -1 lie outside the enumeration; they fall back to Debug.
  EXPECT_EQ(LogEventUtil::toLogSeverity(static_cast<QtMsgType>(5)), LogSeverity::Debug);
  EXPECT_EQ(LogEventUtil::toLogSeverity(static_cast<QtMsgType>(-1)), LogSeverity::Debug);
}

TEST(LogEventTest, ShortFunctionNames) {
  struct Case {
    const char* function;
    const char* expected;
  };
  // The last "(" ends the name, then at most the last two parts between "::" are kept. With one or
  // two parts a return type therefore survives, as in "static LogSeverity LogSeverity::fromInt",
  // though a leading void and __thiscall are removed. For the std::function case the cut leaves
  // "a::b::c::d(std::function<void", whose last two parts are "d(std" and "function<void".
  const Case cases[] = {
      {"virtual void application_logger_impl::ApplicationLoggerImpl::setConfig(const ApplicationLoggerConfig &)",
       "ApplicationLoggerImpl::setConfig"},
      {"static LogSeverity LogSeverity::fromInt(int)", "static LogSeverity LogSeverity::fromInt"},
      {"bool showInDirMacOSImpl(const QString &)", "bool showInDirMacOSImpl"},
      {"void foo()", "foo"},
      {"void __thiscall Network::login(int)", "Network::login"},
      {"int __thiscall Network::login(int)", "int Network::login"},
      // Cut before the last "(", also when it belongs to a parameter type.
      {"a::b::c::d(std::function<void(int)>)", "d(std::function<void"},
      {"auto Outer::lambda()::<lambda()>::operator()() const", "<lambda()>::operator()"},
      {"", ""},
      {"::", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogEventUtil::shortFunctionName(c.function), QString(c.expected)) << c.function;
  }
}

TEST(LogEventTest, PlainLine) {
  const LogEvent info = event("virtual void ns::ApplicationLoggerImpl::setConfig(int)", 90, "message text");
  EXPECT_EQ(info.toUtf8PlainText(), (localTime(SomeTime) + " INFO ApplicationLoggerImpl::setConfig:90 - message text").toUtf8());
  EXPECT_EQ(localTime(SomeTime).size(), 12);
  EXPECT_TRUE(localTime(SomeTime).endsWith(":045"));

  // Indexed by toInt(), so the order must follow the severity numbers, from 0 for Fatal to 4 for
  // Debug.
  const QStringList upper = {"FATAL", "CRITICAL", "WARNING", "INFO", "DEBUG"};
  for (const LogSeverity& severity : LogSeverity::all()) {
    EXPECT_TRUE(QString::fromUtf8(event("f()", 1, "m", severity).toUtf8PlainText())
                    .contains(" " + upper[severity.toInt()] + " f:1 - m"));
  }

  const LogEvent withoutContext(LogSeverity::Debug, {}, {}, {}, 0, "text", SomeTime);
  EXPECT_EQ(withoutContext.toUtf8PlainText(), (localTime(SomeTime) + " DEBUG :0 - text").toUtf8());

  const LogEvent pre = event("f()", 3, "see [pre]code[/pre] and ü");
  EXPECT_EQ(pre.toUtf8PlainText(), (localTime(SomeTime) + " INFO f:3 - see code and ü").toUtf8());
}

TEST(LogEventTest, HtmlLine) {
  // Markup characters in the message are escaped, or a viewer would read logged text as HTML; the
  // [pre] tags below do become real elements.
  const LogEvent info = event("void A::b()", 7, "a <b> & \"c\"");
  EXPECT_EQ(info.toHtml(), "<font style=\"color: #204080;\">" + localTime(SomeTime) +
                               "</font> <span style=\"color: blue;\">&#160;INFO&#160;</span>  <b>A::b:7</b> - "
                               "a &lt;b&gt; &amp; &quot;c&quot;");

  const LogEvent pre = event("f()", 1, "x[pre]y[/pre]");
  EXPECT_TRUE(pre.toHtml().endsWith(
      " - x<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">y</pre>"));

  const LogEvent networkError = event("f()", 1, "NETWORK_ERROR: lost <x>");
  EXPECT_TRUE(networkError.toHtml().endsWith(
      " - <span style=\"color:#800060; font-weight: bold;\">NETWORK_ERROR:</span> lost &lt;x&gt;"));
  // Only as a prefix, and only in the HTML line.
  EXPECT_TRUE(event("f()", 1, "got NETWORK_ERROR: x").toHtml().endsWith(" - got NETWORK_ERROR: x"));
  EXPECT_TRUE(networkError.toUtf8PlainText().endsWith(" - NETWORK_ERROR: lost <x>"));
}

TEST(LogEventTest, SeverityHtmlStyles) {
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(LogSeverity::Fatal), "color: yellow; background-color: red");
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(LogSeverity::Critical), "color: yellow; background-color: red");
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(LogSeverity::Warning), "color: red; background-color: yellow;");
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(LogSeverity::Info), "color: blue;");
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(LogSeverity::Debug), "color: green;");
  EXPECT_EQ(LogEventUtil::toSeverityHtmlStyle(static_cast<LogSeverity::Value>(8)), "color: red;");
}

TEST(LogEventTest, CopiesKeepTheirTexts) {
  const LogEvent original = event("void A::b()", 7, "m");
  // The plain text is requested before copying and the HTML after it; the copy must agree in both
  // situations.
  const QByteArray line = original.toUtf8PlainText();
  const LogEvent copy = original;
  EXPECT_EQ(copy.toUtf8PlainText(), line);
  EXPECT_EQ(copy.shortFunctionName(), "A::b");
  EXPECT_EQ(copy.toHtml(), original.toHtml());
}

TEST(LogEventFilterTest, WildcardsAnchoredAtTheStartOfTheShortName) {
  struct Case {
    const char* filter;
    const char* name;
    bool match;
  };
  // A pattern must match from the first character of the name but may stop early: "Network" fits
  // "NetworkImpl::login", "login" doesn't. CR, LF and CR LF separate patterns, surrounding spaces
  // are trimmed, and one match is enough, so "Net*" decides in the case with four lines. Blank
  // lines and lines starting with # are skipped; an empty pattern would otherwise fit every name.
  const Case cases[] = {
      {"Network*", "NetworkImpl::login", true},
      {"*login", "NetworkImpl::login", true},
      {"login", "NetworkImpl::login", false},
      {"Network", "NetworkImpl::login", true},  // need not reach the end
      {"network*", "NetworkImpl::login", false},
      {"*", "anything", true},
      {"*", "", true},
      {"   Net*   ", "NetworkImpl::login", true},
      {"Net?orkImpl", "NetworkImpl::login", true},
      {"[MN]etwork", "NetworkImpl::login", true},
      {"[!N]etwork", "NetworkImpl::login", false},
      {"[!M]etwork", "NetworkImpl::login", true},
      {"Network[", "Network[::x", true},     // an open bracket stands for itself
      {"A.b", "Axb::c", false},               // regular-expression characters are plain
      {"A+(b)", "A+(b)::c", true},
      {"Über*", "Über::größe", true},
      {"# Net*", "NetworkImpl::login", false},
      {"a\nb\r\nNet*\rc", "NetworkImpl::login", true},
      {"", "NetworkImpl::login", false},
      {"  \n# only comments\n\t\n", "NetworkImpl::login", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogEventFilter(c.filter).isMatch(QString(c.name)), c.match) << c.filter << " / " << c.name;
  }
  // The event is matched by its short name "A::b", so the pattern needs no "ns::" in front.
  EXPECT_TRUE(LogEventFilter("A::*").isMatch(event("void ns::A::b()", 1, "m")));
  EXPECT_FALSE(LogEventFilter().isMatch(event("void ns::A::b()", 1, "m")));
}
