/*
 * Checks how server properties pass through their DAO, which keeps one row per property type.
 * Properties without secrets must come back equal after a reopen, and a second one of the same
 * type must take the first one's place. Properties with secrets must come back with those fields
 * blank and the others intact. For these, the test searches the serialized value before storing,
 * the value read back, and finally the closed database's bytes for one marker string.
 */
#include <gtest/gtest.h>


#include <functional>

#include "DatabaseStorageFixture.h"
#include "core/misc/HostPort.h"
#include "core/prime/DataLayerException.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerProperty.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "model_types/WebApiAccessTokens.h"
#include "storage/ServerPropertyDao.h"

namespace {

using ServerPropertyDaoImplTest = SecretsOnDiskFixture;

TEST_F(ServerPropertyDaoImplTest, PropertiesWithoutSecretsRoundTripAndReplaceTheirType) {
  ServerPropertyDao* properties = storage()->serverPropertyDao();
  // The server id begins with two bytes that are not printable, so it has to be stored as bytes,
  // not as text. The length 11 is those two plus the nine characters after them.
  const ServerProperty stored[] = {
      ServerProperty::fromQueldaServerId(QByteArray("\x01\x02server-id", 11)),
      ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)),
      ServerProperty::fromUserSelfRegistrationOptions(UserSelfRegistrationOptions(true, false)),
      ServerProperty::fromBasicGlobalPermissions(GlobalPermissions::allDenied()),
  };
  for (const ServerProperty& property : stored)
    properties->insertOrReplaceServerProperty(property);
  commit();
  reopen();
  // The DAO belongs to the storage that reopen() replaced, so the pointer has to be fetched again
  // before it is used.
  properties = storage()->serverPropertyDao();
  for (const ServerProperty& property : stored)
    EXPECT_EQ(properties->findServerPropertyByServerPropertyType(property.type()), property)
        << property.toString().toStdString();
  // A type that was not stored gives a null property, not an exception.
  EXPECT_TRUE(properties->findServerPropertyByServerPropertyType(ServerPropertyType::SmtpServerOptions).isNull());

  const ServerProperty replacement = ServerProperty::fromPushNotificationOptions(PushNotificationOptions(false));
  properties->insertOrReplaceServerProperty(replacement);
  // Read back without a commit in between: the connection sees its own pending write.
  EXPECT_EQ(properties->findServerPropertyByServerPropertyType(ServerPropertyType::PushNotificationOptions),
            replacement);
  // Four types were stored, and the replacement reused the row of its type.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM SERVER_PROPERTY"), 4);
}

TEST_F(ServerPropertyDaoImplTest, SecretFieldsAreStoredBlankAndNeverReachTheFile) {
  // One marker is part of every secret below, sometimes with a suffix such as "-key", so a single
  // search finds whichever of them leaks.
  const QByteArray kSecret = "S3cr3t-Value-0xCAFE";
  DirectoryFieldMapping mapping;
  const DirectoryServerOptions directory(true, HostPort("ldap.example.com", 636), true, "cn=admin",
                                         QString::fromUtf8(kSecret), "ou=people", "uid", true, 60000, mapping);
  const SmtpServerOptions smtp("smtp.example.com", 465, "mailer", QString::fromUtf8(kSecret), "noreply@example.com",
                               "Quelda", true, false);
  const ServerSslOptions ssl(true, "-----BEGIN CERTIFICATE-----", QString::fromUtf8(kSecret + "-key"),
                             QString::fromUtf8(kSecret + "-password"));
  const SelfSignedSslCertificateOptions selfSigned("-----BEGIN CERTIFICATE-----", kSecret + "-self-key");
  WebApiAccessTokens tokens;
  tokens.insert(WebApiAccessToken(7, 123456, kSecret + "-token-hash"));

  // Each case pairs a property with a check of its own fields: the secret must be empty and its
  // neighbours unchanged, so that dropping the whole value would not pass. The lambdas capture by
  // reference and rely on the options above outliving this array.
  const struct {
    const char* label;
    ServerProperty property;
    std::function<void(const ServerProperty&)> check;
  } cases[] = {
      {"directory server", ServerProperty::fromDirectoryServerOptions(directory),
       [&](const ServerProperty& read) {
         const DirectoryServerOptions options = read.toDirectoryServerOptions();
         EXPECT_TRUE(options.adminPassword().isEmpty());
         EXPECT_EQ(options.adminDn(), "cn=admin");
         EXPECT_EQ(options.hostPort(), directory.hostPort());
         EXPECT_EQ(options.userSyncIntervalInMillis(), 60000);
       }},
      {"smtp server", ServerProperty::fromSmtpServerOptions(smtp),
       [&](const ServerProperty& read) {
         const SmtpServerOptions options = read.toSmtpServerOptions();
         EXPECT_TRUE(options.password().isEmpty());
         EXPECT_EQ(options.userName(), "mailer");
         EXPECT_EQ(options.smtpServerPort(), 465);
         EXPECT_TRUE(options.useSmtpsProtocol());
       }},
      {"server ssl", ServerProperty::fromServerSslOptions(ssl),
       [&](const ServerProperty& read) {
         // This type has two secrets, the private key and its password, and both have to be
         // blanked.
         const ServerSslOptions options = read.toServerSslOptions();
         EXPECT_TRUE(options.caCertificatePrivateKey().isEmpty());
         EXPECT_TRUE(options.privateKeyPassword().isEmpty());
         EXPECT_EQ(options.caCertificateInPem(), ssl.caCertificateInPem());
         EXPECT_TRUE(options.isUseCaCertificateForSsl());
       }},
      {"self-signed certificate", ServerProperty::fromSelfSignedSslCertificateOptions(selfSigned),
       [&](const ServerProperty& read) {
         const SelfSignedSslCertificateOptions options = read.toSelfSignedSslCertificateOptions();
         EXPECT_TRUE(options.privateKeyInPem().isEmpty());
         EXPECT_EQ(options.caCertificateInPem(), selfSigned.caCertificateInPem());
       }},
      {"web api tokens", ServerProperty::fromWebApiAccessTokens(tokens),
       [&](const ServerProperty& read) {
         const WebApiAccessToken token = read.toWebApiAccessTokens().findByUserId(7);
         // The token entry itself has to survive with its user id and expiry; just its hash is
         // emptied.
         EXPECT_FALSE(token.isNull());
         EXPECT_TRUE(token.tokenDataHash().isEmpty());
         EXPECT_EQ(token.expiryUtcMillis(), 123456);
       }},
  };
  for (const auto& c : cases) {
    // Proves that the marker can be found in the serialized form before storing. Without this, the
    // searches below would also pass if the encoding merely hid it.
    ASSERT_TRUE(holds(c.property.data(), kSecret)) << c.label;
    storage()->serverPropertyDao()->insertOrReplaceServerProperty(c.property);
  }
  commit();
  for (const auto& c : cases) {
    // Names the case in failures reported from inside c.check(), which does not know its label.
    SCOPED_TRACE(c.label);
    const ServerProperty read = storage()->serverPropertyDao()->findServerPropertyByServerPropertyType(c.property.type());
    // The check converts the property to its options, which makes sense only for a property that
    // was found.
    ASSERT_FALSE(read.isNull());
    // Searches the whole serialized value, so a copy of the secret in a field that the case's
    // check does not look at is caught as well.
    EXPECT_FALSE(holds(read.data(), kSecret));
    c.check(read);
  }
  m_storage.reset();  // closed: everything is in the files
  // Searches raw bytes instead of rows, because a query would not show remains of deleted or
  // overwritten data in the file.
  EXPECT_FALSE(holds(bytesOnDisk(), kSecret));
}

}  // namespace
