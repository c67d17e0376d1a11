/*
 * Holds a room's identity, type, name, properties and UTC times in milliseconds, with text output
 * and comparison by value.
 */
#include "model_types/Room.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

// The two times come last and share a type: creation first, then last modification.
Room::Room(qint64 roomId, const RoomType& roomType, const QString& roomName,
           const RoomProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis)
    : m_isNull(false),
      m_roomId(roomId),
      m_roomType(roomType),
      m_roomName(roomName),
      m_properties(properties),
      m_createdUtcMillis(createdUtcMillis),
      m_lastModifiedUtcMillis(lastModifiedUtcMillis) {}

QString Room::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_roomId", m_roomId);
  helper.append("m_roomType.name()", m_roomType.name());
  helper.append("m_roomName", m_roomName);
  // Nested properties are rendered by their own toString() and embedded as one entry.
  helper.append("m_properties.toString()", m_properties.toString());
  helper.append("m_createdUtcMillis", m_createdUtcMillis);
  helper.append("m_lastModifiedUtcMillis", m_lastModifiedUtcMillis);
  return helper.toString();
}

// Compares the full state, not just the identity: two copies with the same m_roomId but different
// modification times are unequal.
bool Room::operator==(const Room& other) const {
  return m_isNull == other.m_isNull && m_roomId == other.m_roomId &&
         m_roomType == other.m_roomType && m_roomName == other.m_roomName &&
         m_properties == other.m_properties && m_createdUtcMillis == other.m_createdUtcMillis &&
         m_lastModifiedUtcMillis == other.m_lastModifiedUtcMillis;
}
