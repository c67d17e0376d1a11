/*
 * Links a user to a room with the properties of that membership. Equality and hash take in the
 * null flag, both ids and the properties, while isSameEntities looks at the ids alone.
 */
#include "model_types/UserToRoomRelation.h"

#include <QByteArrayView>
#include <QHashFunctions>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ByteArrayWriter.h"
#include "model_types/RecordText.h"

UserToRoomRelation::UserToRoomRelation(qint64 userId, qint64 roomId,
                                       const UserToRoomRelationProperties& properties)
    : m_isNull(false), m_userId(userId), m_roomId(roomId), m_properties(properties) {}

bool UserToRoomRelation::isSameEntities(const UserToRoomRelation& other) const {
  return m_userId == other.m_userId && m_roomId == other.m_roomId;
}

// Covers the same four fields as operator==, as a hash must: equal relations have to give equal
// bytes. A field added to one belongs in the other.
std::size_t UserToRoomRelation::hashCode(std::size_t seed) const {
  ByteArrayWriter bytes;
  bytes.writeInt8(m_isNull ? 1 : 0);
  bytes.writeInt64(m_userId);
  bytes.writeInt64(m_roomId);
  bytes.writeByteArray(m_properties.toByteArray());
  return qHash(QByteArrayView(bytes), seed);
}

QString UserToRoomRelation::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userId", m_userId);
  helper.append("m_roomId", m_roomId);
  helper.append("m_properties.toString()", m_properties.toString());
  return helper.toString();
}

bool UserToRoomRelation::operator==(const UserToRoomRelation& other) const {
  return m_isNull == other.m_isNull && m_userId == other.m_userId && m_roomId == other.m_roomId &&
         m_properties == other.m_properties;
}

// Qt's hash containers find this free function by argument-dependent lookup when relations serve
// as keys.
std::size_t qHash(const UserToRoomRelation& relation, std::size_t seed) {
  return relation.hashCode(seed);
}
