#include "model_types/RoomProperties.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"

namespace {
// Bound by the database and the protocol alike.
enum RoomPropertiesKey : short {
  SpecificRoomPermissions = 1,
  AutoAddNewUsersToThisRoom = 2,
  CanUserSelfAddToThisRoom = 3,
  CanUserSelfRemoveFromThisRoom = 4,
};
}  // namespace

RoomProperties::RoomProperties(const RoomPermissions& specificRoomPermissions,
                               bool autoAddNewUsersToThisRoom, bool canUserSelfAddToThisRoom,
                               bool canUserSelfRemoveFromThisRoom)
    : m_specificRoomPermissions(specificRoomPermissions),
      m_autoAddNewUsersToThisRoom(autoAddNewUsersToThisRoom),
      m_canUserSelfAddToThisRoom(canUserSelfAddToThisRoom),
      m_canUserSelfRemoveFromThisRoom(canUserSelfRemoveFromThisRoom) {}

QByteArray RoomProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) {
    map->insertByteArray(SpecificRoomPermissions, m_specificRoomPermissions.toByteArray());
    map->insertBool(AutoAddNewUsersToThisRoom, m_autoAddNewUsersToThisRoom);
    map->insertBool(CanUserSelfAddToThisRoom, m_canUserSelfAddToThisRoom);
    map->insertBool(CanUserSelfRemoveFromThisRoom, m_canUserSelfRemoveFromThisRoom);
  });
}

RoomProperties RoomProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<RoomProperties>(bytes, [](const ArgMap& map, RoomProperties* out) {
    const QByteArray permissions = map.getByteArray(SpecificRoomPermissions, QByteArray());
    // Empty bytes are a map without keys: every right Inherited, silently.
    out->m_specificRoomPermissions = RoomPermissions::fromByteArray(permissions);
    out->m_autoAddNewUsersToThisRoom = map.getBool(AutoAddNewUsersToThisRoom, false);
    out->m_canUserSelfAddToThisRoom = map.getBool(CanUserSelfAddToThisRoom, false);
    out->m_canUserSelfRemoveFromThisRoom = map.getBool(CanUserSelfRemoveFromThisRoom, true);
  });
}

QString RoomProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_specificRoomPermissions.toString()", m_specificRoomPermissions.toString());
  helper.append("m_autoAddNewUsersToThisRoom", m_autoAddNewUsersToThisRoom);
  helper.append("m_canUserSelfAddToThisRoom", m_canUserSelfAddToThisRoom);
  helper.append("m_canUserSelfRemoveFromThisRoom", m_canUserSelfRemoveFromThisRoom);
  return helper.toString();
}

bool RoomProperties::operator==(const RoomProperties& other) const {
  return m_specificRoomPermissions == other.m_specificRoomPermissions &&
         m_autoAddNewUsersToThisRoom == other.m_autoAddNewUsersToThisRoom &&
         m_canUserSelfAddToThisRoom == other.m_canUserSelfAddToThisRoom &&
         m_canUserSelfRemoveFromThisRoom == other.m_canUserSelfRemoveFromThisRoom;
}
