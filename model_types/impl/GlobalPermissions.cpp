#include "model_types/GlobalPermissions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "model_types/RecordText.h"

GlobalPermissions::GlobalPermissions()
    : m_canCreatePrivateRoom(PermissionState::Inherited),
      m_canCreatePublicRoom(PermissionState::Inherited),
      m_canSeeOtherUsersPropertiesPersonalDetails(PermissionState::Inherited),
      m_canChangePassword(PermissionState::Inherited),
      m_uiCanSeeTaskBoard(PermissionState::Inherited),
      m_uiCanSeeMeetingBoard(PermissionState::Inherited),
      m_canRenewWebApiAccessToken(PermissionState::Inherited) {}

GlobalPermissions::GlobalPermissions(
      const PermissionState& canCreatePrivateRoom,
      const PermissionState& canCreatePublicRoom,
      const PermissionState& canSeeOtherUsersPropertiesPersonalDetails,
      const PermissionState& canChangePassword,
      const PermissionState& uiCanSeeTaskBoard,
      const PermissionState& uiCanSeeMeetingBoard,
      const PermissionState& canRenewWebApiAccessToken)
    : m_canCreatePrivateRoom(canCreatePrivateRoom),
      m_canCreatePublicRoom(canCreatePublicRoom),
      m_canSeeOtherUsersPropertiesPersonalDetails(canSeeOtherUsersPropertiesPersonalDetails),
      m_canChangePassword(canChangePassword),
      m_uiCanSeeTaskBoard(uiCanSeeTaskBoard),
      m_uiCanSeeMeetingBoard(uiCanSeeMeetingBoard),
      m_canRenewWebApiAccessToken(canRenewWebApiAccessToken) {}

const QList<GlobalPermissions::Field>& GlobalPermissions::fields() {
  static const QList<Field> fields = {
      {GlobalPermissionKey::CanCreatePrivateRoom, &GlobalPermissions::m_canCreatePrivateRoom},
      {GlobalPermissionKey::CanCreatePublicRoom, &GlobalPermissions::m_canCreatePublicRoom},
      {GlobalPermissionKey::CanSeeOtherUsersPropertiesPersonalDetails, &GlobalPermissions::m_canSeeOtherUsersPropertiesPersonalDetails},
      {GlobalPermissionKey::CanChangePassword, &GlobalPermissions::m_canChangePassword},
      {GlobalPermissionKey::UiCanSeeTaskBoard, &GlobalPermissions::m_uiCanSeeTaskBoard},
      {GlobalPermissionKey::UiCanSeeMeetingBoard, &GlobalPermissions::m_uiCanSeeMeetingBoard},
      {GlobalPermissionKey::CanRenewWebApiAccessToken, &GlobalPermissions::m_canRenewWebApiAccessToken},
  };
  return fields;
}

const QList<GlobalPermissionKey>& GlobalPermissions::keys() {
  static const QList<GlobalPermissionKey> keys = [] {
    QList<GlobalPermissionKey> result;
    for (const Field& field : fields())
      result.append(field.key);
    return result;
  }();
  return keys;
}

PermissionState GlobalPermissions::state(const GlobalPermissionKey& key) const {
  for (const Field& field : fields()) {
    if (field.key == key.value())
      return this->*field.member;
  }
  qCritical() << "Unhandled case:" << key.name();
  return PermissionState::Inherited;
}

void GlobalPermissions::setState(const GlobalPermissionKey& key, const PermissionState& state) {
  for (const Field& field : fields()) {
    if (field.key == key.value()) {
      this->*field.member = state;
      return;
    }
  }
  qCritical() << "Unhandled case:" << key.name();
}

QByteArray GlobalPermissions::toByteArray() const {
  ArgMap map;
  for (const Field& field : fields())
    map.insertInt8(field.key, static_cast<signed char>((this->*field.member).value()));
  return map.toByteArray();
}

GlobalPermissions GlobalPermissions::fromByteArray(const QByteArray& bytes) {
  GlobalPermissions result;
  fromByteArray(bytes, &result);
  return result;
}

bool GlobalPermissions::fromByteArray(const QByteArray& bytes, GlobalPermissions* out) {
  if (tryFromOldByteArrayFormat(bytes, out))
    return true;
  ArgMap map;
  if (!ArgMap::fromByteArray(bytes, &map)) {
    qCritical() << "ArgMap::fromByteArray failed";
    return false;
  }
  GlobalPermissions result;
  for (const Field& field : fields())
    result.*field.member = PermissionState::fromInt(map.getInt8(field.key, PermissionState::Inherited));
  *out = result;
  return true;
}

bool GlobalPermissions::tryFromOldByteArrayFormat(const QByteArray& bytes, GlobalPermissions* out) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args))
    return false;
  bool canCreatePrivateRoom = false;
  bool canCreatePublicRoom = false;
  if (!args.getBool(0, &canCreatePrivateRoom) || !args.getBool(1, &canCreatePublicRoom))
    return false;
  GlobalPermissions result = allGranted();
  result.m_canCreatePrivateRoom = canCreatePrivateRoom ? PermissionState::Granted : PermissionState::Denied;
  result.m_canCreatePublicRoom = canCreatePublicRoom ? PermissionState::Granted : PermissionState::Denied;
  *out = result;
  return true;
}

GlobalPermissions GlobalPermissions::withAll(PermissionState::Value value) {
  GlobalPermissions result;
  for (const Field& field : fields())
    result.*field.member = value;
  return result;
}

const GlobalPermissions& GlobalPermissions::allGranted() {
  static const GlobalPermissions all = withAll(PermissionState::Granted);
  return all;
}

const GlobalPermissions& GlobalPermissions::allDenied() {
  static const GlobalPermissions all = withAll(PermissionState::Denied);
  return all;
}

QString GlobalPermissions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  for (const Field& field : fields()) {
    const QString keyName = GlobalPermissionKey(field.key).name();
    helper.append(QLatin1String("m_") + keyName.left(1).toLower() + keyName.mid(1) + QLatin1String(".name()"),
                  (this->*field.member).name());
  }
  return helper.toString();
}

bool GlobalPermissions::operator==(const GlobalPermissions& other) const {
  for (const Field& field : fields()) {
    if (this->*field.member != other.*field.member)
      return false;
  }
  return true;
}
