// The debug text of a message that carries a secret (a password, a session id, a device token, a
// key, a verification code, a web API token, or a record holding one) tells nothing of it: messages
// that differ only in that secret print the same text, whether the secrets are of the same length
// or not, and no text holds one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>

#include "model_types/ClientType.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"
#include "protocol/CheckEmailAddressVerificationCodeRequest.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "protocol/ServerSslOptionsResponse.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetPushNotificationEncryptionKeyRequest.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SetUserPasswordRequest.h"
#include "protocol/SetVoIPDeviceTokenRequest.h"
#include "protocol/UdpCryptKeyChangedEvent.h"
#include "protocol/UserSelfRegistrationRequest.h"
#include "protocol/UserToImport.h"

namespace {

// Two of equal length, a shorter and a longer one, and none.
const QString kSecrets[] = {QStringLiteral("Secret-Alpha-1"), QStringLiteral("Secret-Omega-2"), QStringLiteral("S3"),
                            QStringLiteral("A-much-longer-secret-of-forty-characters"), QString()};

struct Case {
  const char* message;
  std::function<QString(const QString& secret)> textWith;
};

QByteArray bytes(const QString& secret) { return secret.toUtf8(); }

DirectoryServerOptions directoryOptions(const QString& password) {
  return DirectoryServerOptions(true, HostPort(QStringLiteral("ldap"), 389), true, QStringLiteral("cn=svc"), password,
                                QStringLiteral("dc=x"), QStringLiteral("uid"), true, 60000,
                                DirectoryFieldMapping::defaultValue());
}

const QString kName = QStringLiteral("carol");
const QString kMail = QStringLiteral("c@x.org");

const Case kCases[] = {
    {"current password",
     [](const QString& secret) { return SetUserPasswordRequest(3, 7, secret, QStringLiteral("new")).toString(); }},
    {"new password",
     [](const QString& secret) { return SetUserPasswordRequest(3, 7, QStringLiteral("old"), secret).toString(); }},
    {"temporary password",
     [](const QString& secret) { return ForceUserToChangeItsPasswordResponse(4, ResponseError(), 7, secret).toString(); }},
    {"new user's password",
     [](const QString& secret) { return CreateUserRequest(5, kName, secret, UserProperties()).toString(); }},
    {"imported user's password",
     [](const QString& secret) {
       return UserToImport(kName, secret, UserStatus::Active, false, UserProperties(), {}, {}).toString();
     }},
    {"self-registration password",
     [](const QString& secret) {
       return UserSelfRegistrationRequest(2, kName, secret, kMail, QStringLiteral("123456")).toString();
     }},
    {"self-registration code",
     [](const QString& secret) {
       return UserSelfRegistrationRequest(2, kName, QStringLiteral("pw"), kMail, secret).toString();
     }},
    {"verification code",
     [](const QString& secret) { return CheckEmailAddressVerificationCodeRequest(1, kName, kMail, secret).toString(); }},
    {"login password",
     [](const QString& secret) {
       return LoginRequest(9, kName, secret, ClientType::LinuxDesktop, QStringLiteral("token"), true).toString();
     }},
    {"login device token",
     [](const QString& secret) {
       return LoginRequest(9, kName, QStringLiteral("pw"), ClientType::LinuxDesktop, secret, true).toString();
     }},
    {"new session id",
     [](const QString& secret) {
       return LoginResponse(4, LoginResponseStatus::Success, bytes(secret), 77, false).toString();
     }},
    {"resumed session id", [](const QString& secret) { return InitConnectionRequest(3, bytes(secret)).toString(); }},
    {"VoIP device token", [](const QString& secret) { return SetVoIPDeviceTokenRequest(13, secret).toString(); }},
    {"push encryption key",
     [](const QString& secret) { return SetPushNotificationEncryptionKeyRequest(5, bytes(secret)).toString(); }},
    {"voice key", [](const QString& secret) { return UdpCryptKeyChangedEvent(bytes(secret)).toString(); }},
    {"web API token",
     [](const QString& secret) { return RenewWebApiAccessTokenResponse(6, bytes(secret)).toString(); }},
    {"directory service account password",
     [](const QString& secret) { return SetDirectoryServerOptionsRequest(8, directoryOptions(secret), true).toString(); }},
    {"ssl private key",
     [](const QString& secret) {
       return SetServerSslOptionsRequest(8, ServerSslOptions(true, QStringLiteral("CERT"), secret, QStringLiteral("pw")),
                                         true)
           .toString();
     }},
    {"ssl private key password in an answer",
     [](const QString& secret) {
       return ServerSslOptionsResponse(8, ResponseError(),
                                       ServerSslOptions(true, QStringLiteral("CERT"), QStringLiteral("KEY"), secret))
           .toString();
     }},
    {"smtp password",
     [](const QString& secret) {
       return SetSmtpServerOptionsRequest(8, SmtpServerOptions(QStringLiteral("mx"), 465, QStringLiteral("u"), secret,
                                                               kMail, QStringLiteral("Me"), true, false))
           .toString();
     }},
};

TEST(SecretTextsTest, AMessagesTextIsTheSameWhateverItsSecret) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    const QString first = c.textWith(kSecrets[0]);
    for (const QString& secret : kSecrets) {
      const QString text = c.textWith(secret);
      EXPECT_EQ(text, first) << "secret of length " << secret.length();
      if (!secret.isEmpty()) {
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(bytes(secret).toHex()))) << text.toStdString();
      }
    }
  }
}

}  // namespace
