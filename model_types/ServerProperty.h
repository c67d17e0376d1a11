#pragma once
// One server-wide setting: the type of record it holds and that record's bytes, as the server
// stores and sends it. The typed readers parse the bytes; the factories write them.
#include <QByteArray>
#include <QString>

#include "model_types/ServerPropertyType.h"

class DirectoryServerOptions;
class GlobalPermissions;
class PushNotificationOptions;
class RoomPermissions;
class SelfSignedSslCertificateOptions;
class ServerSslOptions;
class SmtpServerOptions;
class UserSelfRegistrationOptions;
class WebApiAccessTokens;

class ServerProperty {
 public:
  // The null property, of type Undefined.
  ServerProperty() = default;
  // Holds the very bytes given, unchecked.
  ServerProperty(const ServerPropertyType& type, const QByteArray& data);

  bool isNull() const { return m_isNull; }
  const ServerPropertyType& type() const { return m_type; }
  const QByteArray& data() const { return m_data; }

  // The readers decide by the type alone: for a property of another type they give the null
  // record (an empty collection, empty bytes) without a log.
  WebApiAccessTokens toWebApiAccessTokens() const;
  ServerSslOptions toServerSslOptions() const;
  PushNotificationOptions toPushNotificationOptions() const;
  DirectoryServerOptions toDirectoryServerOptions() const;
  SmtpServerOptions toSmtpServerOptions() const;
  UserSelfRegistrationOptions toUserSelfRegistrationOptions() const;
  QByteArray toQueldaServerId() const;
  SelfSignedSslCertificateOptions toSelfSignedSslCertificateOptions() const;

  // The basic permissions resolved over "all granted": every right Granted unless the stored
  // record Denies it; never Inherited. All Granted for the null property or another type.
  GlobalPermissions toBasicGlobalPermissions() const;
  RoomPermissions toBasicPublicRoomPermissions() const;
  RoomPermissions toBasicPrivateRoomPermissions() const;

  // Non-null properties holding the record's own bytes; a null record is stored as whatever its
  // writer makes of it.
  static ServerProperty fromBasicGlobalPermissions(const GlobalPermissions& permissions);
  static ServerProperty fromWebApiAccessTokens(const WebApiAccessTokens& tokens);
  static ServerProperty fromBasicPublicRoomPermissions(const RoomPermissions& permissions);
  static ServerProperty fromBasicPrivateRoomPermissions(const RoomPermissions& permissions);
  static ServerProperty fromServerSslOptions(const ServerSslOptions& options);
  static ServerProperty fromPushNotificationOptions(const PushNotificationOptions& options);
  static ServerProperty fromDirectoryServerOptions(const DirectoryServerOptions& options);
  static ServerProperty fromSmtpServerOptions(const SmtpServerOptions& options);
  static ServerProperty fromUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options);
  static ServerProperty fromQueldaServerId(const QByteArray& serverId);
  static ServerProperty fromSelfSignedSslCertificateOptions(const SelfSignedSslCertificateOptions& options);

  // A stored row: the data is read with its record's reader and written back, so that what comes
  // out is always what the record's writer makes (unreadable data becomes the writer's form of the
  // reader's fallback). Undefined gives the null property; a type outside the table is logged and
  // gives it too. The server id is kept as it is.
  static ServerProperty fromTypeAndData(const ServerPropertyType& type, const QByteArray& data);

  // Shows the parsed record; option records never show their passwords or keys.
  QString toString() const;

  bool operator==(const ServerProperty& other) const;
  bool operator!=(const ServerProperty& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  ServerPropertyType m_type = ServerPropertyType::Undefined;
  QByteArray m_data;
};
