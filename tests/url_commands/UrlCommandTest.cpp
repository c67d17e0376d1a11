// Reading links into commands (a table of the format's cases), writing commands back, and what
// reading leaves in the log.
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "url_commands/UrlCommand.h"

namespace {

QSharedPointer<UrlCommand> read(const QString& query) { return UrlCommand::fromUrlQuery(QUrlQuery(query)); }

QSharedPointer<UrlCommand> readLink(const QString& link) { return UrlCommand::fromUrlQuery(QUrlQuery(QUrl(link))); }

// What a command read from a query holds, in one comparable text; "none" for no command.
QString summary(const QSharedPointer<UrlCommand>& command) {
  if (!command) return QStringLiteral("none");
  auto textOf = [](const QString& text) { return text.isNull() ? QStringLiteral("<null>") : "'" + text + "'"; };
  auto loginOf = [&](const UserLoginSettings& login) {
    return login.isNull() ? QStringLiteral("no login")
                          : QStringLiteral("login %1:%2 %3/%4")
                                .arg(textOf(login.queldaServerHost()))
                                .arg(login.queldaServerPort())
                                .arg(textOf(login.userName()), textOf(login.password()));
  };
  auto proxyOf = [&](const ProxySettings& proxy) {
    return proxy.isNull() ? QStringLiteral("no proxy")
                          : QStringLiteral("proxy %1:%2 %3/%4")
                                .arg(textOf(proxy.host()))
                                .arg(proxy.port())
                                .arg(textOf(proxy.userName()), textOf(proxy.password()));
  };
  switch (command->type().value()) {
    case UrlCommandType::Activate:
      return QStringLiteral("activate");
    case UrlCommandType::Login: {
      const auto* login = static_cast<const LoginUrlCommand*>(command.get());
      const IntercomSettings& icom = login->intercomSettings();
      return QStringLiteral("login; %1; %2; profile %3; room %4; icom %5%6%7%8")
          .arg(loginOf(login->userLoginSettings()), proxyOf(login->proxySettings()), textOf(login->profileName()))
          .arg(login->roomIdToOpen())
          .arg(icom.listen() ? "l" : "-", icom.talk() ? "t" : "-", icom.watchVideo() ? "w" : "-",
               icom.streamVideo() ? "s" : "-");
    }
    case UrlCommandType::SelfRegistration: {
      const auto* registration = static_cast<const SelfRegistrationUrlCommand*>(command.get());
      return QStringLiteral("self-registration; %1; %2; profile %3")
          .arg(loginOf(registration->userLoginSettings()), proxyOf(registration->proxySettings()),
               textOf(registration->profileName()));
    }
    case UrlCommandType::Undefined:
      break;
  }
  return QStringLiteral("undefined");
}

struct ReadCase {
  const char* query;
  const char* expected;
  // A critical line is logged (the unknown action's name) or nothing is.
  bool logsUnknownAction = false;
};

const QString kLogin = QStringLiteral("action=login&host=chat.example.com&port=4433&un=anna&pw=secret");

TEST(UrlCommandTest, QueriesReadIntoCommands) {
  const ReadCase cases[] = {
      {"action=activate", "activate"},
      {"action=activate&host=h&port=1&room=5", "activate"},
      {"action=Activate", "none", true},
      {"action=undefined", "none"},
      {"action=", "none", true},
      {"host=h&port=1&un=a&pw=b", "none"},
      {"", "none"},
      {"action=login&host=h&port=1&un=a&pw=b",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=65535&un=a&pw=b",
       "login; login 'h':65535 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=0&un=a&pw=b",
       "login; login 'h':0 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=65536&un=a&pw=b", "none"},
      // The value decides, not the number of digits.
      {"action=login&host=h&port=0065535&un=a&pw=b",
       "login; login 'h':65535 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=000000&un=a&pw=b",
       "login; login 'h':0 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=0065536&un=a&pw=b", "none"},
      {"action=login&host=h&port=18446744073709551617&un=a&pw=b", "none"},
      {"action=login&host=h&port=-1&un=a&pw=b", "none"},
      {"action=login&host=h&port=&un=a&pw=b", "none"},
      {"action=login&host=h&port=http&un=a&pw=b", "none"},
      {"action=login&host=h&port=+80&un=a&pw=b", "none"},
      // A number is read to the value's very end: a line feed after it is no number.
      {"action=login&host=h&port=80%0A&un=a&pw=b", "none"},
      {"action=login&host=h&port=80%0D%0A&un=a&pw=b", "none"},
      {"action=login&host=h&port=1&un=a&pw=b&xhost=x&xport=1080%0A",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=42%0A",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&port=1&un=a&pw=b", "none"},
      {"action=login&host=h&port=1&un=a&pw=",
       "login; login 'h':1 'a'/''; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a", "none"},
      {"action=login&host=h&port=1&un=a&pw", "none"},
      {"action=login&host=h&port=1&pw=b", "none"},
      {"action=login&host=h&port=1&un=a&pw=b&xhost=x&xport=1080&xun=xu&xpw=xp",
       "login; login 'h':1 'a'/'b'; proxy 'x':1080 'xu'/'xp'; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&xhost=x&xport=70000&xun=xu&xpw=xp",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&xhost=x&xport=1080",
       "login; login 'h':1 'a'/'b'; proxy 'x':1080 <null>/<null>; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&profile=Work&room=42&icom=ts",
       "login; login 'h':1 'a'/'b'; no proxy; profile 'Work'; room 42; icom -t-s"},
      {"action=login&host=h&port=1&un=a&pw=b&profile=&room=abc&icom=LTWS",
       "login; login 'h':1 'a'/'b'; no proxy; profile ''; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=-1&icom=",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=-7&icom=sltw",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -7; icom ltws"},
      {"action=login&host=h&port=1&un=a&pw=b&room=99999999999999999999",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=9223372036854775808",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -1; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=-9223372036854775808",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room -9223372036854775808; icom ----"},
      {"action=login&host=h&port=1&un=a&pw=b&room=00000000000000000000042",
       "login; login 'h':1 'a'/'b'; no proxy; profile <null>; room 42; icom ----"},
      {"action=self-registration&host=h&port=1",
       "self-registration; login 'h':1 <null>/<null>; no proxy; profile 'self-registration'"},
      {"action=self-registration&host=h&port=1&profile=&room=5&icom=l",
       "self-registration; login 'h':1 <null>/<null>; no proxy; profile 'self-registration'"},
      {"action=self-registration&host=h&port=1&un=u&pw=p&profile=Mine&xhost=x&xport=9",
       "self-registration; login 'h':1 'u'/'p'; proxy 'x':9 <null>/<null>; profile 'Mine'"},
      {"action=self-registration&port=1", "none"},
      {"action=self-registration&host=h&port=x", "none"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.query);
    LogCapture log;
    EXPECT_EQ(summary(read(QString::fromLatin1(c.query))), QString::fromLatin1(c.expected));
    EXPECT_EQ(log.count(), c.logsUnknownAction ? 1 : 0) << log.messages().join("\n").toStdString();
  }
}

TEST(UrlCommandTest, ReadingLogsNoValueButAnUnknownActionsNameAndActsOnNothing) {
  LogCapture log;
  const QString secrets = QStringLiteral(
      "host=secret-host&port=99999&un=secret-user&pw=secret-pass&xhost=secret-xhost&xport=-5&xun=secret-xun"
      "&xpw=secret-xpw&profile=secret-profile&room=secret-room&icom=secret");
  for (const char* action : {"login", "self-registration", "activate", "undefined", "no-such-action"}) {
    read("action=" + QString::fromLatin1(action) + "&" + secrets);
  }
  ASSERT_EQ(log.count(), 1);
  EXPECT_EQ(log.entries().at(0).type, QtCriticalMsg);
  EXPECT_TRUE(log.messages().at(0).contains("Unexpected name:"));
  EXPECT_TRUE(log.messages().at(0).contains("no-such-action"));
  EXPECT_FALSE(log.messages().at(0).contains("secret"));
}

TEST(UrlCommandTest, AnActionThatNamesNoCommandIsToldAsWrittenWithoutALogLine) {
  const struct {
    const char* query;
    QString unknown;
  } cases[] = {
      {"action=Login&host=h&port=1&un=a&pw=b", "Login"},
      {"action=no-such-action", "no-such-action"},
      {"action=undefined", "undefined"},
      {"action=", ""},
      {"action", ""},
      {"action=%E2%9D%A4%20x", QString::fromUtf8("❤ x")},
      {"action=login&host=h&port=1&un=a&pw=b", QString()},
      {"action=activate", QString()},
      {"action=self-registration", QString()},
      {"host=h&port=1", QString()},
      {"", QString()},
  };
  LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const QString unknown = UrlCommand::unknownActionOf(QUrlQuery(QString::fromLatin1(c.query)));
    EXPECT_EQ(unknown, c.unknown);
    EXPECT_EQ(unknown.isNull(), c.unknown.isNull());
  }
  EXPECT_EQ(log.count(), 0) << log.messages().join("\n").toStdString();
}

TEST(UrlCommandTest, TypeNamesAndUnknownValues) {
  const QStringList names = {"undefined", "activate", "login", "self-registration"};
  ASSERT_EQ(UrlCommandType::all().size(), 4);
  int i = 0;
  for (const UrlCommandType& type : UrlCommandType::all()) {
    EXPECT_EQ(type.name(), names.at(i));
    EXPECT_EQ(UrlCommandType::fromName(names.at(i)), type);
    ++i;
  }
  LogCapture log;
  EXPECT_EQ(UrlCommandType(UrlCommandType::Value(9)).name(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 9"));
}

TEST(UrlCommandTest, ActivateLinkInTheSchemeForm) {
  const ActivateUrlCommand activate;
  EXPECT_FALSE(activate.isNull());
  EXPECT_EQ(activate.toUrl(false).toString(), "quelda://command?action=activate");
  const QUrl web = activate.toUrl(true);
  EXPECT_EQ(web.scheme(), "https");
  EXPECT_EQ(web.path(), "/redirect-to-client");
  EXPECT_EQ(web.query(), "action=activate");
  EXPECT_EQ(summary(readLink(web.toString())), "activate");
}

TEST(UrlCommandTest, LoginCommandsSurviveWritingAndReadingInBothForms) {
  const QStringList passwords = {"p&ss",    "a=b", "x#y",     "1+1",   "with blank", "all &=#+ % of them", "",
                                 "ünï©ødé", "50%AB", "a%2Bb", "%2525", "%"};
  for (const QString& password : passwords) {
    SCOPED_TRACE(password.toStdString());
    const LoginUrlCommand command(UserLoginSettings("chat.example.com", 4433, "an na+", password),
                                  ProxySettings("proxy.example.com", 1080, "x&u", password + "#x"), "Work & Play",
                                  42, IntercomSettings(true, false, true, false));
    for (bool webForm : {false, true}) {
      // The readable text the user sees and copies parses back to the same values.
      const QString link = command.toUrl(webForm).toString();
      const QSharedPointer<UrlCommand> back = readLink(link);
      ASSERT_TRUE(back) << link.toStdString();
      EXPECT_EQ(summary(back), summary(QSharedPointer<UrlCommand>(new LoginUrlCommand(command))));
      const auto* login = static_cast<const LoginUrlCommand*>(back.get());
      EXPECT_EQ(login->userLoginSettings().password(), password);
      EXPECT_EQ(login->proxySettings().password(), password + "#x");
    }
  }
  // Without profile, room, intercom and proxy nothing but the login is written; an empty profile
  // name comes back null.
  const LoginUrlCommand plain(UserLoginSettings("h", 1, "u", "p"), ProxySettings(), "", -1, IntercomSettings());
  EXPECT_EQ(plain.toUrlQuery().toString(), "action=login&host=h&port=1&un=u&pw=p");
  const auto back = readLink(plain.toUrl(false).toString());
  ASSERT_TRUE(back);
  EXPECT_TRUE(static_cast<const LoginUrlCommand*>(back.get())->profileName().isNull());
  // The intercom letters are written in their fixed order.
  const LoginUrlCommand all(UserLoginSettings("h", 1, "u", "p"), ProxySettings(), "", -1,
                            IntercomSettings(true, true, true, true));
  EXPECT_TRUE(all.toUrlQuery().toString().endsWith("&icom=ltws"));
}

// Characters Qt's URL type does not read back as it writes them: noncharacters, in the basic
// plane and beyond it, and lone surrogates, which no UTF-8 holds and which are written as the
// replacement character. Every value of a command written with them reads back the same from the
// readable text and from the fully encoded one (the form a link arrives in), and the command read
// back writes the same link again.
TEST(UrlCommandTest, EveryValueReadsBackAsWrittenALoneSurrogateAsTheReplacementCharacter) {
  struct Case {
    const char* name;
    QString written;
    QString read;
  };
  const auto codePoint = [](char32_t c) { return QString::fromUcs4(&c, 1); };
  const QString replacement(QChar::ReplacementCharacter);
  const QList<Case> cases = {
      {"noncharacters of the basic plane", codePoint(0xFDD0) + codePoint(0xFDEF) + codePoint(0xFFFE) + codePoint(0xFFFF),
       codePoint(0xFDD0) + codePoint(0xFDEF) + codePoint(0xFFFE) + codePoint(0xFFFF)},
      {"noncharacters beyond it", codePoint(0x1FFFE) + codePoint(0xFFFFF) + codePoint(0x10FFFF),
       codePoint(0x1FFFE) + codePoint(0xFFFFF) + codePoint(0x10FFFF)},
      {"among other text", "a%41" + codePoint(0xFFFE) + "&=#+%" + codePoint(0x10FFFF) + QString::fromUtf8("é👍"),
       "a%41" + codePoint(0xFFFE) + "&=#+%" + codePoint(0x10FFFF) + QString::fromUtf8("é👍")},
      {"an encoded-looking noncharacter", "%EF%BF%BE", "%EF%BF%BE"},
      {"the replacement character", replacement, replacement},
      {"lone surrogates", QString("a") + QChar(0xD800) + "b" + QChar(0xDC00) + QChar(0xDBFF),
       "a" + replacement + "b" + replacement + replacement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoginUrlCommand command(UserLoginSettings(c.written, 4433, c.written, c.written),
                                  ProxySettings(c.written, 1080, c.written, c.written), c.written, 42,
                                  IntercomSettings());
    for (bool webForm : {false, true}) {
      const QUrl url = command.toUrl(webForm);
      for (const QString& link : {url.toString(), url.toString(QUrl::FullyEncoded)}) {
        SCOPED_TRACE(link.toStdString());
        const QSharedPointer<UrlCommand> back = readLink(link);
        ASSERT_TRUE(back);
        const auto* login = static_cast<const LoginUrlCommand*>(back.get());
        for (const QString& value : {login->userLoginSettings().queldaServerHost(), login->userLoginSettings().userName(),
                                     login->userLoginSettings().password(), login->proxySettings().host(),
                                     login->proxySettings().userName(), login->proxySettings().password(),
                                     login->profileName()}) {
          EXPECT_EQ(value, c.read);
        }
        EXPECT_EQ(back->toUrl(webForm).toString(QUrl::FullyEncoded), url.toString(QUrl::FullyEncoded));
      }
    }
  }
}

TEST(UrlCommandTest, SelfRegistrationWithoutCredentialsIsWrittenWithBareKeys) {
  const QSharedPointer<UrlCommand> first = read("action=self-registration&host=h&port=7");
  ASSERT_TRUE(first);
  const QString link = first->toUrl(false).toString();
  EXPECT_EQ(link, "quelda://command?action=self-registration&host=h&port=7&un&pw&profile=self-registration");
  EXPECT_EQ(summary(readLink(link)), summary(first));
  EXPECT_FALSE(SelfRegistrationUrlCommand(UserLoginSettings("h", 7, "", ""), ProxySettings(), "")
                   .toUrlQuery()
                   .toString()
                   .contains("room"));
}

TEST(UrlCommandTest, DefaultCommandsAreNullAndWriteTheirFieldsAllTheSame) {
  EXPECT_TRUE(LoginUrlCommand().isNull());
  EXPECT_TRUE(SelfRegistrationUrlCommand().isNull());
  EXPECT_TRUE(ActivateUrlCommand(true).isNull());
  EXPECT_EQ(LoginUrlCommand().roomIdToOpen(), -1);
  EXPECT_TRUE(LoginUrlCommand().profileName().isNull());
  EXPECT_EQ(LoginUrlCommand().toUrlQuery().toString(), "action=login");
  EXPECT_EQ(ActivateUrlCommand(true).toUrlQuery().toString(), "action=activate");
  EXPECT_TRUE(IntercomSettings().isNull());
  EXPECT_FALSE(IntercomSettings(false, false, false, true).isNull());
  EXPECT_TRUE(LoginUrlCommand::fromUrlQuery(QUrlQuery("action=activate")).isNull());
  EXPECT_FALSE(LoginUrlCommand::fromUrlQuery(QUrlQuery(kLogin)).isNull());
}

}  // namespace

TEST(UrlCommandTest, PasswordsAreMaskedForShowingInEveryFormAndTheRestStaysAsWritten) {
  struct Case {
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"quelda://command?action=login&host=h&port=1&un=a&pw=secret",
       "quelda://command?action=login&host=h&port=1&un=a&pw=********"},
      {"quelda:?pw=s%26x%3Dy&xpw=proxy+pass&un=a%20b", "quelda:?pw=********&xpw=********&un=a%20b"},
      {"https://www.quelda.example/redirect-to-client?action=login&pw=longer-than-the-mask-by-far&room=5",
       "https://www.quelda.example/redirect-to-client?action=login&pw=********&room=5"},
      // Keys as they read: an encoded letter is still the key.
      {"quelda://command?p%77=hidden&x%70w=hidden", "quelda://command?pw=********&xpw=********"},
      // A password twice: both masked.
      {"quelda://command?pw=one&pw=two", "quelda://command?pw=********&pw=********"},
      // No password to hide: an empty value, a bare key, similar keys, no query.
      {"quelda://command?pw=&xpw", "quelda://command?pw=&xpw"},
      {"quelda://command?pwd=x&upw=y&un=pw", "quelda://command?pwd=x&upw=y&un=pw"},
      {"quelda://command", "quelda://command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(UrlCommand::withPasswordsMasked(url).toString(QUrl::FullyEncoded), QString::fromLatin1(c.shown));
  }
}
