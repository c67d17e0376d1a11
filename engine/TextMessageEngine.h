/*
 * Defines the abstract interface through which messages are stored, looked up, marked as read and
 * compared for synchronisation. Writes take single messages, lists or sets, while lookups hand
 * back values that stay as they were when the store changes later. For synchronisation, a room can
 * be compared by one checksum, then by pages, then by a map of ids to modification times. The
 * checksum and the unread summary can be costly, so each has a prepare method that spreads or
 * moves the reading before the const method is asked.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "core/prime/FlatSet.h"

class DiscussionChart;
class EntityIdRange;
class EntityIdToLastModifiedMap;
class EntityPageList;
class IssueChart;
class IssueFilter;
class TextMarkupType;
class TextMessage;
class TextMessageProperties;
class TextMessageSet;
class TextMessageType;
class UnreadTextMessagesSummary;

class TextMessageEngine : public QObject {
 public:
  explicit TextMessageEngine(QObject* parent) : QObject(parent) {}

  virtual qint64 nextTextMessageId() = 0;
  // The new message's id.
  virtual qint64 createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                                   const TextMessageType& textMessageType, const TextMarkupType& textMarkupType,
                                   const QString& text, const TextMessageProperties& properties) = 0;
  // Returns nothing, so a caller that needs the id must take it from elsewhere, unlike with the
  // overload above.
  virtual void createTextMessage(const TextMessage& textMessage) = 0;
  // createTextMessage() for each, announced together: the messages stored are one event's set.
  virtual void createTextMessages(const QList<TextMessage>& textMessages) = 0;
  virtual void updateTextMessage(const TextMessage& textMessage) = 0;
  virtual void createOrUpdateTextMessages(const TextMessageSet& textMessages) = 0;
  virtual void deleteTextMessageByTextMessageId(qint64 textMessageId) = 0;
  virtual void deleteTextMessagesByUserId(qint64 userId) = 0;
  virtual void deleteTextMessagesByRoomId(qint64 roomId) = 0;
  virtual void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) = 0;
  // The result is a value, so a miss cannot appear as a null pointer; the caller has to examine
  // the object returned.
  virtual TextMessage findTextMessageByTextMessageId(qint64 textMessageId) const = 0;
  // Those of the ids that have a stored message, asked in one go.
  virtual FlatSet<qint64> existingTextMessageIds(const FlatSet<qint64>& textMessageIds) const = 0;
  // No room is passed: the message id alone has to determine it.
  virtual TextMessage findPreviousTextMessageInRoom(qint64 textMessageId) const = 0;
  virtual TextMessage lastTextMessageByRoomId(qint64 roomId) const = 0;
  virtual TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) const = 0;
  virtual TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) const = 0;
  virtual TextMessage lastTextMessageInMainThreadByUserIdAndRoomId(qint64 userId, qint64 roomId) const = 0;
  virtual TextMessage lastTextMessageInDiscussionByUserIdAndParentTextMessageId(qint64 userId,
                                                                                 qint64 parentTextMessageId) const = 0;
  virtual TextMessageSet textMessagesByTextMessageIdsAndUserId(const FlatSet<qint64>& textMessageIds,
                                                               qint64 userId) const = 0;
  virtual TextMessageSet textMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                                 const TextMessageType& textMessageType) const = 0;
  virtual IssueChart issueChart(const IssueFilter& filter) const = 0;
  // A list where other id lookups use FlatSet, because the order of the ids is part of the answer.
  virtual QList<qint64> meetingTextMessageIdsByUserIdSortedByMeetingDateTime(qint64 userId) const = 0;
  virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) const = 0;
  virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const = 0;
  virtual DiscussionChart discussionChartByRoomId(qint64 roomId) const = 0;
  virtual FlatSet<qint64> discussionTextMessageIdsByTopLevelTextMessageId(qint64 textMessageId) const = 0;
  virtual FlatSet<qint64> discussionUserIdsByTopLevelTextMessageId(qint64 textMessageId) const = 0;
  // Compare checksums only when both were made with the same perPage: 250 messages fall into 3
  // pages at 100 but 5 at 50. Called unprepared, this reads the database within the call. The
  // prepare method below is repeated while it returns false, and since it adds to *rowsRead, the
  // counter needs a starting value before the first call.
  virtual QByteArray textMessageSummaryChecksum(qint64 roomId, int perPage) const = 0;
  // Whether textMessageSummaryChecksum answers without reading the database; when not, the next
  // share of what it is computed from is read, at most maxRows rows, and the rows read are added
  // to *rowsRead.
  virtual bool prepareTextMessageSummaryChecksum(qint64 roomId, int perPage, int maxRows, qint64* rowsRead) = 0;
  // The room's id-to-last-modified map cut into pages of perPage, as synchronisation compares them.
  virtual EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int perPage) const = 0;
  virtual TextMessageSet latestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int count) const = 0;
  // Unlike latestTextMessagesInRoom, this and the next method take a parent id, so paging can stay
  // within one discussion.
  virtual TextMessageSet previousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 textMessageId,
                                                    int count) const = 0;
  virtual TextMessageSet nextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId, qint64 textMessageId,
                                                int count) const = 0;
  // Each message carries its own time here, and QMap keeps one per id, so inserting an id twice
  // leaves the later value. The markAsRead methods below take no time from the caller.
  virtual void setTextMessageReadTimestamps(qint64 readerUserId,
                                            const QMap<qint64, qint64>& readTimestampByTextMessageId) = 0;
  // With the prepare method below, the caller goes on directly when it returns true and from
  // whenReady when it returns false. Whatever the callback captures must still exist when it runs.
  virtual UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) const = 0;
  // Whether unreadTextMessagesSummaryByUserId answers without reading the user's messages here;
  // when not, they are read on a worker thread and whenReady follows on this thread.
  virtual bool prepareUnreadTextMessagesSummaryByUserId(qint64 userId, const std::function<void()>& whenReady) = 0;
  virtual void markAsReadTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds, qint64 userId) = 0;
  // The room comes first here, but the user comes first in lastTextMessageByUserIdAndRoomId; both
  // are qint64, so swapped arguments compile without a warning.
  virtual void markAsReadAllUnreadTextMessagesInRoom(qint64 roomId, qint64 userId) = 0;
  virtual FlatSet<qint64> userIdsWhoCreatedTextMessagesInRoom(qint64 roomId) const = 0;
  virtual qint64 textMessageCount() const = 0;
};
