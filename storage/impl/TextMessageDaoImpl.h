#pragma once
// The table TEXT_MESSAGE: the messages of every room, with the synchronisation maps and checksums,
// the read marks kept in each message's properties, the unread summaries and the discussion and
// issue charts computed from it.
#include "storage/TextMessageDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class TextMessageDaoImpl : public TextMessageDao {
 public:
  // Creates the table and its indexes when missing; throws DataLayerException.
  explicit TextMessageDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~TextMessageDaoImpl() override;

  TextMessageDaoImpl(const TextMessageDaoImpl&) = delete;
  TextMessageDaoImpl& operator=(const TextMessageDaoImpl&) = delete;

  qint64 nextTextMessageId() override;
  void insertTextMessage(const TextMessage& textMessage) override;
  TextMessageSet insertAbsentTextMessages(const QList<TextMessage>& textMessages) override;
  void updateTextMessage(const TextMessage& textMessage) override;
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
  EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int textMessagesPerPage) override;
  TextMessageSet selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int limit) override;
  TextMessageSet selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                  qint64 beforeTextMessageId, int limit) override;
  TextMessageSet selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 afterTextMessageId,
                                              int limit) override;
  UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) override;
  QFuture<UnreadTextMessagesSummary> readUnreadTextMessagesSummaryAside(qint64 userId) override;
  // A database file smaller than this is read here even when asked to read aside: it takes a few
  // milliseconds, less than a worker thread and its connection would.
  static constexpr qint64 DefaultSmallDatabaseBytes = 4 * 1024 * 1024;
  // For tests, which read aside in databases of a few rows.
  static void setSmallDatabaseBytes(qint64 bytes);
  void setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& textMessageIds, qint64 userId,
                                                    qint64 readUtcMillis) override;
  FlatSet<qint64> setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                               qint64 readUtcMillis) override;
  FlatSet<qint64> selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) override;
  DiscussionChart discussionChartByRoomId(qint64 roomId) override;
  qint64 textMessageCount() override;
  EntityIdRange topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId, const TimeRange& range) override;

 private:
  qint64 databaseBytes();
  // The ten columns of "SELECT *" in table order.
  static TextMessage fromRow(SQLiteStatementWrapper* statement);
  // The first row as a message, or the null message.
  static TextMessage firstTextMessage(SQLiteStatementWrapper* statement);
  // Every row as a message, in the order the statement yields them; room is made at once for the
  // rows expected (at most a bound), so that a page grows no list.
  static QList<TextMessage> allTextMessages(SQLiteStatementWrapper* statement, qsizetype expectedRowCount = 0);
  // The first column of every row.
  static FlatSet<qint64> idsOfFirstColumn(SQLiteStatementWrapper* statement);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
