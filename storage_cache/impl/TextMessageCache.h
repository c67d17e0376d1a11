#pragma once
// The text message table seen through memory: records from a bounded record cache; the
// synchronisation maps and checksums, the unread summaries, the authors of each room, each room's
// latest top-level message and the discussion and issue charts from caches of their own; paging,
// the other look-ups of a last message, id lists and counts straight from the database. Every write goes to the database first and memory
// is then corrected from what the database holds afterwards, except while a full disk lasts: then
// the user's read marks, and the changes of what memory holds, stay in memory alone.
#include <QByteArray>
#include <QString>

#include "storage/TextMessageDao.h"
#include "storage_cache/impl/DiscussionChartCache.h"
#include "storage_cache/impl/IssueChartCache.h"
#include "storage_cache/impl/LastTopLevelTextMessageCache.h"
#include "storage_cache/impl/TextMessageHash.h"
#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"
#include "storage_cache/impl/TextMessageSummaryChecksumCache.h"
#include "storage_cache/impl/UnkeptWrites.h"
#include "storage_cache/impl/UnreadTextMessagesSummaryCache.h"
#include "storage_cache/impl/UserIdsByRoomIdCache.h"

class StorageCache;

namespace storage_cache_impl {

class TextMessageCache : public TextMessageDao {
 public:
  // The storage cache gives the memberships, rooms and users that the unread summaries and the
  // issue charts need. Without unkeptWrites every failed write is thrown.
  TextMessageCache(TextMessageDao* textMessageDao, StorageCache* storageCache, UnkeptWrites* unkeptWrites = nullptr);
  ~TextMessageCache() override;
  TextMessageCache(const TextMessageCache&) = delete;
  TextMessageCache& operator=(const TextMessageCache&) = delete;

  qint64 nextTextMessageId() override;
  // An id the database already holds is logged and nothing is written (the database alone would
  // throw).
  void insertTextMessage(const TextMessage& textMessage) override;
  // As insertTextMessage for each in turn, the rows written and read back together.
  void insertTextMessages(const QList<TextMessage>& textMessages) override;
  // An id the database does not hold is logged and nothing is written.
  void updateTextMessage(const TextMessage& textMessage) override;
  // An id nobody holds is logged and nothing is written.
  void deleteTextMessageByTextMessageId(qint64 textMessageId) override;
  void deleteTextMessagesByUserId(qint64 userId) override;
  void deleteTextMessagesByRoomId(qint64 roomId) override;
  void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) override;
  TextMessage findTextMessageByTextMessageId(qint64 textMessageId) override;
  TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) override;
  TextMessageSet selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                               const TextMessageType& type) override;
  IssueChart issueChart(const IssueFilter& filter) override;
  FlatSet<qint64> selectAllTextMessageIds() override;
  FlatSet<qint64> selectTextMessageIdsByUserId(qint64 userId) override;
  FlatSet<qint64> selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  TextMessageSet selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds) override;
  FlatSet<qint64> selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds) override;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) override;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) override;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMapAfter(qint64 roomId, qint64 afterTextMessageId,
                                                                int limit) override;
  QByteArray textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) override;
  // Reads a room's map a share at a time, so that the comparison of a synchronisation's summaries
  // can bound the rows one turn of the window reads.
  bool prepareTextMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage, int maxRows,
                                         qint64* rowsRead) override;
  EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int textMessagesPerPage) override;
  TextMessageSet selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int limit) override;
  TextMessageSet selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                  qint64 beforeTextMessageId, int limit) override;
  TextMessageSet selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 afterTextMessageId,
                                              int limit) override;
  UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) override;
  bool prepareUnreadTextMessagesSummaryByUserId(qint64 userId, const std::function<void()>& whenReady) override;
  void setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& textMessageIds, qint64 userId,
                                                    qint64 readUtcMillis) override;
  FlatSet<qint64> setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                               qint64 readUtcMillis) override;
  FlatSet<qint64> selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) override;
  DiscussionChart discussionChartByRoomId(qint64 roomId) override;
  qint64 textMessageCount() override;
  EntityIdRange topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId, const TimeRange& range) override;

  // For the membership cache: call it after a membership of the user was inserted, replaced or
  // deleted (after the database write). The user's unread summary counts the messages of the rooms
  // the user belonged to when it was read, so it is dropped and read again on the next request.
  void onUserMembershipChanged(qint64 userId);

  // How many messages before and after one that a history shows are read with it on a miss.
  static constexpr qint64 kHistoryNeighbourRadius = 32;
  // The top-level messages around a top-level one in a discussion chart held now, the message
  // itself included; empty when no held chart lists it at the top level. Loads nothing.
  FlatSet<qint64> heldHistoryNeighbours(qint64 textMessageId) const;

  // How the batch of the latest writes ended.
  void onBatchEnded(bool isKept) { m_unkept.onBatchEnded(isKept); }
  // Writes the messages memory kept for a full disk that the database lacks; one that fails is
  // logged and left to the next synchronisation.
  void writeUnkept();
  void clear();
  // "TextMessageCache[m_textMessageHash.size()=..., ...]": the number held by each member.
  QString toString() const;
  // The snapshot part: the unread summaries, the discussion charts and the summary checksums.
  QByteArray toByteArray() const;
  // False when any part does not read; the parts read before the failure keep what they read, so
  // the caller clears on false.
  bool fromByteArray(const QByteArray& bytes);

 private:
  // The writes failed for want of room: memory keeps the messages and announces them as stored.
  void keepUnkept(const QList<TextMessage>& textMessages, const DataLayerException& exception);
  // From the first write the database did not keep until memory is dropped.
  bool isFullDiskLasting() const;
  // The user's read marks on the messages, in memory alone.
  void keepReadMarks(const FlatSet<qint64>& textMessageIds, qint64 userId, qint64 readUtcMillis);
  void notifyInserted(const TextMessage& textMessage);
  void notifyUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void notifyDeleted(const TextMessage& textMessage);

  TextMessageDao* m_textMessageDao;
  TextMessageHash m_textMessageHash;
  TextMessageIdToLastModifiedCache m_textMessageIdToLastModifiedCache;
  UnreadTextMessagesSummaryCache m_unreadTextMessagesSummaryCache;
  TextMessageSummaryChecksumCache m_textMessageSummaryChecksumCache;
  UserIdsByRoomIdCache m_userIdsByRoomIdCache;
  DiscussionChartCache m_discussionChartCache;
  IssueChartCache m_issueChartCache;
  LastTopLevelTextMessageCache m_lastTopLevelTextMessageCache;
  UnkeptWrites* m_unkeptWrites;
  UnkeptRecords<TextMessage> m_unkept;
};

}  // namespace storage_cache_impl
