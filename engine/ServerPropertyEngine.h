/*
 * Defines an abstract interface in which each setting is a pair: a getter that returns the value
 * as an object of its own and a setter that takes a complete replacement. Callers get no live view
 * of what is stored. To change one field, read the object, alter that copy and pass it back whole,
 * or the other fields are overwritten with whatever the new object holds.
 */
#pragma once
// Typed access to the server-wide settings; a getter gives the setting's default while nothing is
// stored, a setter writes and announces only a real change.
#include <QByteArray>
#include <QObject>

// Declarations suffice although the getters return these types by value; a file that calls or
// implements a getter needs the complete type.
class DirectoryServerOptions;
class GlobalPermissions;
class PushNotificationOptions;
class RoomPermissions;
class SelfSignedSslCertificateOptions;
class ServerSslOptions;
class SmtpServerOptions;
class UserSelfRegistrationOptions;
class WebApiAccessTokens;

class ServerPropertyEngine : public QObject {
 public:
  explicit ServerPropertyEngine(QObject* parent) : QObject(parent) {}

  // The getters are not const, so code holding a const ServerPropertyEngine cannot read settings
  // through it.
  virtual GlobalPermissions basicGlobalPermissions() = 0;
  virtual void setBasicGlobalPermissions(const GlobalPermissions& value) = 0;
  virtual RoomPermissions basicPublicRoomPermissions() = 0;
  virtual void setBasicPublicRoomPermissions(const RoomPermissions& value) = 0;
  virtual RoomPermissions basicPrivateRoomPermissions() = 0;
  virtual void setBasicPrivateRoomPermissions(const RoomPermissions& value) = 0;
  virtual WebApiAccessTokens webApiAccessTokens() = 0;
  virtual void setWebApiAccessTokens(const WebApiAccessTokens& value) = 0;
  virtual ServerSslOptions serverSslOptions() = 0;
  virtual void setServerSslOptions(const ServerSslOptions& value) = 0;
  virtual PushNotificationOptions pushNotificationOptions() = 0;
  virtual void setPushNotificationOptions(const PushNotificationOptions& value) = 0;
  virtual DirectoryServerOptions directoryServerOptions() = 0;
  virtual void setDirectoryServerOptions(const DirectoryServerOptions& value) = 0;
  virtual SmtpServerOptions smtpServerOptions() = 0;
  virtual void setSmtpServerOptions(const SmtpServerOptions& value) = 0;
  virtual UserSelfRegistrationOptions userSelfRegistrationOptions() = 0;
  virtual void setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& value) = 0;
  // Plain bytes instead of a type of its own, so the signature puts no limit on length or content.
  virtual QByteArray queldaServerId() = 0;
  virtual void setQueldaServerId(const QByteArray& value) = 0;
  virtual SelfSignedSslCertificateOptions selfSignedSslCertificateOptions() = 0;
  virtual void setSelfSignedSslCertificateOptions(const SelfSignedSslCertificateOptions& value) = 0;
};
