/*
 * Stores server properties as one row per type, with the data as a blob. On the way in,
 * withoutSecrets decodes a property of five known types, lets the matching blanked overload
 * rebuild it without its secret fields, and encodes it again. Reading does no such step: what
 * comes back is the blanked form, even right after a full property was stored.
 */
#include "storage/impl/ServerPropertyDaoImpl.h"

#include "model_types/DirectoryServerOptions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerProperty.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/WebApiAccessTokens.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"

namespace storage_impl {

namespace {

// The user ids and expiry times stay, so the stored map still shows who has a token and until
// when; only the last argument, the token's hash, is emptied.
WebApiAccessTokens blanked(const WebApiAccessTokens& tokens) {
  WebApiAccessTokens result;
  for (const WebApiAccessToken& token : tokens.userIdToTokenMap())
    result.insert(WebApiAccessToken(token.userId(), token.expiryUtcMillis(), QByteArray()));
  return result;
}

// A null value is returned as it is, not rebuilt from its fields. The certificate itself is kept,
// while the two empty strings take the places of the private key and its password.
ServerSslOptions blanked(const ServerSslOptions& options) {
  if (options.isNull())
    return options;
  return ServerSslOptions(options.isUseCaCertificateForSsl(), options.caCertificateInPem(), QString(), QString());
}

DirectoryServerOptions blanked(const DirectoryServerOptions& options) {
  if (options.isNull())
    return options;
  // The arguments are positional: the empty string stands where the password goes, right after the
  // admin DN. A field added to the options must be passed on here too, or its stored value is
  // lost.
  return DirectoryServerOptions(options.isDirectoryServerEnabled(), options.hostPort(), options.isSslEnabled(),
                                options.adminDn(), QString(), options.baseDnForUserAuth(),
                                options.attrNameForUserAuth(), options.isUserSyncEnabled(),
                                options.userSyncIntervalInMillis(), options.fieldMapping());
}

SmtpServerOptions blanked(const SmtpServerOptions& options) {
  if (options.isNull())
    return options;
  return SmtpServerOptions(options.smtpServerHost(), options.smtpServerPort(), options.userName(), QString(),
                           options.senderEmail(), options.senderDisplayName(), options.useSmtpsProtocol(),
                           options.isUnencryptedSmtpConnectionAllowed());
}

SelfSignedSslCertificateOptions blanked(const SelfSignedSslCertificateOptions& options) {
  if (options.isNull())
    return options;
  return SelfSignedSslCertificateOptions(options.caCertificateInPem(), QByteArray());
}

}  // namespace

ServerPropertyDaoImpl::ServerPropertyDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery("CREATE TABLE IF NOT EXISTS SERVER_PROPERTY (TYPE INTEGER PRIMARY KEY, DATA BLOB)");
}

ServerPropertyDaoImpl::~ServerPropertyDaoImpl() {}

void ServerPropertyDaoImpl::insertOrReplaceServerProperty(const ServerProperty& property) {
  // From here on only the blanked copy may be bound; using the parameter would write the secrets
  // to the file.
  const ServerProperty stored = withoutSecrets(property);
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("INSERT OR REPLACE INTO SERVER_PROPERTY (TYPE, DATA) VALUES (?, ?)"));
  // TYPE is the primary key, so storing a type again replaces its earlier value.
  statement.bind(int(stored.type().value()));
  statement.bind(stored.data());
  statement.exec();
}

ServerProperty ServerPropertyDaoImpl::findServerPropertyByServerPropertyType(const ServerPropertyType& type) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM SERVER_PROPERTY WHERE TYPE = ?"));
  statement.bind(int(type.value()));
  // A type never stored gives a default-constructed ServerProperty.
  return statement.nextRow() ? fromRow(&statement) : ServerProperty();
}

ServerProperty ServerPropertyDaoImpl::withoutSecrets(const ServerProperty& property) {
  if (property.isNull())
    return property;
  switch (property.type().value()) {
    case ServerPropertyType::WebApiAccessTokens:
      return ServerProperty::fromWebApiAccessTokens(blanked(property.toWebApiAccessTokens()));
    case ServerPropertyType::ServerSslOptions:
      return ServerProperty::fromServerSslOptions(blanked(property.toServerSslOptions()));
    case ServerPropertyType::DirectoryServerOptions:
      return ServerProperty::fromDirectoryServerOptions(blanked(property.toDirectoryServerOptions()));
    case ServerPropertyType::SmtpServerOptions:
      return ServerProperty::fromSmtpServerOptions(blanked(property.toSmtpServerOptions()));
    case ServerPropertyType::SelfSignedSslCertificateOptions:
      return ServerProperty::fromSelfSignedSslCertificateOptions(
          blanked(property.toSelfSignedSslCertificateOptions()));
    // Types without a case are stored whole. A new type that carries a secret needs its own case
    // and blanked overload.
    default:
      return property;
  }
}

// Reads TYPE, then DATA, as the table declares them.
ServerProperty ServerPropertyDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  const ServerPropertyType type = ServerPropertyType::fromInt(row->nextInt32());
  const QByteArray data = row->nextByteArray();
  return ServerProperty::fromTypeAndData(type, data);
}

}  // namespace storage_impl
