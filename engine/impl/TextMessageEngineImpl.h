/*
 * Puts reading, writing and deleting text messages behind the TextMessageEngine interface, working
 * on a Storage and an Engine that are handed in once and shared by the methods. Public writes rest
 * on private helpers that check a message and write it but emit nothing. The public method that
 * called them then reports the change through engineEvent(), so the order is check, write,
 * announce. Lookups are const and return their results by value.
 */
#pragma once

#include "engine/TextMessageEngine.h"

// Forward declarations are enough because the three types appear here only as pointers or
// references; a source file that uses their members has to include the full headers.
class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

// The only writer of text messages. A message enters and changes only when its author and room are
// stored; deleting it takes its discussion and attachments with it, each announced by itself.
class TextMessageEngineImpl : public TextMessageEngine {
  Q_OBJECT

 public:
  // Both arguments are kept as plain pointers, so the storage and the engine must outlive this
  // object.
  TextMessageEngineImpl(Storage* storage, Engine* engine);

  qint64 nextTextMessageId() override;
  qint64 createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                           const TextMessageType& textMessageType, const TextMarkupType& textMarkupType,
                           const QString& text, const TextMessageProperties& properties) override;
  // Nothing is returned, so a caller cannot tell from the call that a message was refused; the
  // reason goes to the log in canBeStored().
  void createTextMessage(const TextMessage& textMessage) override;
  void createTextMessages(const QList<TextMessage>& textMessages) override;
  void updateTextMessage(const TextMessage& textMessage) override;
  // Absent and present ids have to be told apart before writing, because insertIfStorable() relies
  // on the message being absent.
  void createOrUpdateTextMessages(const TextMessageSet& textMessages) override;
  // Replies have to go before their parent, since deleteOneTextMessage() expects the discussion to
  // be gone: with replies 8 and 9 under message 5, message 5 goes last.
  void deleteTextMessageByTextMessageId(qint64 textMessageId) override;
  void deleteTextMessagesByUserId(qint64 userId) override;
  void deleteTextMessagesByRoomId(qint64 roomId) override;
  void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) override;
  // An unknown id gives a null message, so check isNull() before using the result, as
  // TextMessageUtil::textMessagePlainText() does.
  TextMessage findTextMessageByTextMessageId(qint64 textMessageId) const override;
  FlatSet<qint64> existingTextMessageIds(const FlatSet<qint64>& textMessageIds) const override;
  TextMessage findPreviousTextMessageInRoom(qint64 textMessageId) const override;
  TextMessage lastTextMessageByRoomId(qint64 roomId) const override;
  TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) const override;
  TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) const override;
  TextMessage lastTextMessageInMainThreadByUserIdAndRoomId(qint64 userId, qint64 roomId) const override;
  TextMessage lastTextMessageInDiscussionByUserIdAndParentTextMessageId(qint64 userId,
                                                                         qint64 parentTextMessageId) const override;
  TextMessageSet textMessagesByTextMessageIdsAndUserId(const FlatSet<qint64>& textMessageIds,
                                                       qint64 userId) const override;
  // The result must stay ordered by ascending id: TextMessageUtil takes the last element as the
  // newest meeting, so from ids 4, 9 and 12 it proposes the next date from 12.
  TextMessageSet textMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                         const TextMessageType& textMessageType) const override;
  IssueChart issueChart(const IssueFilter& filter) const override;
  QList<qint64> meetingTextMessageIdsByUserIdSortedByMeetingDateTime(qint64 userId) const override;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) const override;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const override;
  DiscussionChart discussionChartByRoomId(qint64 roomId) const override;
  FlatSet<qint64> discussionTextMessageIdsByTopLevelTextMessageId(qint64 textMessageId) const override;
  FlatSet<qint64> discussionUserIdsByTopLevelTextMessageId(qint64 textMessageId) const override;
  QByteArray textMessageSummaryChecksum(qint64 roomId, int perPage) const override;
  bool prepareTextMessageSummaryChecksum(qint64 roomId, int perPage, int maxRows, qint64* rowsRead) override;
  EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int perPage) const override;
  TextMessageSet latestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int count) const override;
  TextMessageSet previousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 textMessageId,
                                            int count) const override;
  TextMessageSet nextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 textMessageId,
                                        int count) const override;
  void setTextMessageReadTimestamps(qint64 readerUserId,
                                    const QMap<qint64, qint64>& readTimestampByTextMessageId) override;
  UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) const override;
  // The callback arrives by reference and may be a temporary made from a lambda, so calling it
  // after this method has returned requires a copy.
  bool prepareUnreadTextMessagesSummaryByUserId(qint64 userId, const std::function<void()>& whenReady) override;
  void markAsReadTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds, qint64 userId) override;
  void markAsReadAllUnreadTextMessagesInRoom(qint64 roomId, qint64 userId) override;
  FlatSet<qint64> userIdsWhoCreatedTextMessagesInRoom(qint64 roomId) const override;
  qint64 textMessageCount() const override;

 signals:
  // The event is passed by reference: a direct connection sees the emitter's own object, while a
  // queued one needs EngineEvent to be copyable and known to Qt's meta-type system.
  void engineEvent(const EngineEvent& event);

 private:
  // Validate and write; the events are the caller's.
  bool doCreateTextMessage(const TextMessage& textMessage);
  // doCreateTextMessage() for a message known to be absent.
  bool insertIfStorable(const TextMessage& textMessage);
  // The earlier state is handed back through oldTextMessage because storage no longer holds it
  // after the write, and the caller may need both states for its event.
  bool doUpdateTextMessage(const TextMessage& textMessage, TextMessage* oldTextMessage);
  // The checks a message must pass wherever it is stored: its author and room exist and it is not
  // its own parent. Logs the first that fails.
  bool canBeStored(const TextMessage& textMessage) const;
  // Covers only part of canBeStored(): a message with id 7 and parent id 7 passes here when its
  // author and room exist, yet is refused there.
  bool authorAndRoomExist(const TextMessage& textMessage) const;
  // Deletes a message whose discussion is already gone: its attachments, then the message itself.
  void deleteOneTextMessage(qint64 textMessageId);
  // Unlike a FlatSet, the list keeps the order it is given and can repeat an id.
  void deleteTextMessagesOneByOne(const QList<qint64>& textMessageIds);

  // A const method can still change what this points to, so const on the lookups does not by
  // itself keep storage untouched.
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
