/*
 * Creates, updates, deletes and finds text messages, and announces changes through engineEvent.
 * Writes are checked against the stored author and room, while a missing parent is accepted
 * because comments may arrive first. Batches gather their new messages into one insert and their
 * results into few events. Receivers of events may write to storage themselves, so code that runs
 * after an event reads again what it depends on. Deletion takes a whole discussion from the
 * innermost comment outwards, and most other methods pass a query on to the storage.
 */
#include "engine/impl/TextMessageEngineImpl.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

#include "core/time/UtcClock.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/LocalDataItemEngine.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/User.h"
#include "storage/AttachmentDao.h"
#include "storage/RoomDao.h"
#include "storage/Storage.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"

namespace engine_impl {

namespace {

// A message without a date counts as starting at 0, so it sorts ahead of meetings with a later
// start.
qint64 meetingStartUtcMillis(const TextMessage& textMessage) {
  const DateTimeDuration& dateTimeDuration = textMessage.properties().dateTimeDuration();
  return dateTimeDuration.isNull() ? 0 : dateTimeDuration.dateTimeUtcMillis();
}

// QMap gives its values in key order, so two maps with the same ids yield their messages in the
// same order.
TextMessageSet valuesOf(const QMap<qint64, TextMessage>& textMessagesById) {
  return TextMessageSet(textMessagesById.values());
}

}  // namespace

TextMessageEngineImpl::TextMessageEngineImpl(Storage* storage, Engine* engine)
    : TextMessageEngine(engine), m_storage(storage), m_engine(engine) {}

qint64 TextMessageEngineImpl::nextTextMessageId() { return m_storage->textMessageDao()->nextTextMessageId(); }

qint64 TextMessageEngineImpl::createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                                                const TextMessageType& textMessageType,
                                                const TextMarkupType& textMarkupType, const QString& text,
                                                const TextMessageProperties& properties) {
  // One reading of the clock serves the edit time, the author's read mark, and the creation and
  // modification times, so they are all equal in a new message.
  const qint64 now = UtcClock::nowMillis();
  // The caller's properties are copied because the edit time and read marks are replaced; marks
  // passed in are dropped.
  TextMessageProperties ownProperties = properties;
  ownProperties.setLastEditedUtcMillis(now);
  // The author has read the own message.
  TextMessageReadTimestamps readTimestamps;
  readTimestamps.insert(userId, now);
  ownProperties.setTextMessageReadTimestamps(readTimestamps);
  const qint64 textMessageId = nextTextMessageId();
  createTextMessage(TextMessage(textMessageId, userId, roomId, parentTextMessageId, textMessageType, textMarkupType,
                                text, ownProperties, now, now));
  return textMessageId;
}

void TextMessageEngineImpl::createTextMessage(const TextMessage& textMessage) {
  if (!doCreateTextMessage(textMessage)) {
    qDebug() << "doCreateTextMessage failed";
    return;
  }
  // The flag is true here and in createTextMessages but false in createOrUpdateTextMessages, so
  // receivers can tell the two ways of arrival apart.
  emit engineEvent(TextMessagesCreatedEngineEvent(TextMessageSet(textMessage), true));
}

// Stores those messages of the list that are new and valid, and skips the others one by one with a
// log line. One bad message does not stop the rest.
void TextMessageEngineImpl::createTextMessages(const QList<TextMessage>& textMessages) {
  TextMessageDao* dao = m_storage->textMessageDao();
  FlatSet<qint64> ids;
  for (const TextMessage& textMessage : textMessages)
    ids.insert(textMessage.textMessageId());
  // Asked once for all of them; a message twice among them counts as held the second time.
  FlatSet<qint64> heldIds = dao->selectExistingTextMessageIds(ids);
  QList<TextMessage> newMessages;
  newMessages.reserve(textMessages.size());
  TextMessageSet created;
  created.reserve(textMessages.size());
  for (const TextMessage& textMessage : textMessages) {
    if (heldIds.contains(textMessage.textMessageId())) {
      qCritical().noquote() << EngineError::msgTextMessageAlreadyExistsWithTextMessageId(textMessage.textMessageId());
      qDebug() << "doCreateTextMessage failed";
      continue;
    }
    if (!canBeStored(textMessage)) {
      qDebug() << "doCreateTextMessage failed";
      continue;
    }
    // Marked as held only once accepted, so a refused message does not block a later one in the
    // list with the same id.
    heldIds.insert(textMessage.textMessageId());
    newMessages.append(textMessage);
    created.insert(textMessage);
  }
  // Without this, a list in which all were refused would still send an event with an empty set.
  if (newMessages.isEmpty())
    return;
  // All rows are in before the single event goes out, so a receiver can read any message it names.
  dao->insertTextMessages(newMessages);
  emit engineEvent(TextMessagesCreatedEngineEvent(created, true));
}

void TextMessageEngineImpl::updateTextMessage(const TextMessage& textMessage) {
  TextMessage oldTextMessage;
  if (!doUpdateTextMessage(textMessage, &oldTextMessage))
    return;
  emit engineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet(textMessage), TextMessageSet(oldTextMessage)));
}

// Sorts each message into one of three cases: not stored yet, stored with other database keys or
// another parent, or stored in the same place. The first is queued for a common insert, the second
// is deleted and created anew, and the third is updated. Created and updated messages are
// announced at the end, but the deletions of the second case send their events during the loop.
void TextMessageEngineImpl::createOrUpdateTextMessages(const TextMessageSet& textMessages) {
  TextMessageDao* dao = m_storage->textMessageDao();
  // Filled in ascending id order, so each insert appends.
  TextMessageSet created;
  TextMessageSet updated;
  TextMessageSet updatedOld;
  // Nearly every message of a batch is new in a first synchronisation.
  created.reserve(textMessages.size());
  // Asked once for the batch: in a first synchronisation nearly every message is new, and a look-up
  // of each would cost a statement per message for nothing. The answer holds until a receiver of an
  // event may have written; after that each message is looked up again.
  const FlatSet<qint64> heldIds = dao->selectExistingTextMessageIds(textMessages.textMessageIds());
  // Turns false at the first deletion below and stays so for the rest of the batch.
  bool heldIdsCurrent = true;
  // New messages go in together; anything else waits until they are in, so that it sees the
  // database as writing one message after another would leave it.
  QList<TextMessage> newMessages;
  newMessages.reserve(textMessages.size());
  // Writes the queue and empties it, so it can be called at any point and does nothing when no
  // message waits.
  const auto insertNewMessages = [&] {
    if (newMessages.isEmpty())
      return;
    dao->insertTextMessages(newMessages);
    newMessages.clear();
  };
  for (const TextMessage& textMessage : textMessages) {
    const qint64 textMessageId = textMessage.textMessageId();
    TextMessage stored;
    // Take a batch of 5, 6 and 7 in which only 6 is held. Message 5 is queued, 6 first flushes 5
    // and is then looked up, and 7 is queued for the flush after the loop. If 6 was moved to
    // another place, 7 is looked up as well.
    if (!heldIdsCurrent || heldIds.contains(textMessageId)) {
      insertNewMessages();
      stored = findTextMessageByTextMessageId(textMessageId);
    }
    if (stored.isNull()) {
      // The parent is not looked up: a comment may arrive before its parent.
      if (canBeStored(textMessage)) {
        newMessages.append(textMessage);
        created.insert(textMessage);
      }
    } else if (!TextMessage::isEqualByDatabaseKeysAndParent(textMessage, stored)) {
      // Checked at the new place first: a move that cannot be stored must not lose the message.
      if (!canBeStored(textMessage))
        continue;
      // A move is a deletion and a creation. Receivers first get deletion events, which cover the
      // comments and attachments too, and later find the message among the created ones, not the
      // updated ones.
      deleteTextMessageByTextMessageId(textMessageId);
      heldIdsCurrent = false;
      if (doCreateTextMessage(textMessage))
        created.insert(textMessage);
    } else {
      TextMessage oldTextMessage;
      // The two sets grow together, so each updated message has its former state in the other set.
      if (doUpdateTextMessage(textMessage, &oldTextMessage)) {
        updated.insert(textMessage);
        updatedOld.insert(oldTextMessage);
      }
    }
  }
  // Needed for the new messages after the last flush, and before the events, whose receivers may
  // look for them.
  insertNewMessages();
  if (!created.isEmpty())
    emit engineEvent(TextMessagesCreatedEngineEvent(created, false));
  if (!updated.isEmpty())
    emit engineEvent(TextMessagesUpdatedEngineEvent(updated, updatedOld));
}

// Guards against messages that refer to an unknown user or room. The user is tested first, so if
// both are missing only the user is logged.
bool TextMessageEngineImpl::authorAndRoomExist(const TextMessage& textMessage) const {
  if (m_storage->userDao()->findUserByUserId(textMessage.userId()).isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(textMessage.userId());
    return false;
  }
  if (m_storage->roomDao()->findRoomByRoomId(textMessage.roomId()).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(textMessage.roomId());
    return false;
  }
  return true;
}

// The full check for a message at a new place. It reads but does not write, so it can be asked
// before a deletion that could not be undone.
bool TextMessageEngineImpl::canBeStored(const TextMessage& textMessage) const {
  if (!authorAndRoomExist(textMessage))
    return false;
  // Such a message would be its own discussion.
  if (textMessage.parentTextMessageId() == textMessage.textMessageId()) {
    qCritical() << "TextMessage cannot be its own parent: textMessageId=" << textMessage.textMessageId();
    return false;
  }
  return true;
}

// Creates one message without announcing it; the callers do that, since they may gather several
// into one event. It returns false if the id is taken or the message fails canBeStored, and
// nothing is written then.
bool TextMessageEngineImpl::doCreateTextMessage(const TextMessage& textMessage) {
  TextMessageDao* dao = m_storage->textMessageDao();
  if (!dao->findTextMessageByTextMessageId(textMessage.textMessageId()).isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageAlreadyExistsWithTextMessageId(textMessage.textMessageId());
    return false;
  }
  return insertIfStorable(textMessage);
}

bool TextMessageEngineImpl::insertIfStorable(const TextMessage& textMessage) {
  if (!canBeStored(textMessage))
    return false;
  // The parent is not looked up: a comment may arrive before its parent.
  m_storage->textMessageDao()->insertTextMessage(textMessage);
  return true;
}

// Updates one message and leaves the event to the caller. On true, oldTextMessage holds the state
// before the change; on false it is left as it was, so callers must test the result before using
// it. A changed parent or key makes it a move, which also returns true.
bool TextMessageEngineImpl::doUpdateTextMessage(const TextMessage& textMessage, TextMessage* oldTextMessage) {
  TextMessageDao* dao = m_storage->textMessageDao();
  const TextMessage stored = dao->findTextMessageByTextMessageId(textMessage.textMessageId());
  if (stored.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessage.textMessageId());
    return false;
  }
  if (!TextMessage::isEqualByDatabaseKeysAndParent(textMessage, stored)) {
    qWarning() << "TextMessage database keys or parent changed";
    // Checked at the new place before anything goes: a refused move keeps the message where it is.
    if (!canBeStored(textMessage))
      return false;
    // The old message has to go first, as doCreateTextMessage refuses an id that is still stored.
    // Its deletion sends events of its own.
    deleteTextMessageByTextMessageId(textMessage.textMessageId());
    // A receiver of the deletion events may have changed what the new place needs; then the
    // message is gone, and announcing it as updated would be wrong.
    if (!doCreateTextMessage(textMessage))
      return false;
    *oldTextMessage = stored;
    return true;
  }
  // The parent equals the stored one on this path, so only the author and room need checking
  // again.
  if (!authorAndRoomExist(textMessage))
    return false;
  dao->updateTextMessage(textMessage);
  *oldTextMessage = stored;
  return true;
}

void TextMessageEngineImpl::deleteTextMessageByTextMessageId(qint64 textMessageId) {
  // Depth first without recursion: every comment goes with its own comments and attachments before
  // the next, and the message last. Parents are stored unchecked, so the chart may hold a cycle;
  // each message is taken at most once.
  struct Pending {
    qint64 textMessageId;
    // False on the first visit, when the comments are looked up and queued; true on the second,
    // when they are done and the message itself can go.
    bool discussionQueued;
  };
  TextMessageDao* dao = m_storage->textMessageDao();
  // The list serves as a stack. If message 1 has comments 2 and 3, and 2 has comment 4, then 3 and
  // 2 are pushed over 1, and 4 over 2. The deletions run 4, 2, 3, 1.
  QList<Pending> pending{{textMessageId, false}};
  // Holds every id ever pushed, beginning with the first. If 1 and 2 are each other's parent, 2 is
  // pushed as a comment of 1, but 1 is not pushed again, so 2 goes and then 1.
  QSet<qint64> taken{textMessageId};
  while (!pending.isEmpty()) {
    // Copied, because the entry may be removed or moved in memory by the changes to the list
    // below.
    const qint64 id = pending.last().textMessageId;
    if (pending.last().discussionQueued) {
      pending.removeLast();
      deleteOneTextMessage(id);
      continue;
    }
    // Set before any push, while last() is still this message.
    pending.last().discussionQueued = true;
    const TextMessage textMessage = dao->findTextMessageByTextMessageId(id);
    // Either the caller's id is unknown, or a receiver removed a queued comment in the meantime.
    // The entry is dropped and the rest goes on.
    if (textMessage.isNull()) {
      qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(id);
      pending.removeLast();
      continue;
    }
    // Read afresh for each message, because deletions and their receivers may have changed the
    // discussion since the last one.
    const DiscussionChart chart = dao->discussionChartByRoomId(textMessage.roomId());
    // The entry stays on the stack with its flag set, so the next round deletes it.
    if (!chart.hasChildren(id))
      continue;
    const FlatSet<qint64> children = chart.childrenTextMessageIds(id);
    // Pushed in reverse, so the smallest child is deleted first.
    for (auto it = children.list().crbegin(); it != children.list().crend(); ++it) {
      if (taken.contains(*it))
        continue;
      taken.insert(*it);
      pending.append({*it, false});
    }
  }
}

// Deletes one message after its attachments and announces it. Its comments are not looked at here;
// deleteTextMessageByTextMessageId has dealt with them before.
void TextMessageEngineImpl::deleteOneTextMessage(qint64 textMessageId) {
  TextMessageDao* dao = m_storage->textMessageDao();
  // Read again: a receiver of an earlier event of this deletion may have changed or removed it.
  const TextMessage textMessage = dao->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qDebug() << "TextMessage already deleted: textMessageId=" << textMessageId;
    return;
  }
  // A receiver of an attachment's deletion may attach another file: none may outlive its message.
  // Each attachment is tried once, so one that cannot be deleted does not hold the loop.
  QSet<qint64> tried;
  // Repeats until a pass meets no untried attachment. If deleting attachment 7 makes a receiver
  // attach 8, the first pass takes 7, the second takes 8, and the third finds nothing new and ends
  // the loop.
  for (bool triedNew = true; triedNew;) {
    triedNew = false;
    const AttachmentSet attachments = m_storage->attachmentDao()->selectAttachmentsByTextMessageId(textMessageId);
    for (const qint64 attachmentId : attachments.attachmentIds()) {
      if (tried.contains(attachmentId))
        continue;
      // Recorded before the attempt, so a deletion that leaves the attachment in place still
      // counts as tried.
      tried.insert(attachmentId);
      triedNew = true;
      // A receiver may also have deleted one of the list already.
      if (!m_storage->attachmentDao()->findAttachmentByAttachmentId(attachmentId).isNull())
        m_engine->attachmentEngine()->deleteAttachmentByAttachmentId(attachmentId);
    }
  }
  // The event names the message as it goes, with what receivers of those deletions changed.
  const TextMessage deletedTextMessage = dao->findTextMessageByTextMessageId(textMessageId);
  // A receiver removed the message meanwhile, so there is nothing left to delete or announce here.
  if (deletedTextMessage.isNull())
    return;
  dao->deleteTextMessageByTextMessageId(textMessageId);
  emit engineEvent(TextMessageDeletedEngineEvent(deletedTextMessage));
}

// Works through ids gathered before the first deletion. A comment may already have gone with its
// parent earlier in the list; its id is then logged as not found and passed over.
void TextMessageEngineImpl::deleteTextMessagesOneByOne(const QList<qint64>& textMessageIds) {
  for (const qint64 textMessageId : textMessageIds)
    deleteTextMessageByTextMessageId(textMessageId);
}

// Takes the comments of other users along when they belong to a discussion under one of this
// user's messages.
void TextMessageEngineImpl::deleteTextMessagesByUserId(qint64 userId) {
  deleteTextMessagesOneByOne(m_storage->textMessageDao()->selectTextMessageIdsByUserId(userId).list());
}

void TextMessageEngineImpl::deleteTextMessagesByRoomId(qint64 roomId) {
  deleteTextMessagesOneByOne(m_storage->textMessageDao()->textMessageIdToLastModifiedMap(roomId).keys());
}

// The range selects the messages to start from; their comments go too, even with ids outside it.
void TextMessageEngineImpl::deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) {
  deleteTextMessagesOneByOne(m_storage->textMessageDao()->textMessageIdToLastModifiedMap(roomId, range).keys());
}

TextMessage TextMessageEngineImpl::findTextMessageByTextMessageId(qint64 textMessageId) const {
  return m_storage->textMessageDao()->findTextMessageByTextMessageId(textMessageId);
}

FlatSet<qint64> TextMessageEngineImpl::existingTextMessageIds(const FlatSet<qint64>& textMessageIds) const {
  return m_storage->textMessageDao()->selectExistingTextMessageIds(textMessageIds);
}

// Finds the neighbour with the next smaller id in the same room, whether comment or top-level
// message. In a room with ids 3, 5 and 9, asking for 9 gives 5, and asking for 3 gives a null
// message.
TextMessage TextMessageEngineImpl::findPreviousTextMessageInRoom(qint64 textMessageId) const {
  TextMessageDao* dao = m_storage->textMessageDao();
  const TextMessage textMessage = dao->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull())
    return TextMessage();
  const EntityIdToLastModifiedMap map = textMessageIdToLastModifiedMap(textMessage.roomId());
  if (map.isEmpty())
    return TextMessage();
  auto it = map.constFind(textMessageId);
  // Nothing comes before the first entry, and stepping back from it would leave the map.
  if (it == map.cbegin())
    return TextMessage();
  // it may be the end: an id the map does not know comes after all of it.
  --it;
  return dao->findTextMessageByTextMessageId(it.key());
}

TextMessage TextMessageEngineImpl::lastTextMessageByRoomId(qint64 roomId) const {
  // Asks for a single message, so the set holds one at most, and none in an empty room.
  const TextMessageSet latest = m_storage->textMessageDao()->selectLatestTextMessagesInRoom(roomId, 0, 1);
  return latest.isEmpty() ? TextMessage() : latest.at(0);
}

TextMessage TextMessageEngineImpl::lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) const {
  return m_storage->textMessageDao()->lastTextMessageByUserIdAndRoomId(userId, roomId);
}

TextMessage TextMessageEngineImpl::lastTopLevelTextMessageInRoom(qint64 roomId) const {
  return m_storage->textMessageDao()->lastTopLevelTextMessageInRoom(roomId);
}

// Goes through the user's messages from the highest id down and stops at the first that is not a
// comment. Each step is a look-up, so a user with many recent comments costs more.
TextMessage TextMessageEngineImpl::lastTextMessageInMainThreadByUserIdAndRoomId(qint64 userId, qint64 roomId) const {
  const QList<qint64> ids = m_storage->textMessageDao()->selectTextMessageIdsByUserIdAndRoomId(userId, roomId).list();
  for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
    const TextMessage textMessage = findTextMessageByTextMessageId(*it);
    if (!textMessage.isNull() && !textMessage.isComment())
      return textMessage;
  }
  return TextMessage();
}

TextMessage TextMessageEngineImpl::lastTextMessageInDiscussionByUserIdAndParentTextMessageId(
    qint64 userId, qint64 parentTextMessageId) const {
  // For an unknown id or a comment this logs the fault and comes back empty; then only the given
  // message itself is examined below.
  FlatSet<qint64> ids = discussionTextMessageIdsByTopLevelTextMessageId(parentTextMessageId);
  // The top-level message belongs to the discussion but is not among its own children, so it is
  // added for the case that the user wrote only that one.
  ids.insert(parentTextMessageId);
  const QList<qint64>& list = ids.list();
  for (auto it = list.crbegin(); it != list.crend(); ++it) {
    const TextMessage textMessage = findTextMessageByTextMessageId(*it);
    if (!textMessage.isNull() && textMessage.userId() == userId)
      return textMessage;
  }
  return TextMessage();
}

TextMessageSet TextMessageEngineImpl::textMessagesByTextMessageIdsAndUserId(const FlatSet<qint64>& textMessageIds,
                                                                            qint64 userId) const {
  const TextMessageSet textMessages = m_storage->textMessageDao()->selectTextMessagesByTextMessageIds(textMessageIds);
  // Messages in rooms the user has no relation to are left out without a log line, so the result
  // may be smaller than the set of ids asked for.
  const FlatSet<qint64> roomIds = m_engine->userToRoomRelationEngine()->roomIdsByUserId(userId);
  QList<TextMessage> visible;
  for (const TextMessage& textMessage : textMessages) {
    if (roomIds.contains(textMessage.roomId()))
      visible.append(textMessage);
  }
  return TextMessageSet(visible);
}

TextMessageSet TextMessageEngineImpl::textMessagesByRoomIdsAndTextMessageType(
    const FlatSet<qint64>& roomIds, const TextMessageType& textMessageType) const {
  return m_storage->textMessageDao()->selectTextMessagesByRoomIdsAndTextMessageType(roomIds, textMessageType);
}

IssueChart TextMessageEngineImpl::issueChart(const IssueFilter& filter) const {
  return m_storage->textMessageDao()->issueChart(filter);
}

QList<qint64> TextMessageEngineImpl::meetingTextMessageIdsByUserIdSortedByMeetingDateTime(qint64 userId) const {
  const FlatSet<qint64> roomIds = m_engine->roomEngine()->roomsByUserId(userId).roomIds();
  QList<TextMessage> meetings =
      m_storage->textMessageDao()->selectTextMessagesByRoomIdsAndTextMessageType(roomIds, TextMessageType::Meeting)
          .list();
  // Earliest first, with undated meetings at 0. Meetings that start at the same moment have no
  // guaranteed order among themselves, as std::sort is not stable.
  std::sort(meetings.begin(), meetings.end(), [](const TextMessage& a, const TextMessage& b) {
    return meetingStartUtcMillis(a) < meetingStartUtcMillis(b);
  });
  QList<qint64> ids;
  ids.reserve(meetings.size());
  for (const TextMessage& meeting : meetings)
    ids.append(meeting.textMessageId());
  return ids;
}

EntityIdToLastModifiedMap TextMessageEngineImpl::textMessageIdToLastModifiedMap(qint64 roomId) const {
  return m_storage->textMessageDao()->textMessageIdToLastModifiedMap(roomId);
}

EntityIdToLastModifiedMap TextMessageEngineImpl::textMessageIdToLastModifiedMap(qint64 roomId,
                                                                                const EntityIdRange& range) const {
  return m_storage->textMessageDao()->textMessageIdToLastModifiedMap(roomId, range);
}

DiscussionChart TextMessageEngineImpl::discussionChartByRoomId(qint64 roomId) const {
  return m_storage->textMessageDao()->discussionChartByRoomId(roomId);
}

// Accepts a top-level message only. An unknown id and a comment are both logged and give an empty
// set, which looks the same as a message without comments.
FlatSet<qint64> TextMessageEngineImpl::discussionTextMessageIdsByTopLevelTextMessageId(qint64 textMessageId) const {
  const TextMessage textMessage = findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return FlatSet<qint64>();
  }
  if (textMessage.isComment()) {
    qCritical().noquote() << EngineError::msgTopLevelTextMessageExpectedByTextMessageId(textMessageId);
    return FlatSet<qint64>();
  }
  return discussionChartByRoomId(textMessage.roomId()).childrenTextMessageIds(textMessageId);
}

// Gives the authors of the comments, each once. The author of the top-level message is included
// only if he also commented.
FlatSet<qint64> TextMessageEngineImpl::discussionUserIdsByTopLevelTextMessageId(qint64 textMessageId) const {
  FlatSet<qint64> userIds;
  for (const qint64 commentId : discussionTextMessageIdsByTopLevelTextMessageId(textMessageId)) {
    const TextMessage comment = findTextMessageByTextMessageId(commentId);
    // A comment on the chart may be missing when it is looked up; the others still count.
    if (comment.isNull()) {
      qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(commentId);
      continue;
    }
    userIds.insert(comment.userId());
  }
  return userIds;
}

QByteArray TextMessageEngineImpl::textMessageSummaryChecksum(qint64 roomId, int perPage) const {
  return m_storage->textMessageDao()->textMessageSummaryChecksum(roomId, perPage);
}

bool TextMessageEngineImpl::prepareTextMessageSummaryChecksum(qint64 roomId, int perPage, int maxRows,
                                                              qint64* rowsRead) {
  return m_storage->textMessageDao()->prepareTextMessageSummaryChecksum(roomId, perPage, maxRows, rowsRead);
}

EntityPageList TextMessageEngineImpl::paginateTextMessagesByRoomId(qint64 roomId, int perPage) const {
  return m_storage->textMessageDao()->paginateTextMessagesByRoomId(roomId, perPage);
}

TextMessageSet TextMessageEngineImpl::latestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId,
                                                               int count) const {
  return m_storage->textMessageDao()->selectLatestTextMessagesInRoom(roomId, afterTextMessageId, count);
}

TextMessageSet TextMessageEngineImpl::previousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                                 qint64 textMessageId, int count) const {
  return m_storage->textMessageDao()->selectPreviousTextMessagesInRoom(roomId, parentTextMessageId, textMessageId,
                                                                       count);
}

TextMessageSet TextMessageEngineImpl::nextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                             qint64 textMessageId, int count) const {
  return m_storage->textMessageDao()->selectNextTextMessagesInRoom(roomId, parentTextMessageId, textMessageId, count);
}

// Sets one reader's marks on several messages, each with its own time, and reports them in a
// single event. Unknown messages and those in rooms the reader does not belong to are logged and
// skipped.
void TextMessageEngineImpl::setTextMessageReadTimestamps(qint64 readerUserId,
                                                         const QMap<qint64, qint64>& readTimestampByTextMessageId) {
  TextMessageDao* dao = m_storage->textMessageDao();
  // Read once before the loop, as the reader is the same for all the messages.
  const FlatSet<qint64> roomIds = m_engine->userToRoomRelationEngine()->roomIdsByUserId(readerUserId);
  QMap<qint64, TextMessage> updated;
  QMap<qint64, TextMessage> updatedOld;
  for (auto it = readTimestampByTextMessageId.cbegin(); it != readTimestampByTextMessageId.cend(); ++it) {
    const TextMessage textMessage = dao->findTextMessageByTextMessageId(it.key());
    if (textMessage.isNull()) {
      qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(it.key());
      continue;
    }
    if (!roomIds.contains(textMessage.roomId())) {
      qCritical() << "Cannot set read timestamp because the reader is not related to the room in which the text "
                     "message is located.";
      continue;
    }
    // Used both as the upper limit of the read time and as the modification time. With a clock at
    // 1000, a given time of 1500 becomes 1000, -5 becomes 0, and 700 stays.
    const qint64 now = UtcClock::nowMillis();
    // Nobody reads in the future; a time before the epoch means no real time.
    const qint64 readUtcMillis = std::max<qint64>(0, std::min(it.value(), now));
    // Changed in a copy, because the event also needs the message as it was.
    TextMessage withReadMark = textMessage;
    withReadMark.mutableProperties().mutableTextMessageReadTimestamps().insert(readerUserId, readUtcMillis);
    // The mark counts as a change of the message, so its modification time moves with it.
    withReadMark.setLastModifiedUtcMillis(now);
    // Written without the checks of doUpdateTextMessage, since the message was just read and its
    // keys and parent are unchanged.
    dao->updateTextMessage(withReadMark);
    updated.insert(it.key(), withReadMark);
    updatedOld.insert(it.key(), textMessage);
  }
  if (!updated.isEmpty())
    emit engineEvent(TextMessagesUpdatedEngineEvent(valuesOf(updated), valuesOf(updatedOld)));
}

UnreadTextMessagesSummary TextMessageEngineImpl::unreadTextMessagesSummaryByUserId(qint64 userId) const {
  return m_storage->textMessageDao()->unreadTextMessagesSummaryByUserId(userId);
}

bool TextMessageEngineImpl::prepareUnreadTextMessagesSummaryByUserId(qint64 userId,
                                                                      const std::function<void()>& whenReady) {
  return m_storage->textMessageDao()->prepareUnreadTextMessagesSummaryByUserId(userId, whenReady);
}

// Marks the messages in local storage and queues the same marks for the server.
void TextMessageEngineImpl::markAsReadTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds,
                                                                   qint64 userId) {
  // One time for both, so the server is told exactly what was stored here.
  const qint64 now = UtcClock::nowMillis();
  m_storage->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds(textMessageIds, userId, now);
  m_engine->localDataItemEngine()->scheduleSendingTextMessagesReadTimestampsToServer(textMessageIds, now);
  // Names only the user, so receivers that need the messages have to ask for them.
  emit engineEvent(TextMessagesMarkedAsReadEngineEvent(userId));
}

void TextMessageEngineImpl::markAsReadAllUnreadTextMessagesInRoom(qint64 roomId, qint64 userId) {
  const qint64 now = UtcClock::nowMillis();
  // Only the ids that storage reports as newly marked are queued. If there were none, the
  // scheduling stores nothing, but the event is sent all the same.
  const FlatSet<qint64> markedIds =
      m_storage->textMessageDao()->setReadTimestampsForUnreadTextMessagesInRoom(roomId, userId, now);
  m_engine->localDataItemEngine()->scheduleSendingTextMessagesReadTimestampsToServer(markedIds, now);
  emit engineEvent(TextMessagesMarkedAsReadEngineEvent(userId));
}

FlatSet<qint64> TextMessageEngineImpl::userIdsWhoCreatedTextMessagesInRoom(qint64 roomId) const {
  return m_storage->textMessageDao()->selectUserIdsWhoCreatedTextMessagesInRoom(roomId);
}

qint64 TextMessageEngineImpl::textMessageCount() const { return m_storage->textMessageDao()->textMessageCount(); }

}  // namespace engine_impl

#include "engine/impl/moc_TextMessageEngineImpl.cpp"
