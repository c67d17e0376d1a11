// The debug text of a message that carries a secret (a password, a session id, a device token, a
// key, a verification code, a web API token, or a record holding one) tells nothing of it: messages
// that differ only in that secret print the same text, whether the secrets are of the same length
// or not, and no text holds one; the messages whose texts name a secret by its length show that
// length and nothing more. So do the log lines of such a message that its reader rejects.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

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
#include "support/LogCapture.h"
#include "support/SecretTexts.h"
#include "tests/protocol/ArgListBuilder.h"

namespace {

using test_support::kSecrets;
using test_support::secretBytes;

// Everything but the password is fixed, so a difference in a text or a log line can come from
// nothing else. Both the text table and the rejected-message table use it.
DirectoryServerOptions directoryOptions(const QString& password) {
  return DirectoryServerOptions(true, HostPort(QStringLiteral("ldap"), 389), true, QStringLiteral("cn=svc"), password,
                                QStringLiteral("dc=x"), QStringLiteral("uid"), true, 60000,
                                DirectoryFieldMapping::defaultValue());
}

const QString kName = QStringLiteral("carol");
const QString kMail = QStringLiteral("c@x.org");

// Each case puts the varying secret into one field and keeps the others fixed, including other
// secret fields, so a failure points at a single field. A field whose length is printed belongs in
// kLengthCases instead, since secrets of different lengths would give different texts here.
const test_support::SecretTextCase kCases[] = {
    {"self-registration code",
     [](const QString& secret) {
       // The code varies while the password stays "pw": the same text prints the password's size,
       // which would differ from secret to secret.
       return UserSelfRegistrationRequest(2, kName, QStringLiteral("pw"), kMail, secret).toString();
     }},
    {"verification code",
     [](const QString& secret) { return CheckEmailAddressVerificationCodeRequest(1, kName, kMail, secret).toString(); }},
    {"login password",
     [](const QString& secret) {
       // The password leaves no trace in this text, but the device token's length is printed, so
       // the token is fixed here and varied in the other table.
       return LoginRequest(9, kName, secret, ClientType::LinuxDesktop, QStringLiteral("token"), true).toString();
     }},
    {"web API token",
     [](const QString& secret) { return RenewWebApiAccessTokenResponse(6, secretBytes(secret)).toString(); }},
    {"directory service account password",
     [](const QString& secret) { return SetDirectoryServerOptionsRequest(8, directoryOptions(secret), true).toString(); }},
    {"ssl private key",
     [](const QString& secret) {
       // Here the private key varies and its password is fixed; the next case swaps the two and
       // goes through the response class.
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
  test_support::expectTheSameTextWhateverTheSecret(kCases);
}

// The multi-argument form of QString::arg takes strings only, so lengths are converted before they
// are passed along with other texts.
QString number(qsizetype length) { return QString::number(length); }

// The messages whose debug texts show how long their secret is, and where in the text.
const test_support::SecretLengthCase kLengthCases[] = {
    {"current password",
     [](const QString& secret) { return SetUserPasswordRequest(3, 7, secret, QStringLiteral("new")).toString(); },
     [](qsizetype length) {
       // The fixed new password "new" has three characters, hence the 3. A current password of 8
       // characters would print m_currentPassword.length()=8. The expected text is complete, so an
       // added field that shows the secret would fail the comparison.
       return QStringLiteral("SetUserPasswordRequest[m_userId=7, m_currentPassword.length()=%1, "
                             "m_newPassword.length()=3]")
           .arg(number(length));
     }},
    {"new password",
     [](const QString& secret) { return SetUserPasswordRequest(3, 7, QStringLiteral("old"), secret).toString(); },
     [](qsizetype length) {
       // Mirrors the case above: "old" also has three characters, and the varying length moves to
       // the second field.
       return QStringLiteral("SetUserPasswordRequest[m_userId=7, m_currentPassword.length()=3, "
                             "m_newPassword.length()=%1]")
           .arg(number(length));
     }},
    {"temporary password",
     [](const QString& secret) { return ForceUserToChangeItsPasswordResponse(4, ResponseError(), 7, secret).toString(); },
     [](qsizetype length) {
       // The error part is taken from ResponseError itself, so this case does not depend on how an
       // empty error prints. Passing both values in one arg call also keeps a percent sign in the
       // first from being taken for a placeholder.
       return QStringLiteral("ForceUserToChangeItsPasswordResponse[m_requestId=4, m_error=%1, m_userId=7, "
                             "m_newTemporaryPassword.length()=%2]")
           .arg(ResponseError().toString(), number(length));
     }},
    {"new user's password",
     [](const QString& secret) { return CreateUserRequest(5, kName, secret, UserProperties()).toString(); },
     [](qsizetype length) {
       return QStringLiteral("CreateUserRequest[m_userName=carol, m_password.length()=%1, m_userProperties=%2]")
           .arg(number(length), UserProperties().toString());
     }},
    {"imported user's password",
     [](const QString& secret) {
       return UserToImport(kName, secret, UserStatus::Active, true, UserProperties(), FlatSet<long long>{4},
                           FlatSet<long long>{6, 9}).toString();
     },
     [](qsizetype length) {
       // Active is printed as the number 0, and the two room sets in id order. Both are fixed
       // parts of the expected text, so a change to either format fails here although the password
       // is still hidden.
       return QStringLiteral("QString UserToImport[m_userName=carol, m_password.length()=%1, m_userStatus=0, "
                             "m_isAdmin=true, m_properties=%2, m_regularInRooms={4}, m_moderatorInRooms={6,9}]")
           .arg(number(length), UserProperties().toString());
     }},
    {"self-registration password",
     [](const QString& secret) {
       return UserSelfRegistrationRequest(2, kName, secret, kMail, QStringLiteral("123456")).toString();
     },
     [](qsizetype length) {
       // The code "123456" is passed in but has no field in this text, so the exact comparison
       // also shows that it is left out.
       return QStringLiteral("UserSelfRegistrationRequest[requestId()=2, m_userName=carol, m_password.size()=%1, "
                             "m_emailAddress=c@x.org]")
           .arg(number(length));
     }},
    {"login device token",
     [](const QString& secret) {
       return LoginRequest(9, kName, QStringLiteral("pw"), ClientType::LinuxDesktop, secret, true).toString();
     },
     [](qsizetype length) {
       // The token is replaced by a mask that gives its length: 12 characters print as <masked, 12
       // characters>. The password "pw" is not mentioned, not even by length.
       return QStringLiteral("LoginRequest[requestId()=9, m_userName=carol, m_clientType.name()=LinuxDesktop, "
                             "m_clientDeviceToken=<masked, %1 characters>, "
                             "m_isClientSignedByProductionCertificate=true]")
           .arg(number(length));
     }},
    {"new session id",
     [](const QString& secret) {
       return LoginResponse(4, LoginResponseStatus::Success, secretBytes(secret), 77, false).toString();
     },
     [](qsizetype length) {
       // The mask counts bytes, not characters, so the length given has to match the size of what
       // secretBytes makes of the secret.
       return QStringLiteral("LoginResponse[m_requestId=4, m_error=%1, m_status.name()=Success, "
                             "m_userSessionId=<masked, %2 bytes>, m_userId=77, m_isCloudModeEnabled=false]")
           .arg(ResponseError().toString(), number(length));
     }},
    {"resumed session id",
     [](const QString& secret) { return InitConnectionRequest(3, secretBytes(secret)).toString(); },
     [](qsizetype length) {
       return QStringLiteral("InitConnectionRequest[requestId()=3, m_userSessionId=<masked, %1 bytes>]")
           .arg(number(length));
     }},
    {"VoIP device token", [](const QString& secret) { return SetVoIPDeviceTokenRequest(13, secret).toString(); },
     [](qsizetype length) {
       return QStringLiteral("SetVoIPDeviceTokenRequest[requestId()=13, m_voIPDeviceToken.length()=%1]")
           .arg(number(length));
     }},
    {"push encryption key",
     [](const QString& secret) { return SetPushNotificationEncryptionKeyRequest(5, secretBytes(secret)).toString(); },
     [](qsizetype length) {
       return QStringLiteral("SetPushNotificationEncryptionKeyRequest[requestId()=5, m_encryptionKey.size()=%1]")
           .arg(number(length));
     }},
    {"voice key", [](const QString& secret) { return UdpCryptKeyChangedEvent(secretBytes(secret)).toString(); },
     [](qsizetype length) {
       // The event has no request id, so the key's size is its whole text.
       return QStringLiteral("UdpCryptKeyChangedEvent[m_udpCryptKey.size()=%1]").arg(number(length));
     }},
};

TEST(SecretTextsTest, AMessagesTextShowsOnlyTheLengthOfItsSecretWhereItNamesOne) {
  test_support::expectOnlyTheLengthOfTheSecret(kLengthCases);
}

// Messages whose arguments carry the secret as a text, as a byte array, or inside a record.
struct SentCase {
  const char* message;
  // Returns the base class so that messages of different types fit in one table. A new message is
  // built for each secret.
  std::function<std::unique_ptr<NetworkMessage>(const QString& secret)> messageWith;
};

// Message is named by the caller and the field types are deduced. Returning the base pointer gives
// each lambda in the table the same return type, which std::function needs.
template <typename Message, typename... Fields>
std::unique_ptr<NetworkMessage> made(Fields&&... fields) {
  return std::make_unique<Message>(std::forward<Fields>(fields)...);
}

// What counts here is the logged argument list, not toString(). A message that hides its secret in
// its own text could still reveal it through the raw elements, so the list printer has to hide
// texts, byte arrays and nested records itself.
const SentCase kSentCases[] = {
    {"login password",
     [](const QString& secret) {
       return made<LoginRequest>(9, kName, secret, ClientType(ClientType::LinuxDesktop), QStringLiteral("t"), true);
     }},
    {"new user's password",
     [](const QString& secret) { return made<CreateUserRequest>(5, kName, secret, UserProperties()); }},
    {"new password",
     [](const QString& secret) { return made<SetUserPasswordRequest>(3, 7, QStringLiteral("old"), secret); }},
    {"self-registration password",
     [](const QString& secret) {
       return made<UserSelfRegistrationRequest>(2, kName, secret, kMail, QStringLiteral("123456"));
     }},
    {"resumed session id", [](const QString& secret) { return made<InitConnectionRequest>(3, secretBytes(secret)); }},
    {"voice key", [](const QString& secret) { return made<UdpCryptKeyChangedEvent>(secretBytes(secret)); }},
    {"directory service account password in its record",
     [](const QString& secret) { return made<SetDirectoryServerOptionsRequest>(8, directoryOptions(secret), true); }},
    {"smtp password in its record",
     [](const QString& secret) {
       // The password is one field inside the nested options record, so hiding top-level text
       // elements would not be enough to keep it out of the log.
       return made<SetSmtpServerOptionsRequest>(
           8, SmtpServerOptions(QStringLiteral("mx"), 465, QStringLiteral("u"), secret, kMail, QStringLiteral("Me"),
                                true, false));
     }},
};

// What the client logs when the message arrives with its first element of a type that its reader
// does not take: the readers log the whole list after "Wrong args:".
QStringList logOfRejected(const NetworkMessage& message) {
  const ArgList sent = message.toArgs();
  // Requests and responses start with a request id, so replacing element 0 leaves the secret in
  // the list: 9, carol, secret becomes "not an id", carol, secret. An event's first element may be
  // the secret itself, as with the voice key, and replacing it would remove what the test looks
  // for. There an Int32 is put in front instead: key becomes 1, key.
  const ArgList damaged = message.isRequest() || message.isResponse()
                              ? withElementReplaced(sent, 0, Args().text(QStringLiteral("not an id")))
                              : Args().i32(1).all(sent).list();
  // Created after the message has been built and damaged, so what it holds comes from the read
  // alone.
  LogCapture log;
  // If the damaged list were accepted, the log would say nothing about rejection. This is EXPECT
  // because a gtest ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(readThroughFactory(message.type(), damaged), nullptr);
  return log.messages();
}

TEST(SecretTextsTest, ARejectedMessageIsLoggedTheSameWhateverItsSecret) {
  for (const SentCase& c : kSentCases) {
    SCOPED_TRACE(c.message);
    // The first secret gives the reference log. The loop below covers it again, which also shows
    // that the same message logs the same lines twice.
    const QStringList first = logOfRejected(*c.messageWith(kSecrets[0]));
    // Without this, a reader that logged nothing would pass, since two empty logs are equal.
    ASSERT_FALSE(first.isEmpty());
    for (const QString& secret : kSecrets) {
      const QStringList log = logOfRejected(*c.messageWith(secret));
      // Whole logs are compared, so a length, a prefix or a differing number of lines fails as
      // surely as the secret itself.
      EXPECT_EQ(log, first) << "secret of length " << secret.length() << ": " << log.join('\n').toStdString();
      // A QString contains the empty string whatever its text, so the search would fail for an
      // empty secret; the comparison above still covers that case.
      if (!secret.isEmpty()) {
        EXPECT_FALSE(log.join('\n').contains(secret));
      }
    }
  }
}

}  // namespace
