#pragma once
#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QtGlobal>

#include <functional>

#include "core/prime/FlatSet.h"

class DiscussionChart;
class EntityIdRange;
class EntityIdToLastModifiedMap;
class EntityPageList;
class IssueChart;
class IssueFilter;
class TextMessage;
class TextMessageSet;
class TextMessageType;
class TimeRange;
class UnreadTextMessagesSummary;

class TextMessageDao {
 public:
  virtual ~TextMessageDao() {}

  virtual qint64 nextTextMessageId() = 0;
  virtual void insertTextMessage(const TextMessage& textMessage) = 0;
  // The same as inserting each in turn; a store that can do it with fewer statements does.
  virtual void insertTextMessages(const QList<TextMessage>& textMessages);
  // Inserts each message whose id no row holds yet (of a repeated id the first) and returns the
  // rows as the database then holds them.
  virtual TextMessageSet insertAbsentTextMessages(const QList<TextMessage>& textMessages);
  // An id without a row changes nothing.
  virtual void updateTextMessage(const TextMessage& textMessage) = 0;
  virtual void deleteTextMessageByTextMessageId(qint64 textMessageId) = 0;
  virtual void deleteTextMessagesByUserId(qint64 userId) = 0;
  virtual void deleteTextMessagesByRoomId(qint64 roomId) = 0;
  // Both ends of the range included.
  virtual void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) = 0;
  virtual TextMessage findTextMessageByTextMessageId(qint64 textMessageId) = 0;
  virtual TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
  virtual TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) = 0;
  virtual TextMessageSet selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                                       const TextMessageType& type) = 0;
  virtual IssueChart issueChart(const IssueFilter& filter) = 0;
  virtual FlatSet<qint64> selectAllTextMessageIds() = 0;
  virtual FlatSet<qint64> selectTextMessageIdsByUserId(qint64 userId) = 0;
  virtual FlatSet<qint64> selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
  virtual TextMessageSet selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds) = 0;
  // Those of the ids that have a row, without reading the rows.
  virtual FlatSet<qint64> selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds);
  virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) = 0;
  virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) = 0;
  // The room's ids above afterTextMessageId with their last-modified times, at most limit of them
  // (all for a negative limit), the lowest first: a large room's map read a share at a time.
  virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMapAfter(qint64 roomId, qint64 afterTextMessageId,
                                                                        int limit) = 0;
  virtual QByteArray textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) = 0;
  // Whether textMessageSummaryChecksum answers without reading the database. When not, a store
  // that keeps the rooms' maps reads the next share of the room's, at most maxRows rows, adds the
  // rows it read to *rowsRead, and tells whether the map is whole now. A plain store reads when
  // asked: true.
  virtual bool prepareTextMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage, int maxRows,
                                                 qint64* rowsRead);
  // The room's map cut into pages of textMessagesPerPage (EntityIdToLastModifiedMap::paginate).
  virtual EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int textMessagesPerPage) = 0;
  // The newest messages of the room (all threads) with an id above afterTextMessageId, at most
  // limit of them (all for a negative limit), ascending.
  virtual TextMessageSet selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int limit) = 0;
  // At most limit messages of one thread (the parent id) just below beforeTextMessageId.
  virtual TextMessageSet selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                          qint64 beforeTextMessageId, int limit) = 0;
  // At most limit messages of one thread just above afterTextMessageId.
  virtual TextMessageSet selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                      qint64 afterTextMessageId, int limit) = 0;
  virtual UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) = 0;
  // The same summary, read from the database by a connection of its own on a worker thread: the
  // writes made so far are committed first, the changes made after this call are not in it. The
  // null summary when the read failed. A store that cannot read aside (a database in memory, or
  // one without a write-ahead log, whose readers would hold up its writer) reads it here, now.
  virtual QFuture<UnreadTextMessagesSummary> readUnreadTextMessagesSummaryAside(qint64 userId);
  // Whether unreadTextMessagesSummaryByUserId answers without reading the user's messages on the
  // calling thread. When not, a store that keeps summaries starts reading it aside and calls
  // whenReady on the calling thread once it has it. A plain store reads when asked: true.
  virtual bool prepareUnreadTextMessagesSummaryByUserId(qint64 userId, const std::function<void()>& whenReady);
  virtual void setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& textMessageIds, qint64 userId,
                                                            qint64 readUtcMillis) = 0;
  // Returns the ids of the messages it marked.
  virtual FlatSet<qint64> setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                                       qint64 readUtcMillis) = 0;
  virtual FlatSet<qint64> selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) = 0;
  virtual DiscussionChart discussionChartByRoomId(qint64 roomId) = 0;
  virtual qint64 textMessageCount() = 0;
  // First and last id of the room's top-level messages created within the time range, or a null
  // range.
  virtual EntityIdRange topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId,
                                                                              const TimeRange& range) = 0;
};
