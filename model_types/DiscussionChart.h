#pragma once
// The shape of one room's message tree: its top-level messages, the comments in the discussion of
// each, and the creation time of every message. Kept per room by the storage cache, which changes it
// message by message.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class TextMessage;

class DiscussionChart {
 public:
  struct CreatedTime {
    qint64 textMessageId;
    qint64 createdUtcMillis;
  };
  // Ascending by message id, one entry per message. A room's history is loaded whole and in id
  // order, so a sorted list takes it in by appending, where a map would allocate a node per message.
  using CreatedTimes = QList<CreatedTime>;

  // The null chart.
  DiscussionChart() = default;
  DiscussionChart(qint64 roomId, const FlatSet<qint64>& topLevelTextMessageIds,
                  const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap,
                  const QMap<qint64, qint64>& textMessageIdToCreatedUtcMillisMap);
  // Times out of order or with a repeated id are sorted, the later of equal ids kept.
  static DiscussionChart withCreatedTimes(qint64 roomId, const FlatSet<qint64>& topLevelTextMessageIds,
                                          const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap,
                                          const CreatedTimes& createdTimes);

  bool isNull() const { return m_isNull; }
  qint64 roomId() const { return m_roomId; }
  const FlatSet<qint64>& topLevelTextMessageIds() const { return m_topLevelTextMessageIds; }
  // Top-level message id to the ids of its comments.
  const QMap<qint64, FlatSet<qint64>>& topLevelToChildrenMap() const { return m_topLevelToChildrenMap; }
  // Every message, top-level or comment, with its creation time (UTC milliseconds).
  const CreatedTimes& createdTimes() const { return m_createdTimes; }
  // The same as a map, made on each call.
  QMap<qint64, qint64> textMessageIdToCreatedUtcMillisMap() const;

  bool hasChildren(qint64 textMessageId) const { return m_topLevelToChildrenMap.contains(textMessageId); }
  // Empty when the message has no comments.
  FlatSet<qint64> childrenTextMessageIds(qint64 textMessageId) const {
    return m_topLevelToChildrenMap.value(textMessageId);
  }
  // Each top-level id in ascending order followed by its comments in ascending order. Comments of
  // a parent that is not top-level are left out.
  QList<qint64> allTextMessageIdsSortedInTreeOrder() const;

  // Only the storage cache keeps charts up to date; both refuse a null chart and a message of
  // another room (logged).
  void onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(const TextMessage& textMessage);
  // Deleting a top-level message leaves its comments' entries: they go as each comment is deleted.
  void onTextMessageDeleted_usedByDiscussionChartCacheOnly(const TextMessage& textMessage);

  QString toString() const;

  QByteArray toByteArray() const;
  static DiscussionChart fromByteArray(const QByteArray& bytes);

 private:
  bool canBeModifiedFor(const TextMessage& textMessage) const;
  CreatedTimes::iterator createdTimeAtOrAfter(qint64 textMessageId);

  bool m_isNull = true;
  qint64 m_roomId = 0;
  FlatSet<qint64> m_topLevelTextMessageIds;
  QMap<qint64, FlatSet<qint64>> m_topLevelToChildrenMap;
  CreatedTimes m_createdTimes;
};

Q_DECLARE_TYPEINFO(DiscussionChart::CreatedTime, Q_PRIMITIVE_TYPE);
