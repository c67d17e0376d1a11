#include "model_types/ServerProperty.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/GlobalPermissionsChain.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/RecordText.h"
#include "model_types/RoomPermissions.h"
#include "model_types/RoomPermissionsChain.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "model_types/WebApiAccessTokens.h"

namespace {

// The record of the type, or the fallback when the property holds another type.
template <typename Record>
Record readIfType(const ServerProperty& property, ServerPropertyType::Value type) {
  if (property.type() != type)
    return Record();
  return Record::fromByteArray(property.data());
}

template <typename Record>
QByteArray rewritten(const QByteArray& data) {
  return Record::fromByteArray(data).toByteArray();
}

RoomPermissions resolvedBasicRoomPermissions(const ServerProperty& property, ServerPropertyType::Value type) {
  RoomPermissions stored;  // all Inherited: defers to "all granted"
  if (!property.isNull() && property.type() == type)
    stored = RoomPermissions::fromByteArray(property.data());
  RoomPermissionsChain chain;
  chain.append(RoomPermissions::allGranted(), false);
  chain.append(stored, false);
  return chain.derivative();
}

}  // namespace

ServerProperty::ServerProperty(const ServerPropertyType& type, const QByteArray& data)
    : m_isNull(false), m_type(type), m_data(data) {}

WebApiAccessTokens ServerProperty::toWebApiAccessTokens() const {
  return readIfType<WebApiAccessTokens>(*this, ServerPropertyType::WebApiAccessTokens);
}

ServerSslOptions ServerProperty::toServerSslOptions() const {
  return readIfType<ServerSslOptions>(*this, ServerPropertyType::ServerSslOptions);
}

PushNotificationOptions ServerProperty::toPushNotificationOptions() const {
  return readIfType<PushNotificationOptions>(*this, ServerPropertyType::PushNotificationOptions);
}

DirectoryServerOptions ServerProperty::toDirectoryServerOptions() const {
  return readIfType<DirectoryServerOptions>(*this, ServerPropertyType::DirectoryServerOptions);
}

SmtpServerOptions ServerProperty::toSmtpServerOptions() const {
  return readIfType<SmtpServerOptions>(*this, ServerPropertyType::SmtpServerOptions);
}

UserSelfRegistrationOptions ServerProperty::toUserSelfRegistrationOptions() const {
  return readIfType<UserSelfRegistrationOptions>(*this, ServerPropertyType::UserSelfRegistrationOptions);
}

QByteArray ServerProperty::toQueldaServerId() const {
  return m_type == ServerPropertyType::QueldaServerId ? m_data : QByteArray();
}

SelfSignedSslCertificateOptions ServerProperty::toSelfSignedSslCertificateOptions() const {
  return readIfType<SelfSignedSslCertificateOptions>(*this, ServerPropertyType::SelfSignedSslCertificateOptions);
}

GlobalPermissions ServerProperty::toBasicGlobalPermissions() const {
  if (m_isNull)
    return GlobalPermissions::allGranted();
  GlobalPermissions stored;  // all Inherited: defers to "all granted"
  if (m_type == ServerPropertyType::BasicGlobalPermissions)
    stored = GlobalPermissions::fromByteArray(m_data);
  GlobalPermissionsChain chain;
  chain.append(GlobalPermissions::allGranted());
  chain.append(stored);
  return chain.derivative();
}

RoomPermissions ServerProperty::toBasicPublicRoomPermissions() const {
  return resolvedBasicRoomPermissions(*this, ServerPropertyType::BasicPublicRoomPermissions);
}

RoomPermissions ServerProperty::toBasicPrivateRoomPermissions() const {
  return resolvedBasicRoomPermissions(*this, ServerPropertyType::BasicPrivateRoomPermissions);
}

ServerProperty ServerProperty::fromBasicGlobalPermissions(const GlobalPermissions& permissions) {
  return ServerProperty(ServerPropertyType::BasicGlobalPermissions, permissions.toByteArray());
}

ServerProperty ServerProperty::fromWebApiAccessTokens(const WebApiAccessTokens& tokens) {
  return ServerProperty(ServerPropertyType::WebApiAccessTokens, tokens.toByteArray());
}

ServerProperty ServerProperty::fromBasicPublicRoomPermissions(const RoomPermissions& permissions) {
  return ServerProperty(ServerPropertyType::BasicPublicRoomPermissions, permissions.toByteArray());
}

ServerProperty ServerProperty::fromBasicPrivateRoomPermissions(const RoomPermissions& permissions) {
  return ServerProperty(ServerPropertyType::BasicPrivateRoomPermissions, permissions.toByteArray());
}

ServerProperty ServerProperty::fromServerSslOptions(const ServerSslOptions& options) {
  return ServerProperty(ServerPropertyType::ServerSslOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromPushNotificationOptions(const PushNotificationOptions& options) {
  return ServerProperty(ServerPropertyType::PushNotificationOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromDirectoryServerOptions(const DirectoryServerOptions& options) {
  return ServerProperty(ServerPropertyType::DirectoryServerOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromSmtpServerOptions(const SmtpServerOptions& options) {
  return ServerProperty(ServerPropertyType::SmtpServerOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options) {
  return ServerProperty(ServerPropertyType::UserSelfRegistrationOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromQueldaServerId(const QByteArray& serverId) {
  return ServerProperty(ServerPropertyType::QueldaServerId, serverId);
}

ServerProperty ServerProperty::fromSelfSignedSslCertificateOptions(const SelfSignedSslCertificateOptions& options) {
  return ServerProperty(ServerPropertyType::SelfSignedSslCertificateOptions, options.toByteArray());
}

ServerProperty ServerProperty::fromTypeAndData(const ServerPropertyType& type, const QByteArray& data) {
  switch (type.value()) {
    case ServerPropertyType::Undefined:
      return ServerProperty();
    case ServerPropertyType::BasicGlobalPermissions:
      return ServerProperty(type, rewritten<GlobalPermissions>(data));
    case ServerPropertyType::WebApiAccessTokens:
      return ServerProperty(type, rewritten<WebApiAccessTokens>(data));
    case ServerPropertyType::BasicPublicRoomPermissions:
    case ServerPropertyType::BasicPrivateRoomPermissions:
      return ServerProperty(type, rewritten<RoomPermissions>(data));
    case ServerPropertyType::ServerSslOptions:
      return ServerProperty(type, rewritten<ServerSslOptions>(data));
    case ServerPropertyType::PushNotificationOptions:
      return ServerProperty(type, rewritten<PushNotificationOptions>(data));
    case ServerPropertyType::DirectoryServerOptions:
      return ServerProperty(type, rewritten<DirectoryServerOptions>(data));
    case ServerPropertyType::SmtpServerOptions:
      return ServerProperty(type, rewritten<SmtpServerOptions>(data));
    case ServerPropertyType::UserSelfRegistrationOptions:
      return ServerProperty(type, rewritten<UserSelfRegistrationOptions>(data));
    case ServerPropertyType::QueldaServerId:
      return ServerProperty(type, data);
    case ServerPropertyType::SelfSignedSslCertificateOptions:
      return ServerProperty(type, rewritten<SelfSignedSslCertificateOptions>(data));
  }
  qCritical() << "Unhandled:" << type.name();
  return ServerProperty();
}

QString ServerProperty::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  if (m_isNull)
    return helper.toString();
  helper.append(QStringLiteral("m_type"), m_type.name());
  switch (m_type.value()) {
    case ServerPropertyType::BasicGlobalPermissions:
      helper.append(QStringLiteral("toBasicGlobalPermissions().toString()"), toBasicGlobalPermissions().toString());
      return helper.toString();
    case ServerPropertyType::WebApiAccessTokens:
      helper.append(QStringLiteral("toWebApiAccessTokens().toString()"), toWebApiAccessTokens().toString());
      return helper.toString();
    case ServerPropertyType::BasicPublicRoomPermissions:
      helper.append(QStringLiteral("toBasicPublicRoomPermissions().toString()"),
                    toBasicPublicRoomPermissions().toString());
      return helper.toString();
    case ServerPropertyType::BasicPrivateRoomPermissions:
      helper.append(QStringLiteral("toBasicPrivateRoomPermissions().toString()"),
                    toBasicPrivateRoomPermissions().toString());
      return helper.toString();
    case ServerPropertyType::ServerSslOptions:
      helper.append(QStringLiteral("toServerSslOptions().toString()"), toServerSslOptions().toString());
      return helper.toString();
    case ServerPropertyType::PushNotificationOptions:
      helper.append(QStringLiteral("toPushNotificationOptions().toString()"), toPushNotificationOptions().toString());
      return helper.toString();
    case ServerPropertyType::DirectoryServerOptions:
      helper.append(QStringLiteral("toDirectoryServerOptions().toString()"), toDirectoryServerOptions().toString());
      return helper.toString();
    case ServerPropertyType::SmtpServerOptions:
      helper.append(QStringLiteral("toSmtpServerOptions().toString()"), toSmtpServerOptions().toString());
      return helper.toString();
    case ServerPropertyType::UserSelfRegistrationOptions:
      helper.append(QStringLiteral("toUserSelfRegistrationOptions().toString()"),
                    toUserSelfRegistrationOptions().toString());
      return helper.toString();
    case ServerPropertyType::QueldaServerId:
      helper.append(QStringLiteral("QString(toQueldaServerId().toHex())"), QString::fromLatin1(toQueldaServerId().toHex()));
      return helper.toString();
    case ServerPropertyType::SelfSignedSslCertificateOptions:
      helper.append(QStringLiteral("toSelfSignedSslCertificateOptions().toString()"),
                    toSelfSignedSslCertificateOptions().toString());
      return helper.toString();
    case ServerPropertyType::Undefined:
      break;
  }
  helper.append(QStringLiteral("m_type.name()"), m_type.name());
  helper.append(QStringLiteral("m_data.size()"), m_data.size());
  return helper.toString();
}

bool ServerProperty::operator==(const ServerProperty& other) const {
  return m_isNull == other.m_isNull && m_type == other.m_type && m_data == other.m_data;
}
