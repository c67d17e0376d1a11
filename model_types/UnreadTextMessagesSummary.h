#pragma once
// The unread text messages of one user, per room.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UnreadTextMessagesSummary {
 public:
  // The null summary.
  UnreadTextMessagesSummary() = default;
  UnreadTextMessagesSummary(qint64 userId, const QMap<qint64, FlatSet<qint64>>& roomIdToUnreadTextMessageIdsMap);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  const QMap<qint64, FlatSet<qint64>>& roomIdToUnreadTextMessageIdsMap() const {
    return m_roomIdToUnreadTextMessageIdsMap;
  }

  // The sum over the rooms: a message unread in two rooms' sets counts twice.
  qint32 unreadTextMessagesTotalCount() const;
  // 0 for a room without an entry.
  qint32 unreadTextMessagesByRoomCount(qint64 roomId) const;
  FlatSet<qint64> unreadTextMessageIdsByRoomId(qint64 roomId) const {
    return m_roomIdToUnreadTextMessageIdsMap.value(roomId);
  }
  FlatSet<qint64> unreadTextMessageIdsInAllRooms() const;

  QString toString() const;

  // Empty for the null summary, else an argument list: Int64 user id, then per room (ascending)
  // Int64 room id and Int64List its unread ids.
  QByteArray toByteArray() const;
  // The null summary for empty bytes (silently) and for malformed ones (logged).
  static UnreadTextMessagesSummary fromByteArray(const QByteArray& bytes);

  bool operator==(const UnreadTextMessagesSummary& other) const;
  bool operator!=(const UnreadTextMessagesSummary& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  QMap<qint64, FlatSet<qint64>> m_roomIdToUnreadTextMessageIdsMap;
};
