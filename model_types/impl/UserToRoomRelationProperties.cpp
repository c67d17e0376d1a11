/*
 * Holds a member's settings for one room, four flags and a set of personal permissions, and
 * converts them to and from a blob of numbered keys. Writing and reading use the same enum,
 * PropertyBlob supplies the map, and the permissions go in as a blob of their own. A missing key
 * reads as false or, for the permissions, as empty bytes.
 */
#include "model_types/UserToRoomRelationProperties.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"

namespace {
// Bound by the database and the protocol alike; unlike the room's blob, the permissions come last.
enum UserToRoomRelationPropertiesKey : short {
  // A stored number must keep its meaning: if IsArchived and IsPinned swapped 2 and 3, rooms
  // archived in existing blobs would come back as pinned.
  IsModerator = 1,
  IsArchived = 2,
  IsPinned = 3,
  IsNotificationsMuted = 4,
  PersonalRoomPermissions = 5,
};
}  // namespace

UserToRoomRelationProperties::UserToRoomRelationProperties(
    bool isModerator, bool isArchived, bool isPinned, bool isNotificationsMuted,
    const RoomPermissions& personalRoomPermissions)
    : m_isModerator(isModerator),
      m_isArchived(isArchived),
      m_isPinned(isPinned),
      m_isNotificationsMuted(isNotificationsMuted),
      m_personalRoomPermissions(personalRoomPermissions) {}

QByteArray UserToRoomRelationProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) {
    map->insertBool(IsModerator, m_isModerator);
    map->insertBool(IsArchived, m_isArchived);
    map->insertBool(IsPinned, m_isPinned);
    map->insertBool(IsNotificationsMuted, m_isNotificationsMuted);
    // The outer map sees the permissions as plain bytes under key 5, so their inner format can
    // change without touching these keys.
    map->insertByteArray(PersonalRoomPermissions, m_personalRoomPermissions.toByteArray());
  });
}

UserToRoomRelationProperties UserToRoomRelationProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<UserToRoomRelationProperties>(
      bytes, [](const ArgMap& map, UserToRoomRelationProperties* out) {
        out->m_isModerator = map.getBool(IsModerator, false);
        out->m_isArchived = map.getBool(IsArchived, false);
        out->m_isPinned = map.getBool(IsPinned, false);
        out->m_isNotificationsMuted = map.getBool(IsNotificationsMuted, false);
        // Empty bytes are a map without keys: every right Inherited, silently.
        out->m_personalRoomPermissions =
            RoomPermissions::fromByteArray(map.getByteArray(PersonalRoomPermissions, QByteArray()));
      });
}

QString UserToRoomRelationProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isModerator", m_isModerator);
  helper.append("m_isArchived", m_isArchived);
  helper.append("m_isPinned", m_isPinned);
  helper.append("m_isNotificationsMuted", m_isNotificationsMuted);
  helper.append("m_personalRoomPermissions.toString()", m_personalRoomPermissions.toString());
  return helper.toString();
}

// Compares the fields themselves, not their bytes. UserToRoomRelation relies on this for its own
// equality, so a new field left out here would go unnoticed there too.
bool UserToRoomRelationProperties::operator==(const UserToRoomRelationProperties& other) const {
  return m_isModerator == other.m_isModerator && m_isArchived == other.m_isArchived &&
         m_isPinned == other.m_isPinned && m_isNotificationsMuted == other.m_isNotificationsMuted &&
         m_personalRoomPermissions == other.m_personalRoomPermissions;
}
