#pragma once
// Which record the data of a server property holds. The numbers are stored and sent as they are;
// 5 is a gap.
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

class ServerPropertyType {
 public:
  enum Value : qint8 {
    Undefined = 0,  // the type of the null property
    BasicGlobalPermissions = 1,
    WebApiAccessTokens = 2,
    BasicPublicRoomPermissions = 3,
    BasicPrivateRoomPermissions = 4,
    ServerSslOptions = 6,
    PushNotificationOptions = 7,
    DirectoryServerOptions = 8,
    SmtpServerOptions = 9,
    UserSelfRegistrationOptions = 10,
    QueldaServerId = 11,  // raw bytes, never rewritten
    SelfSignedSslCertificateOptions = 12,
  };

  ServerPropertyType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // An unknown number is logged and becomes Undefined.
  static ServerPropertyType fromInt(int intValue);

  bool operator==(const ServerPropertyType& other) const { return m_value == other.m_value; }
  bool operator!=(const ServerPropertyType& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};

inline size_t qHash(const ServerPropertyType& type, size_t seed = 0) {
  return qHash(static_cast<qint64>(type.value()), seed);
}
