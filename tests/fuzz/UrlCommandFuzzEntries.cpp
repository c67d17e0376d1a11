/*
 * Reads arbitrary bytes as a link and checks what comes of it. The first reading runs while a
 * temporary message handler collects the log, which is searched for the link's passwords. A
 * command that comes out is then written in both link forms and read again, and the canonical
 * query text must stay the same. The first broken property ends the check with its description.
 */
#include "UrlCommandFuzzEntries.h"

#include <QSharedPointer>
#include <QUrl>
#include <QUrlQuery>

#include "FuzzCheck.h"
#include "url_commands/UrlCommand.h"

namespace url_command_fuzz {

namespace {

// Every line logged while one lives, for the check that no password reaches the log.
class LogLines {
 public:
  LogLines() : m_previous(qInstallMessageHandler(&LogLines::handler)) { lines().clear(); }
  ~LogLines() { qInstallMessageHandler(m_previous); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Shared static storage, because Qt's message handler is a plain function without an object. The
  // constructor empties it, so a second instance made inside the life of a first would drop the
  // lines collected so far.
  static QStringList& lines() {
    static QStringList all;
    return all;
  }

 private:
  static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }

  QtMessageHandler m_previous;
};

QSharedPointer<UrlCommand> readLink(const QString& link) {
  return UrlCommand::fromUrlQuery(QUrlQuery(QUrl(link, QUrl::TolerantMode)));
}

QString canonical(const UrlCommand& command) { return command.toUrlQuery().toString(QUrl::FullyEncoded); }

QString checkPasswordsStayOutOfTheLog(const QUrlQuery& query) {
  const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
  for (const QString& key : {QStringLiteral("pw"), QStringLiteral("xpw")}) {
    for (const QString& password : query.allQueryItemValues(key, QUrl::FullyDecoded)) {
      // Short values turn up by chance in any line; an unknown action's name may be logged.
      if (password.size() < 6 || action.contains(password)) continue;
      for (const QString& line : LogLines::lines()) {
        FUZZ_CHECK(!line.contains(password), "a password of a link was logged");
      }
    }
  }
  return {};
}

}  // namespace

QString checkUrlCommandInput(const QByteArray& input) {
  const QString link = QString::fromUtf8(input);
  QSharedPointer<UrlCommand> command;
  {
    // The capture covers only this block: leaving it, also by an early return, puts the previous
    // handler back.
    LogLines log;
    command = readLink(link);
    FUZZ_CHECK_NESTED(checkPasswordsStayOutOfTheLog(QUrlQuery(QUrl(link, QUrl::TolerantMode))));
  }
  // Text that is no command is an ordinary outcome and passes.
  if (command.isNull()) return {};
  FUZZ_CHECK(!command->isNull(), "a null command came out");
  FUZZ_CHECK(command->type() != UrlCommandType::Undefined, "a command of no type came out");
  const QString original = canonical(*command);
  for (const bool webForm : {false, true}) {
    const QUrl written = command->toUrl(webForm);
    FUZZ_CHECK(written.isValid(), "a command writes an invalid link");
    const QSharedPointer<UrlCommand> again = readLink(written.toString(QUrl::FullyEncoded));
    FUZZ_CHECK(!again.isNull(), "a written link reads as no command");
    FUZZ_CHECK(again->type() == command->type(), "a written link reads as another command");
    // The type alone would miss a lost or altered value, so the whole encoded query is compared.
    if (canonical(*again) != original) {
      return QStringLiteral("a written link reads other values: %1 wrote %2, which reads as %3")
          .arg(original, written.toString(QUrl::FullyEncoded), canonical(*again));
    }
  }
  return {};
}

}  // namespace url_command_fuzz
