/*
 * Declares the storage-backed implementation of the server property interface, with a reader and a
 * setter for each kind of setting. The pairs share two private helpers, one to fetch a record and
 * one to store and announce it, and changes leave through a single signal.
 */
#pragma once
#include "engine/ServerPropertyEngine.h"

class Engine;
class EngineEvent;
class ServerProperty;
class ServerPropertyType;
class Storage;

namespace engine_impl {

class ServerPropertyEngineImpl : public ServerPropertyEngine {
  Q_OBJECT

 public:
  // Length in bytes of an id generated here, thus 128 random bits. Ids passed to setQueldaServerId
  // are not measured against it.
  static constexpr int kQueldaServerIdLength = 16;

  ServerPropertyEngineImpl(Storage* storage, Engine* engine);

  GlobalPermissions basicGlobalPermissions() override;
  void setBasicGlobalPermissions(const GlobalPermissions& value) override;
  RoomPermissions basicPublicRoomPermissions() override;
  void setBasicPublicRoomPermissions(const RoomPermissions& value) override;
  RoomPermissions basicPrivateRoomPermissions() override;
  void setBasicPrivateRoomPermissions(const RoomPermissions& value) override;
  WebApiAccessTokens webApiAccessTokens() override;
  void setWebApiAccessTokens(const WebApiAccessTokens& value) override;
  ServerSslOptions serverSslOptions() override;
  void setServerSslOptions(const ServerSslOptions& value) override;
  PushNotificationOptions pushNotificationOptions() override;
  void setPushNotificationOptions(const PushNotificationOptions& value) override;
  DirectoryServerOptions directoryServerOptions() override;
  void setDirectoryServerOptions(const DirectoryServerOptions& value) override;
  SmtpServerOptions smtpServerOptions() override;
  void setSmtpServerOptions(const SmtpServerOptions& value) override;
  UserSelfRegistrationOptions userSelfRegistrationOptions() override;
  void setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& value) override;
  // May write and emit engineEvent when the server has no id yet, so it is not a plain read.
  QByteArray queldaServerId() override;
  void setQueldaServerId(const QByteArray& value) override;
  SelfSignedSslCertificateOptions selfSignedSslCertificateOptions() override;
  void setSelfSignedSslCertificateOptions(const SelfSignedSslCertificateOptions& value) override;

 signals:
  // Emitted after the write, with the record as storage returns it.
  void engineEvent(const EngineEvent& event);

 private:
  // Gives a null property when the type has no record; callers must handle that or rely on a
  // conversion that does.
  ServerProperty find(const ServerPropertyType& type) const;
  // Writes and announces the property only when it differs from the stored one.
  void setServerProperty(const ServerProperty& property);

  // Not deleted by this class, so the storage must outlive its use here.
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
