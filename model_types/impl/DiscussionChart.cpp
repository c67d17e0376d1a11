#include "model_types/DiscussionChart.h"

#include <QDebug>

#include "core/prime/CsvUtil.h"
#include "model_types/TextMessage.h"
#include "model_types/impl/DiscussionChartSerializer_p.h"

DiscussionChart::DiscussionChart(qint64 roomId, const FlatSet<qint64>& topLevelTextMessageIds,
                                 const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap,
                                 const QMap<qint64, qint64>& textMessageIdToCreatedUtcMillisMap)
    : m_isNull(false),
      m_roomId(roomId),
      m_topLevelTextMessageIds(topLevelTextMessageIds),
      m_topLevelToChildrenMap(topLevelToChildrenMap),
      m_textMessageIdToCreatedUtcMillisMap(textMessageIdToCreatedUtcMillisMap) {}

QList<qint64> DiscussionChart::allTextMessageIdsSortedInTreeOrder() const {
  QList<qint64> ids;
  ids.reserve(m_textMessageIdToCreatedUtcMillisMap.size());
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
  m_textMessageIdToCreatedUtcMillisMap.insert(textMessageId, textMessage.createdUtcMillis());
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
  m_textMessageIdToCreatedUtcMillisMap.remove(textMessageId);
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
