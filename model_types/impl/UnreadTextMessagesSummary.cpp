#include "model_types/UnreadTextMessagesSummary.h"

#include <QDebug>

#include "core/prime/CsvUtil.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

UnreadTextMessagesSummary::UnreadTextMessagesSummary(qint64 userId,
                                                     const QMap<qint64, FlatSet<qint64>>& roomIdToUnreadTextMessageIdsMap)
    : m_isNull(false), m_userId(userId), m_roomIdToUnreadTextMessageIdsMap(roomIdToUnreadTextMessageIdsMap) {}

qint32 UnreadTextMessagesSummary::unreadTextMessagesTotalCount() const {
  qint32 count = 0;
  for (const FlatSet<qint64>& ids : m_roomIdToUnreadTextMessageIdsMap)
    count += qint32(ids.size());
  return count;
}

qint32 UnreadTextMessagesSummary::unreadTextMessagesByRoomCount(qint64 roomId) const {
  const auto it = m_roomIdToUnreadTextMessageIdsMap.constFind(roomId);
  return it == m_roomIdToUnreadTextMessageIdsMap.cend() ? 0 : qint32(it->size());
}

FlatSet<qint64> UnreadTextMessagesSummary::unreadTextMessageIdsInAllRooms() const {
  FlatSet<qint64> ids;
  for (const FlatSet<qint64>& roomIds : m_roomIdToUnreadTextMessageIdsMap)
    ids.unite(roomIds);
  return ids;
}

QString UnreadTextMessagesSummary::toString() const {
  if (m_isNull)
    return QStringLiteral("UnreadTextMessagesSummary[Null]");
  QString text = QLatin1String("UnreadTextMessagesSummary[m_userId=") + QString::number(m_userId);
  for (auto it = m_roomIdToUnreadTextMessageIdsMap.cbegin(); it != m_roomIdToUnreadTextMessageIdsMap.cend(); ++it) {
    text += QLatin1String(", {roomId=") + QString::number(it.key()) + QLatin1String(", textMessageIds=[") +
            CsvUtil::toCsv(it.value().list(), 10) + QLatin1String("]}");
  }
  return text + QLatin1Char(']');
}

QByteArray UnreadTextMessagesSummary::toByteArray() const {
  if (m_isNull)
    return QByteArray();
  ArgList args;
  args.appendInt64(m_userId);
  for (auto it = m_roomIdToUnreadTextMessageIdsMap.cbegin(); it != m_roomIdToUnreadTextMessageIdsMap.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendInt64List(it.value());
  }
  return args.data();
}

UnreadTextMessagesSummary UnreadTextMessagesSummary::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return UnreadTextMessagesSummary();
  ArgReader reader(bytes);
  const qint64 userId = reader.nextInt64();
  QMap<qint64, FlatSet<qint64>> roomIdToUnreadTextMessageIdsMap;
  while (reader.hasNext()) {
    const qint64 roomId = reader.nextInt64();
    const QList<qint64> unreadTextMessageIds = reader.nextInt64List();
    if (reader.hasError())
      break;
    roomIdToUnreadTextMessageIdsMap.insert(roomId, FlatSet<qint64>(unreadTextMessageIds));
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return UnreadTextMessagesSummary();
  }
  return UnreadTextMessagesSummary(userId, roomIdToUnreadTextMessageIdsMap);
}

bool UnreadTextMessagesSummary::operator==(const UnreadTextMessagesSummary& other) const {
  return m_isNull == other.m_isNull && m_userId == other.m_userId &&
         m_roomIdToUnreadTextMessageIdsMap == other.m_roomIdToUnreadTextMessageIdsMap;
}
