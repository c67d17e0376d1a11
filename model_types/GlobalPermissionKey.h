#pragma once
// Names the server-wide rights of a user; the number is the key of the right in the
// GlobalPermissions blob.
#include <QString>
#include <QtGlobal>

class GlobalPermissionKey {
 public:
  enum Value : qint16 {
    CanCreatePrivateRoom = 1,
    CanCreatePublicRoom = 2,
    CanSeeOtherUsersPropertiesPersonalDetails = 3,
    CanChangePassword = 4,
    UiCanSeeTaskBoard = 5,
    UiCanSeeMeetingBoard = 6,
    CanRenewWebApiAccessToken = 7,
  };

  GlobalPermissionKey(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool operator==(const GlobalPermissionKey& other) const { return m_value == other.m_value; }
  bool operator!=(const GlobalPermissionKey& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
