#include "model_types/DiscussionChart.h"

#include <QDebug>

#include <algorithm>

#include "core/prime/CsvUtil.h"
#include "model_types/TextMessage.h"
#include "model_types/impl/DiscussionChartSerializer_p.h"

namespace {

bool isBefore(const DiscussionChart::CreatedTime& a, const DiscussionChart::CreatedTime& b) {
  return a.textMessageId < b.textMessageId;
}

DiscussionChart::CreatedTimes createdTimesOf(const QMap<qint64, qint64>& map) {
  DiscussionChart::CreatedTimes times;
  times.reserve(map.size());
  for (auto it = map.cbegin(); it != map.cend(); ++it) times.append({it.key(), it.value()});
  return times;
}

// As a map built by inserting the times in their order would hold them.
DiscussionChart::CreatedTimes sortedCreatedTimes(DiscussionChart::CreatedTimes times) {
  const auto isOutOfOrder = [](const DiscussionChart::CreatedTime& a, const DiscussionChart::CreatedTime& b) {
    return a.textMessageId >= b.textMessageId;
  };
  if (std::adjacent_find(times.cbegin(), times.cend(), isOutOfOrder) == times.cend())
    return times;
  std::stable_sort(times.begin(), times.end(), isBefore);
  DiscussionChart::CreatedTimes unique;
  unique.reserve(times.size());
  for (const DiscussionChart::CreatedTime& time : std::as_const(times)) {
    if (!unique.isEmpty() && unique.constLast().textMessageId == time.textMessageId)
      unique.last() = time;
    else
      unique.append(time);
  }
  return unique;
}

}  // namespace

DiscussionChart::DiscussionChart(qint64 roomId, const FlatSet<qint64>& topLevelTextMessageIds,
                                 const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap,
                                 const QMap<qint64, qint64>& textMessageIdToCreatedUtcMillisMap)
    : m_isNull(false),
      m_roomId(roomId),
      m_topLevelTextMessageIds(topLevelTextMessageIds),
      m_topLevelToChildrenMap(topLevelToChildrenMap),
      m_createdTimes(createdTimesOf(textMessageIdToCreatedUtcMillisMap)) {}

DiscussionChart DiscussionChart::withCreatedTimes(qint64 roomId, const FlatSet<qint64>& topLevelTextMessageIds,
                                                  const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap,
                                                  const CreatedTimes& createdTimes) {
  DiscussionChart chart(roomId, topLevelTextMessageIds, topLevelToChildrenMap, QMap<qint64, qint64>());
  chart.m_createdTimes = sortedCreatedTimes(createdTimes);
  return chart;
}

QMap<qint64, qint64> DiscussionChart::textMessageIdToCreatedUtcMillisMap() const {
  QMap<qint64, qint64> map;
  for (const CreatedTime& time : m_createdTimes) map.insert(map.cend(), time.textMessageId, time.createdUtcMillis);
  return map;
}

DiscussionChart::CreatedTimes::iterator DiscussionChart::createdTimeAtOrAfter(qint64 textMessageId) {
  return std::lower_bound(m_createdTimes.begin(), m_createdTimes.end(), CreatedTime{textMessageId, 0}, isBefore);
}

QList<qint64> DiscussionChart::allTextMessageIdsSortedInTreeOrder() const {
  QList<qint64> ids;
  ids.reserve(m_createdTimes.size());
  for (const qint64 topLevelTextMessageId : m_topLevelTextMessageIds) {
    ids.append(topLevelTextMessageId);
    const auto children = m_topLevelToChildrenMap.constFind(topLevelTextMessageId);
    if (children != m_topLevelToChildrenMap.cend())
      ids.append(children->list());
  }
  return ids;
}

bool DiscussionChart::canBeModifiedFor(const TextMessage& textMessage) const {
  if (m_isNull) {
    qCritical() << "The modifier method cannot be called on a null DiscussionChart.";
    return false;
  }
  if (textMessage.roomId() != m_roomId) {
    qCritical() << "Wrong roomId";
    return false;
  }
  return true;
}

void DiscussionChart::onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(const TextMessage& textMessage) {
  if (!canBeModifiedFor(textMessage))
    return;
  const qint64 textMessageId = textMessage.textMessageId();
  if (textMessage.isComment()) {
    // The parent is listed even when the chart has not seen it yet.
    m_topLevelTextMessageIds.insert(textMessage.parentTextMessageId());
    m_topLevelToChildrenMap[textMessage.parentTextMessageId()].insert(textMessageId);
  } else {
    m_topLevelTextMessageIds.insert(textMessageId);
  }
  // New messages come last: the end is tried first.
  if (m_createdTimes.isEmpty() || m_createdTimes.constLast().textMessageId < textMessageId) {
    m_createdTimes.append({textMessageId, textMessage.createdUtcMillis()});
    return;
  }
  const auto at = createdTimeAtOrAfter(textMessageId);
  if (at != m_createdTimes.end() && at->textMessageId == textMessageId)
    at->createdUtcMillis = textMessage.createdUtcMillis();
  else
    m_createdTimes.insert(at, {textMessageId, textMessage.createdUtcMillis()});
}

void DiscussionChart::onTextMessageDeleted_usedByDiscussionChartCacheOnly(const TextMessage& textMessage) {
  if (!canBeModifiedFor(textMessage))
    return;
  const qint64 textMessageId = textMessage.textMessageId();
  m_topLevelTextMessageIds.remove(textMessageId);
  if (textMessage.isComment()) {
    FlatSet<qint64>& siblings = m_topLevelToChildrenMap[textMessage.parentTextMessageId()];
    siblings.remove(textMessageId);
    if (siblings.isEmpty())
      m_topLevelToChildrenMap.remove(textMessage.parentTextMessageId());
  }
  const auto at = createdTimeAtOrAfter(textMessageId);
  if (at != m_createdTimes.end() && at->textMessageId == textMessageId)
    m_createdTimes.erase(at);
}

QString DiscussionChart::toString() const {
  QString text = QLatin1String("DiscussionChart[m_roomId=") + QString::number(m_roomId) +
                 QLatin1String(", m_topLevelTextMessageIds={") + CsvUtil::toCsv(m_topLevelTextMessageIds.list(), 10) +
                 QLatin1Char('}');
  for (auto it = m_topLevelToChildrenMap.cbegin(); it != m_topLevelToChildrenMap.cend(); ++it) {
    text += QLatin1String(", ") + QString::number(it.key()) + QLatin1String("={") +
            CsvUtil::toCsv(it.value().list(), 10) + QLatin1Char('}');
  }
  return text + QLatin1Char(']');
}

QByteArray DiscussionChart::toByteArray() const {
  return DiscussionChartSerializer::toByteArray(*this);
}

DiscussionChart DiscussionChart::fromByteArray(const QByteArray& bytes) {
  return DiscussionChartSerializer::fromByteArray(bytes);
}
