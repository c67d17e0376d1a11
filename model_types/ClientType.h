#pragma once
// The kind of client program behind a user session. name() is also what users see; there is no
// translated display name.
#include <QString>
#include <QtGlobal>

class ClientType {
 public:
  enum Value : qint8 {
    Unknown = 0,
    Windows = 1,
    MacOS = 2,
    LinuxDesktop = 3,
    Android = 4,
    iOS = 5,
    Web = 6,
  };

  ClientType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool isMobile() const { return m_value == Android || m_value == iOS; }

  // A number outside the table is logged and becomes Unknown.
  static ClientType fromInt(int intValue);
  // The platform this client was built for; announced to the server at login.
  static ClientType currentType();

  bool operator==(const ClientType& other) const { return m_value == other.m_value; }
  bool operator!=(const ClientType& other) const { return m_value != other.m_value; }
  bool operator<(const ClientType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
