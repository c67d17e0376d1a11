#pragma once
// The seven server-wide rights of a user at one level (basic or personal). Any right may be left
// Inherited, to be decided by a more general level (see GlobalPermissionsChain).
#include <QByteArray>
#include <QList>
#include <QString>

#include "model_types/GlobalPermissionKey.h"
#include "model_types/PermissionState.h"

class GlobalPermissions {
 public:
  // Every right Inherited.
  GlobalPermissions();
  GlobalPermissions(
      const PermissionState& canCreatePrivateRoom,
      const PermissionState& canCreatePublicRoom,
      const PermissionState& canSeeOtherUsersPropertiesPersonalDetails,
      const PermissionState& canChangePassword,
      const PermissionState& uiCanSeeTaskBoard,
      const PermissionState& uiCanSeeMeetingBoard,
      const PermissionState& canRenewWebApiAccessToken);

  PermissionState canCreatePrivateRoom() const { return m_canCreatePrivateRoom; }
  PermissionState canCreatePublicRoom() const { return m_canCreatePublicRoom; }
  PermissionState canSeeOtherUsersPropertiesPersonalDetails() const { return m_canSeeOtherUsersPropertiesPersonalDetails; }
  PermissionState canChangePassword() const { return m_canChangePassword; }
  PermissionState uiCanSeeTaskBoard() const { return m_uiCanSeeTaskBoard; }
  PermissionState uiCanSeeMeetingBoard() const { return m_uiCanSeeMeetingBoard; }
  PermissionState canRenewWebApiAccessToken() const { return m_canRenewWebApiAccessToken; }

  // The state of the right with the key; Inherited (logged) for a key outside 1 to 7.
  PermissionState state(const GlobalPermissionKey& key) const;
  void setState(const GlobalPermissionKey& key, const PermissionState& state);
  // The seven keys in ascending order.
  static const QList<GlobalPermissionKey>& keys();

  QByteArray toByteArray() const;
  // All Inherited when the bytes cannot be read.
  static GlobalPermissions fromByteArray(const QByteArray& bytes);
  // Reads the older positional form first (see tryFromOldByteArrayFormat), then the current one.
  // False (logged) with *out untouched when the bytes are neither.
  static bool fromByteArray(const QByteArray& bytes, GlobalPermissions* out);
  // The form stored before the rights became states: a positional list whose first two elements
  // are the Bools of the two room-creation rights; the other rights were always given. Silent;
  // false with *out untouched when the bytes are not of that form.
  static bool tryFromOldByteArrayFormat(const QByteArray& bytes, GlobalPermissions* out);

  static const GlobalPermissions& allGranted();
  static const GlobalPermissions& allDenied();

  QString toString() const;

  bool operator==(const GlobalPermissions& other) const;
  bool operator!=(const GlobalPermissions& other) const { return !(*this == other); }

 private:
  struct Field {
    GlobalPermissionKey::Value key;
    PermissionState GlobalPermissions::*member;
  };
  static const QList<Field>& fields();
  static GlobalPermissions withAll(PermissionState::Value value);

  PermissionState m_canCreatePrivateRoom;
  PermissionState m_canCreatePublicRoom;
  PermissionState m_canSeeOtherUsersPropertiesPersonalDetails;
  PermissionState m_canChangePassword;
  PermissionState m_uiCanSeeTaskBoard;
  PermissionState m_uiCanSeeMeetingBoard;
  PermissionState m_canRenewWebApiAccessToken;
};
