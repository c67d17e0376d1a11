#include "model_types/UsersToRoomsChart.h"

#include <QList>

#include <utility>

#include "core/misc/CryptUtil.h"
#include "core/prime/ToStringHelper.h"
#include "core/serialization/ByteArrayWriter.h"
#include "model_types/RecordText.h"

namespace {

void writePairs(ByteArrayWriter* bytes, const EntityIdToLastModifiedMap& pairs) {
  for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
    bytes->writeInt64(it.key());
    bytes->writeInt64(it.value());
  }
}

// The bytes of memberships' settings, made once for each distinct value: a company's thousands of
// memberships carry a handful of values, and making the bytes of one costs more than hashing them.
class PropertiesBytes {
 public:
  const QByteArray& of(const UserToRoomRelationProperties& properties) {
    for (const auto& [known, bytes] : m_known) {
      if (known == properties)
        return bytes;
    }
    if (m_known.size() == kKept)
      m_known.removeFirst();
    m_known.append({properties, properties.toByteArray()});
    return m_known.constLast().second;
  }

 private:
  static constexpr qsizetype kKept = 8;
  QList<std::pair<UserToRoomRelationProperties, QByteArray>> m_known;
};

}  // namespace

UsersToRoomsChart::UsersToRoomsChart(qint64 targetUserId,
                                     const EntityIdToLastModifiedMap& userIdToLastModifiedPairs,
                                     const EntityIdToLastModifiedMap& roomIdToLastModifiedPairs,
                                     const UserToRoomRelationSet& userToRoomRelations)
    : m_isNull(false),
      m_targetUserId(targetUserId),
      m_userIdToLastModifiedPairs(userIdToLastModifiedPairs),
      m_roomIdToLastModifiedPairs(roomIdToLastModifiedPairs),
      m_userToRoomRelations(userToRoomRelations) {}

// Hashed a share at a time as they are written: a chart of a hundred thousand memberships is tens
// of megabytes, which holding whole before hashing took the window longer than the hashing.
QByteArray UsersToRoomsChart::checksum() const {
  constexpr qsizetype kShareBytes = 256 * 1024;
  Sha1Digest digest;
  ByteArrayWriter bytes;
  const auto hashShare = [&] {
    digest.add(bytes);
    bytes.resize(0);
  };
  bytes.writeInt8(m_isNull ? 1 : 0);
  bytes.writeInt64(m_targetUserId);
  writePairs(&bytes, m_userIdToLastModifiedPairs);
  writePairs(&bytes, m_roomIdToLastModifiedPairs);
  PropertiesBytes propertiesBytes;
  for (const UserToRoomRelation& relation : m_userToRoomRelations) {
    // The membership's own null flag is not part of the hashed bytes.
    bytes.writeInt64(relation.userId());
    bytes.writeInt64(relation.roomId());
    bytes.writeByteArray(propertiesBytes.of(relation.properties()));
    if (bytes.size() >= kShareBytes)
      hashShare();
  }
  hashShare();
  return digest.result();
}

QString UsersToRoomsChart::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_targetUserId", m_targetUserId);
  helper.append("m_userIdToLastModifiedPairs.size()", m_userIdToLastModifiedPairs.size());
  helper.append("m_roomIdToLastModifiedPairs.size()", m_roomIdToLastModifiedPairs.size());
  helper.append("m_userToRoomRelations.size()", m_userToRoomRelations.size());
  return helper.toString();
}

QString UsersToRoomsChart::toDetailedString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_targetUserId", m_targetUserId);
  helper.append("m_userIdToLastModifiedPairs.toString()", m_userIdToLastModifiedPairs.toString());
  helper.append("m_roomIdToLastModifiedPairs.toString()", m_roomIdToLastModifiedPairs.toString());
  helper.append("m_userToRoomRelations.toString()", m_userToRoomRelations.toString());
  return helper.toString();
}

bool UsersToRoomsChart::operator==(const UsersToRoomsChart& other) const {
  return m_isNull == other.m_isNull && m_targetUserId == other.m_targetUserId &&
         m_userIdToLastModifiedPairs == other.m_userIdToLastModifiedPairs &&
         m_roomIdToLastModifiedPairs == other.m_roomIdToLastModifiedPairs &&
         m_userToRoomRelations == other.m_userToRoomRelations;
}
