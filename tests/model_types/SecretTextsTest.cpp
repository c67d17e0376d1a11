// The debug text of a record that holds a secret (a password, a private key, a session id, a device
// token, a push key, a token's hash) tells nothing of it: records that differ only in that secret
// print the same text, whether the secrets are of the same length or not, and no text holds one;
// only the self-signed certificate's key shows its length.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "model_types/ClientType.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSessionSnapshot.h"
#include "model_types/UserSessionSnapshotProperties.h"
#include "model_types/WebApiAccessToken.h"
#include "support/SecretTexts.h"

namespace {

using test_support::secretBytes;

UserSessionSnapshotProperties properties(const QString& deviceToken, const QString& voIpToken, const QByteArray& key) {
  return UserSessionSnapshotProperties(ClientType::iOS, deviceToken, voIpToken, key, true);
}

const test_support::SecretTextCase kCases[] = {
    {"directory server password",
     [](const QString& secret) {
       return DirectoryServerOptions(true, HostPort(QStringLiteral("ldap"), 389), true, QStringLiteral("cn=svc"), secret,
                                     QStringLiteral("dc=x"), QStringLiteral("uid"), true, 60000,
                                     DirectoryFieldMapping::defaultValue())
           .toString();
     }},
    {"ssl private key",
     [](const QString& secret) {
       return ServerSslOptions(true, QStringLiteral("CERT"), secret, QStringLiteral("pw")).toString();
     }},
    {"ssl private key password",
     [](const QString& secret) {
       return ServerSslOptions(true, QStringLiteral("CERT"), QStringLiteral("KEY"), secret).toString();
     }},
    {"smtp password",
     [](const QString& secret) {
       return SmtpServerOptions(QStringLiteral("mx"), 465, QStringLiteral("u"), secret, QStringLiteral("a@b"),
                                QStringLiteral("Me"), true, false)
           .toString();
     }},
    {"session id",
     [](const QString& secret) {
       return UserSessionSnapshot(secretBytes(secret), 8, properties(QStringLiteral("d"), QStringLiteral("v"), "k"), 5)
           .toString();
     }},
    {"device token",
     [](const QString& secret) { return properties(secret, QStringLiteral("v"), "k").toString(); }},
    {"VoIP device token",
     [](const QString& secret) { return properties(QStringLiteral("d"), secret, "k").toString(); }},
    {"push encryption key",
     [](const QString& secret) {
       return properties(QStringLiteral("d"), QStringLiteral("v"), secretBytes(secret)).toString();
     }},
    {"device secrets inside a session",
     [](const QString& secret) {
       return UserSessionSnapshot("id", 8, properties(secret, secret, secretBytes(secret)), 5).toString();
     }},
    {"web API token hash",
     [](const QString& secret) { return WebApiAccessToken(7, 99, secretBytes(secret)).toString(); }},
};

TEST(SecretTextsTest, ARecordsTextIsTheSameWhateverItsSecret) {
  test_support::expectTheSameTextWhateverTheSecret(kCases);
}

// The self-signed certificate's key is the one secret of a record whose text tells its length.
const test_support::SecretLengthCase kLengthCases[] = {
    {"self-signed private key",
     [](const QString& secret) { return SelfSignedSslCertificateOptions("CERT", secretBytes(secret)).toString(); },
     [](qsizetype length) {
       return QStringLiteral("QString SelfSignedSslCertificateOptions[m_caCertificateInPem.size()=4, "
                             "m_privateKeyInPem.size()=%1]")
           .arg(length);
     }},
};

TEST(SecretTextsTest, TheSelfSignedKeyShowsOnlyItsLength) {
  test_support::expectOnlyTheLengthOfTheSecret(kLengthCases);
}

}  // namespace
