#include "model_types/ServerPropertyType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
using T = ServerPropertyType;
constexpr EnumValueName<ServerPropertyType::Value> kServerPropertyTypeNames[] = {
    {T::Undefined, "Undefined"},
    {T::BasicGlobalPermissions, "BasicGlobalPermissions"},
    {T::WebApiAccessTokens, "WebApiAccessTokens"},
    {T::BasicPublicRoomPermissions, "BasicPublicRoomPermissions"},
    {T::BasicPrivateRoomPermissions, "BasicPrivateRoomPermissions"},
    {T::ServerSslOptions, "ServerSslOptions"},
    {T::PushNotificationOptions, "PushNotificationOptions"},
    {T::DirectoryServerOptions, "DirectoryServerOptions"},
    {T::SmtpServerOptions, "SmtpServerOptions"},
    {T::UserSelfRegistrationOptions, "UserSelfRegistrationOptions"},
    {T::QueldaServerId, "QueldaServerId"},
    {T::SelfSignedSslCertificateOptions, "SelfSignedSslCertificateOptions"},
};
}  // namespace

QString ServerPropertyType::name() const {
  const QString name = EnumValueTable::nameOf(kServerPropertyTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

ServerPropertyType ServerPropertyType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kServerPropertyTypeNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  return Undefined;
}
