// The positional option records: TLS certificate, self-signed certificate, push notifications,
// SMTP server and self-registration.
#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace server_options_test {

const ServerSslOptions kSsl(true, "C", "K", "pw");
const SelfSignedSslCertificateOptions kSelfSigned("ab", "c");
const PushNotificationOptions kPush(true);
const SmtpServerOptions kSmtp("mx", 465, "u", "pw", "a@b", "Me", true, false);
const UserSelfRegistrationOptions kSelfRegistration(true, false);

SmtpServerOptions smtpWithPassword(const QString& password) {
  return SmtpServerOptions("mx", 465, "u", password, "a@b", "Me", true, false);
}

ArgList argsOf(const QByteArray& bytes) {
  ArgList args;
  EXPECT_TRUE(ArgList::fromByteArray(bytes, &args));
  return args;
}

// Reads back equal, ignores a value more than expected, and turns one value fewer into the null
// record with the reader's message.
template <typename Record>
void expectPositionalForm(const Record& record, const char* messageForOneValueFewer) {
  const std::string what = record.toString().toStdString();
  {
    LogCapture log;
    EXPECT_EQ(Record::fromByteArray(record.toByteArray()), record) << what;
    ArgList longer = argsOf(record.toByteArray());
    longer.appendInt64(42);
    EXPECT_EQ(Record::fromByteArray(longer.data()), record) << what;
    EXPECT_EQ(log.count(), 0) << what;
  }
  LogCapture log;
  ArgList shorter = argsOf(record.toByteArray());
  shorter.removeLast();
  EXPECT_TRUE(Record::fromByteArray(shorter.data()).isNull()) << what;
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{messageForOneValueFewer}) << what;
}

TEST(ServerOptionsTest, ByteFormsByteForByte) {
  const std::pair<QByteArray, QByteArray> cases[] = {
      {kSsl.toByteArray(), "0101" "1a01000000" "43" "1a01000000" "4b" "1a02000000" "7077"},
      {ServerSslOptions().toByteArray(), "0100" "1a00000000" "1a00000000" "1a00000000"},
      {kSelfSigned.toByteArray(), "1802000000" "6162" "1801000000" "63"},
      {SelfSignedSslCertificateOptions().toByteArray(), ""},
      {SelfSignedSslCertificateOptions({}, {}).toByteArray(), "1800000000" "1800000000"},
      {kPush.toByteArray(), "0101"},
      {PushNotificationOptions().toByteArray(), "0100"},
      {kSmtp.toByteArray(),
       "1a02000000" "6d78"     // host "mx"
       "05d101"                // port 465
       "1a01000000" "75"       // user "u"
       "1a02000000" "7077"     // password "pw"
       "1a03000000" "614062"   // "a@b"
       "1a02000000" "4d65"     // "Me"
       "0101" "0100"},
      {SmtpServerOptions().toByteArray(), "1a00000000" "050000" "1a00000000" "1a00000000" "1a00000000" "1a00000000" "0100" "0100"},
      {kSelfRegistration.toByteArray(), "0101" "0100"},
      {UserSelfRegistrationOptions().toByteArray(), "0100" "0100"},
  };
  for (const auto& [bytes, hex] : cases)
    EXPECT_EQ(bytes.toHex(), hex);
}

TEST(ServerOptionsTest, RoundTripsAndShortOrLongBytes) {
  expectPositionalForm(kSsl, "Cannot read QString by index 3");
  expectPositionalForm(ServerSslOptions(false, "-----BEGIN CERTIFICATE-----\nΩ\n", "", ""), "Cannot read QString by index 3");
  expectPositionalForm(kSelfSigned, "Cannot read QByteArray by index 1");
  expectPositionalForm(kPush, "Cannot read bool by index 0");
  expectPositionalForm(PushNotificationOptions(false), "Cannot read bool by index 0");
  expectPositionalForm(kSmtp, "Cannot read bool by index 7");
  expectPositionalForm(SmtpServerOptions::defaultValue(), "Cannot read bool by index 7");
  expectPositionalForm(kSelfRegistration, "Cannot read bool by index 1");
  expectPositionalForm(UserSelfRegistrationOptions(false, true), "Cannot read bool by index 1");
}

TEST(ServerOptionsTest, NullRecordsWrittenWithTheirFieldsReadBackNotNull) {
  LogCapture log;
  const SmtpServerOptions smtp = SmtpServerOptions::fromByteArray(SmtpServerOptions().toByteArray());
  EXPECT_FALSE(smtp.isNull());
  EXPECT_EQ(smtp.smtpServerPort(), 0);
  EXPECT_EQ(smtp, SmtpServerOptions("", 0, "", "", "", "", false, false));
  EXPECT_EQ(ServerSslOptions::fromByteArray(ServerSslOptions().toByteArray()), ServerSslOptions(false, "", "", ""));
  EXPECT_EQ(PushNotificationOptions::fromByteArray(PushNotificationOptions().toByteArray()), PushNotificationOptions(false));
  EXPECT_EQ(UserSelfRegistrationOptions::fromByteArray(UserSelfRegistrationOptions().toByteArray()),
            UserSelfRegistrationOptions(false, false));
  // The self-signed certificate writes nothing for its null record and reads nothing back as it.
  EXPECT_TRUE(SelfSignedSslCertificateOptions::fromByteArray(QByteArray()).isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(ServerOptionsTest, EmptyOrMistypedBytesGiveTheNullRecordWithTheReaderError) {
  struct Case {
    const char* what;
    bool (*readsNull)(const QByteArray&);
    QByteArray bytes;
    const char* message;
  };
  const auto ssl = [](const QByteArray& b) { return ServerSslOptions::fromByteArray(b).isNull(); };
  const auto selfSigned = [](const QByteArray& b) { return SelfSignedSslCertificateOptions::fromByteArray(b).isNull(); };
  const auto push = [](const QByteArray& b) { return PushNotificationOptions::fromByteArray(b).isNull(); };
  const auto smtp = [](const QByteArray& b) { return SmtpServerOptions::fromByteArray(b).isNull(); };
  const auto selfRegistration = [](const QByteArray& b) { return UserSelfRegistrationOptions::fromByteArray(b).isNull(); };
  QByteArray smtpPortAsInt32 = QByteArray::fromHex("1a02000000" "6d78" "06d1010000");
  const Case cases[] = {
      {"ssl empty", ssl, {}, "Cannot read bool by index 0"},
      {"ssl no list", ssl, QByteArray::fromHex("ff"), "Cannot create ArgList from QByteArray"},
      {"self-signed string", selfSigned, QByteArray::fromHex("1a00000000" "1800000000"), "Cannot read QByteArray by index 0"},
      {"self-signed no list", selfSigned, QByteArray::fromHex("1805000000"), "Cannot create ArgList from QByteArray"},
      {"push empty", push, {}, "Cannot read bool by index 0"},
      {"push int8", push, QByteArray::fromHex("0201"), "Cannot read bool by index 0"},
      {"smtp empty", smtp, {}, "Cannot read QString by index 0"},
      {"smtp port as Int32", smtp, smtpPortAsInt32, "Cannot read quint16 by index 1"},
      {"self-registration empty", selfRegistration, {}, "Cannot read bool by index 0"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_TRUE(c.readsNull(c.bytes)) << c.what;
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{c.message}) << c.what;
  }
}

TEST(ServerOptionsTest, DefaultValues) {
  EXPECT_EQ(&ServerSslOptions::defaultValue(), &ServerSslOptions::defaultValue());
  EXPECT_EQ(ServerSslOptions::defaultValue(), ServerSslOptions(false, "", "", ""));
  EXPECT_EQ(PushNotificationOptions::defaultValue(), PushNotificationOptions(true));
  EXPECT_EQ(SmtpServerOptions::defaultValue(), SmtpServerOptions("", 587, "", "", "", "", false, false));
  EXPECT_EQ(UserSelfRegistrationOptions::defaultValue(), UserSelfRegistrationOptions(false, false));
  EXPECT_FALSE(UserSelfRegistrationOptions::defaultValue().isNull());
}

TEST(ServerOptionsTest, TextsLeaveTheSecretsOut) {
  const std::pair<QString, QString> cases[] = {
      {ServerSslOptions(true, "C", "PRIVATEKEY", "pw").toString(),
       "QString ServerSslOptions[m_isUseCaCertificateForSsl=true, m_caCertificateInPem=C]"},
      {SelfSignedSslCertificateOptions("ab", "PRIVATEKEY").toString(),
       "QString SelfSignedSslCertificateOptions[m_caCertificateInPem.size()=2, m_privateKeyInPem.size()=10]"},
      {kPush.toString(), "QString PushNotificationOptions[m_isPushNotificationsEnabled=true]"},
      {smtpWithPassword("PASSWORD").toString(),
       "QString SmtpServerOptions[m_smtpServerHost=mx, m_smtpServerPort=465, m_userName=u, "
       "m_senderEmail=a@b, m_senderDisplayName=Me, m_useSmtpsProtocol=true, "
       "m_isUnencryptedSmtpConnectionAllowed=false]"},
      {kSelfRegistration.toString(),
       "QString UserSelfRegistrationOptions[m_isUserSelfRegistrationEnabled=true, m_isEmailVerificationRequired=false]"},
      {ServerSslOptions().toString(), "QString ServerSslOptions[Null]"},
      {SelfSignedSslCertificateOptions().toString(), "QString SelfSignedSslCertificateOptions[Null]"},
      {PushNotificationOptions().toString(), "QString PushNotificationOptions[Null]"},
      {SmtpServerOptions().toString(), "QString SmtpServerOptions[Null]"},
      {UserSelfRegistrationOptions().toString(), "QString UserSelfRegistrationOptions[Null]"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(text.contains("PRIVATEKEY"));
    EXPECT_FALSE(text.contains("PASSWORD"));
  }
}

TEST(ServerOptionsTest, EqualityComparesEveryField) {
  const std::pair<const char*, bool> cases[] = {
      {"ssl copy", kSsl == ServerSslOptions(true, "C", "K", "pw")},
      {"ssl switch", kSsl == ServerSslOptions(false, "C", "K", "pw")},
      {"ssl certificate", kSsl == ServerSslOptions(true, "D", "K", "pw")},
      {"ssl key", kSsl == ServerSslOptions(true, "C", "L", "pw")},
      {"ssl key password", kSsl == ServerSslOptions(true, "C", "K", "pW")},
      {"ssl null", ServerSslOptions() == ServerSslOptions(false, "", "", "")},
      {"self-signed copy", kSelfSigned == SelfSignedSslCertificateOptions("ab", "c")},
      {"self-signed certificate", kSelfSigned == SelfSignedSslCertificateOptions("aa", "c")},
      {"self-signed key", kSelfSigned == SelfSignedSslCertificateOptions("ab", "d")},
      {"self-signed null", SelfSignedSslCertificateOptions() == SelfSignedSslCertificateOptions({}, {})},
      {"push copy", kPush == PushNotificationOptions(true)},
      {"push switch", kPush == PushNotificationOptions(false)},
      {"push null", PushNotificationOptions() == PushNotificationOptions(false)},
      {"smtp copy", kSmtp == SmtpServerOptions("mx", 465, "u", "pw", "a@b", "Me", true, false)},
      {"smtp host", kSmtp == SmtpServerOptions("my", 465, "u", "pw", "a@b", "Me", true, false)},
      {"smtp port", kSmtp == SmtpServerOptions("mx", 587, "u", "pw", "a@b", "Me", true, false)},
      {"smtp user", kSmtp == SmtpServerOptions("mx", 465, "v", "pw", "a@b", "Me", true, false)},
      {"smtp password", kSmtp == smtpWithPassword("pW")},
      {"smtp sender", kSmtp == SmtpServerOptions("mx", 465, "u", "pw", "a@c", "Me", true, false)},
      {"smtp sender name", kSmtp == SmtpServerOptions("mx", 465, "u", "pw", "a@b", "Me2", true, false)},
      {"smtps", kSmtp == SmtpServerOptions("mx", 465, "u", "pw", "a@b", "Me", false, false)},
      {"smtp unencrypted", kSmtp == SmtpServerOptions("mx", 465, "u", "pw", "a@b", "Me", true, true)},
      {"smtp null", SmtpServerOptions() == SmtpServerOptions("", 0, "", "", "", "", false, false)},
      {"self-registration copy", kSelfRegistration == UserSelfRegistrationOptions(true, false)},
      {"self-registration switch", kSelfRegistration == UserSelfRegistrationOptions(false, false)},
      {"e-mail verification", kSelfRegistration == UserSelfRegistrationOptions(true, true)},
      {"self-registration null", UserSelfRegistrationOptions() == UserSelfRegistrationOptions(false, false)},
  };
  for (const auto& [what, isEqual] : cases)
    EXPECT_EQ(isEqual, QByteArray(what).endsWith("copy")) << what;
  EXPECT_TRUE(kSmtp != smtpWithPassword("pW"));
  // Passwords of the same length print alike.
  EXPECT_EQ(kSmtp.toString(), smtpWithPassword("pW").toString());
}

}  // namespace server_options_test
