/*
 * Serves message reads from a group of member caches and keeps those caches in step with the
 * writes that pass through. A single-record write ends in notifyInserted, notifyUpdated or
 * notifyDeleted, which hand the record to each member cache in turn, while a bulk delete empties
 * all of them. When a write fails in a way isUnkept recognises, the record goes into m_unkept and
 * is announced to the caches as if it had been stored. From then on the look-ups by id, the
 * existence check, the latest top-level message and the discussion chart lay m_unkept over what
 * the database answers. A new member cache has to be added to the three notify methods and to
 * clear, or it goes stale.
 */
#include "storage_cache/impl/TextMessageCache.h"

#include <QDebug>

#include "core/prime/DataLayerException.h"
#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "core/time/TimeRange.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageSet.h"
#include "model_types/TextMessageType.h"
#include "model_types/UnreadTextMessagesSummary.h"

namespace storage_cache_impl {

// Neither the DAO nor unkeptWrites is owned: both are kept as plain pointers, never deleted here,
// and must outlive this object. The checksum cache receives this object instead of the DAO, so
// what it asks for passes through the methods below. At that moment the members declared after it
// are not yet constructed.
TextMessageCache::TextMessageCache(TextMessageDao* textMessageDao, StorageCache* storageCache,
                                   UnkeptWrites* unkeptWrites)
    : m_textMessageDao(textMessageDao),
      m_textMessageHash(textMessageDao),
      m_textMessageIdToLastModifiedCache(textMessageDao),
      m_unreadTextMessagesSummaryCache(textMessageDao, storageCache),
      m_textMessageSummaryChecksumCache(this),
      m_userIdsByRoomIdCache(textMessageDao),
      m_discussionChartCache(textMessageDao),
      m_issueChartCache(textMessageDao, storageCache),
      m_lastTopLevelTextMessageCache(textMessageDao),
      m_unkeptWrites(unkeptWrites),
      m_unkept(unkeptWrites) {
  // On a miss the record cache asks here which messages to read along with the missing one. With a
  // radius of 32 that is at most 65 ids: 32 before, the message itself and 32 after. The lambda
  // holds a bare this, which stays valid because the class can be neither copied nor assigned.
  m_textMessageHash.setNeighbourSource(
      [this](qint64 textMessageId) { return heldHistoryNeighbours(textMessageId); });
}

TextMessageCache::~TextMessageCache() = default;

qint64 TextMessageCache::nextTextMessageId() {
  return m_textMessageDao->nextTextMessageId();
}

// The single-record writes check and read back the database itself, never memory.

void TextMessageCache::insertTextMessage(const TextMessage& textMessage) {
  // The question goes to the database, not to findTextMessageByTextMessageId, so a message held
  // only in m_unkept does not count as existing and may still be written.
  if (!m_textMessageDao->findTextMessageByTextMessageId(textMessage.textMessageId()).isNull()) {
    qCritical() << "TextMessage already exists in database.";
    return;
  }
  try {
    m_textMessageDao->insertTextMessage(textMessage);
  } catch (const DataLayerException& exception) {
    // Any other failure leaves as it came, with memory untouched, since no cache has been told of
    // the message yet.
    if (!isUnkept(m_unkeptWrites, exception))
      throw;
    keepUnkept({textMessage}, exception);
    return;
  }
  const TextMessage stored = m_textMessageDao->findTextMessageByTextMessageId(textMessage.textMessageId());
  if (stored.isNull()) {
    qCritical() << "Could not insert TextMessage into database";
    return;
  }
  // What the database holds, which is what later database reads answer, even where it differs
  // from the caller's record.
  m_unkept.onWritten(stored.textMessageId(), stored);
  // Comes after onWritten, so by the time the caches hear of the message, m_unkept already knows
  // that the database has it.
  notifyInserted(stored);
}

void TextMessageCache::insertTextMessages(const QList<TextMessage>& textMessages) {
  TextMessageSet stored;
  try {
    // The answer holds the rows that went in. An id missing from it is taken below as one the
    // database had before.
    stored = m_textMessageDao->insertAbsentTextMessages(textMessages);
  } catch (const DataLayerException& exception) {
    if (isUnkept(m_unkeptWrites, exception)) {
      keepUnkept(textMessages, exception);
      return;
    }
    // Some rows may have gone in before the refused one; empty memory agrees with whatever the
    // database holds.
    clear();
    throw;
  } catch (...) {
    // The same reason holds for exceptions of other types: how far the batch got is unknown here.
    clear();
    throw;
  }
  // Guards against an id that appears twice in the list. With ids 7, 7 and 9 and only 7 in the
  // stored set, the first 7 is announced, while the second 7 and the 9 are each logged as already
  // existing.
  FlatSet<qint64> notified;
  for (const TextMessage& textMessage : textMessages) {
    const qint64 textMessageId = textMessage.textMessageId();
    const TextMessage storedTextMessage = notified.contains(textMessageId) ? TextMessage()
                                                                           : stored.findByTextMessageId(textMessageId);
    if (storedTextMessage.isNull()) {
      qCritical() << "TextMessage already exists in database.";
      continue;
    }
    notified.insert(textMessageId);
    m_unkept.onWritten(textMessageId, storedTextMessage);
    notifyInserted(storedTextMessage);
  }
}

// The rows the database took before the refused one, if any, may go with their batch: memory keeps
// them all, as the caller's records.
void TextMessageCache::keepUnkept(const QList<TextMessage>& textMessages, const DataLayerException& exception) {
  FlatSet<qint64> kept;
  for (const TextMessage& textMessage : textMessages) {
    const qint64 textMessageId = textMessage.textMessageId();
    // The first record of an id wins. A repeat in the list, or an id memory already keeps, is
    // passed over, so the caches do not hear of the same message as inserted twice.
    if (kept.contains(textMessageId) || m_unkept.contains(textMessageId))
      continue;
    kept.insert(textMessageId);
    m_unkept.keep(textMessageId, textMessage);
    notifyInserted(textMessage);
  }
  // Reported once for the whole list and only after every record is in memory, so that whatever
  // this call sets off already finds the messages there.
  m_unkeptWrites->take(exception);
}

// Takes a copy of the kept records, empties m_unkept and then writes them one at a time. The
// member caches are not told, because they heard of each message when it was kept.
void TextMessageCache::writeUnkept() {
  // In the order of their ids, so that a reply follows the message it answers.
  const TextMessageSet kept(m_unkept.values());
  // From here on look-ups by id go to the record cache and the database again, even for a message
  // whose write fails below.
  m_unkept.clear();
  for (const TextMessage& textMessage : kept) {
    try {
      // One message per call, so that a refused one does not take the others down with it.
      m_textMessageDao->insertAbsentTextMessages({textMessage});
    } catch (const DataLayerException& exception) {
      qCritical() << "A message kept in memory cannot be written:" << textMessage.textMessageId()
                  << exception.toString();
    }
  }
}

// Chooses between three outcomes: memory alone follows the change, the database takes it and
// memory follows the row read back, or the write fails for want of room and the new record is
// kept.
void TextMessageCache::updateTextMessage(const TextMessage& textMessage) {
  const qint64 textMessageId = textMessage.textMessageId();
  // Read from the database itself, so a null here means that no row exists, even if m_unkept holds
  // the message.
  const TextMessage previous = m_textMessageDao->findTextMessageByTextMessageId(textMessageId);
  if (m_unkept.contains(textMessageId) && (previous.isNull() || isFullDiskLasting())) {
    // The database never had it, or memory holds a newer record than the database while the full
    // disk lasts (a read mark): memory alone follows the change.
    const TextMessage kept = m_unkept.value(textMessageId);
    // keep puts the new record in the place of the old one, so the old one is fetched first:
    // notifyUpdated needs both.
    m_unkept.keep(textMessageId, textMessage);
    notifyUpdated(textMessage, kept);
    return;
  }
  if (previous.isNull()) {
    qCritical() << "TextMessage not found in database.";
    return;
  }
  try {
    m_textMessageDao->updateTextMessage(textMessage);
  } catch (const DataLayerException& exception) {
    // A recognised failure leaves the caller's record as the valid one, with the row read before
    // the attempt as its predecessor. Any other failure is passed on before memory has changed.
    if (!isUnkept(m_unkeptWrites, exception))
      throw;
    m_unkept.keep(textMessageId, textMessage);
    notifyUpdated(textMessage, previous);
    m_unkeptWrites->take(exception);
    return;
  }
  const TextMessage stored = m_textMessageDao->findTextMessageByTextMessageId(textMessageId);
  // A difference is only logged. The method goes on with the stored row, not with the caller's
  // record.
  if (stored != textMessage)
    qCritical() << "Could not update TextMessage in database.";
  // The database has changed either way: memory follows what it holds now, so that it never
  // answers with the record from before the update.
  if (stored.isNull()) {
    // The row was there before the update and is gone now, so the caches are told of a deletion,
    // with the last record known.
    notifyDeleted(previous);
    return;
  }
  m_unkept.onWritten(textMessageId, stored);
  notifyUpdated(stored, previous);
}

void TextMessageCache::deleteTextMessageByTextMessageId(qint64 textMessageId) {
  // Looks in m_unkept first, so a message that never reached the database can be deleted too. The
  // record is fetched before the delete because the caches need its contents, not just its id.
  const TextMessage previous = findTextMessageByTextMessageId(textMessageId);
  if (previous.isNull()) {
    qCritical() << "TextMessage not found in database.";
    return;
  }
  m_textMessageDao->deleteTextMessageByTextMessageId(textMessageId);
  // Memory changes only after the database call has returned. If that call throws, m_unkept and
  // the caches still hold the message.
  m_unkept.remove(textMessageId);
  notifyDeleted(previous);
}

// The bulk deletes empty memory first: should the database then fail, empty memory still agrees
// with whatever the database holds.

void TextMessageCache::deleteTextMessagesByUserId(qint64 userId) {
  clear();
  m_textMessageDao->deleteTextMessagesByUserId(userId);
}

void TextMessageCache::deleteTextMessagesByRoomId(qint64 roomId) {
  clear();
  m_textMessageDao->deleteTextMessagesByRoomId(roomId);
}

void TextMessageCache::deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) {
  clear();
  m_textMessageDao->deleteTextMessagesByRoomIdAndTextMessageIdRange(roomId, range);
}

FlatSet<qint64> TextMessageCache::heldHistoryNeighbours(qint64 textMessageId) const {
  return m_discussionChartCache.heldTopLevelNeighbours(textMessageId, kHistoryNeighbourRadius);
}

TextMessage TextMessageCache::findTextMessageByTextMessageId(qint64 textMessageId) {
  // A kept record goes first, because the database either lacks the message or may hold an older
  // state of it, for example one without the latest read mark.
  if (m_unkept.contains(textMessageId))
    return m_unkept.value(textMessageId);
  return m_textMessageHash.findTextMessageByTextMessageId(textMessageId);
}

TextMessage TextMessageCache::lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  return m_textMessageDao->lastTextMessageByUserIdAndRoomId(userId, roomId);
}

TextMessage TextMessageCache::lastTopLevelTextMessageInRoom(qint64 roomId) {
  TextMessage latest = m_lastTopLevelTextMessageCache.lastTopLevelTextMessageInRoom(roomId);
  // With nothing kept, the cache's answer is complete and the merge below is skipped.
  if (m_unkept.isEmpty())
    return latest;
  // Read again from the database, the answer lacks what memory keeps for a full disk.
  if (m_unkept.contains(latest.textMessageId()))
    latest = m_unkept.value(latest.textMessageId());
  // Suppose the cache answers 40 and m_unkept holds 40 with a new read mark, 41 as a comment, 42
  // at the top level and 43 in another room. The kept 40 has replaced the cached one above, 41 and
  // 43 fail the test, and 42 is returned. In a room without an answer the first kept top-level
  // message is taken, then any with a higher id.
  for (const TextMessage& kept : m_unkept.values()) {
    const bool isLater = latest.isNull() || kept.textMessageId() > latest.textMessageId();
    if (kept.roomId() == roomId && !kept.isComment() && isLater)
      latest = kept;
  }
  return latest;
}

TextMessageSet TextMessageCache::selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                                               const TextMessageType& type) {
  return m_textMessageDao->selectTextMessagesByRoomIdsAndTextMessageType(roomIds, type);
}

IssueChart TextMessageCache::issueChart(const IssueFilter& filter) {
  return m_issueChartCache.issueChart(filter);
}

FlatSet<qint64> TextMessageCache::selectAllTextMessageIds() {
  return m_textMessageDao->selectAllTextMessageIds();
}

FlatSet<qint64> TextMessageCache::selectTextMessageIdsByUserId(qint64 userId) {
  return m_textMessageDao->selectTextMessageIdsByUserId(userId);
}

FlatSet<qint64> TextMessageCache::selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  return m_textMessageDao->selectTextMessageIdsByUserIdAndRoomId(userId, roomId);
}

TextMessageSet TextMessageCache::selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  if (m_unkept.isEmpty())
    return m_textMessageHash.selectTextMessagesByTextMessageIds(textMessageIds);
  // Splits the request by where each record lives. For ids 5, 6 and 7 with 6 kept, 6 comes from
  // memory and 5 and 7 go to the record cache. The two groups share no id, so the joined list
  // holds no message in two states.
  FlatSet<qint64> stored;
  QList<TextMessage> kept;
  for (const qint64 textMessageId : textMessageIds) {
    if (m_unkept.contains(textMessageId))
      kept.append(m_unkept.value(textMessageId));
    else
      stored.insert(textMessageId);
  }
  kept.append(m_textMessageHash.selectTextMessagesByTextMessageIds(stored).list());
  return TextMessageSet(kept);
}

FlatSet<qint64> TextMessageCache::selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  // Memory holds only some of the rows, so only the database can tell which are absent; those
  // memory keeps for a full disk exist all the same, shown already.
  FlatSet<qint64> existing = m_textMessageDao->selectExistingTextMessageIds(textMessageIds);
  if (m_unkept.isEmpty())
    return existing;
  // Walks the ids asked for, not the kept ones, so a kept message nobody asked about stays out of
  // the result.
  for (const qint64 textMessageId : textMessageIds) {
    if (m_unkept.contains(textMessageId))
      existing.insert(textMessageId);
  }
  return existing;
}

EntityIdToLastModifiedMap TextMessageCache::textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
  return m_textMessageIdToLastModifiedCache.textMessageIdToLastModifiedMap(roomId, range);
}

EntityIdToLastModifiedMap TextMessageCache::textMessageIdToLastModifiedMap(qint64 roomId) {
  return m_textMessageIdToLastModifiedCache.textMessageIdToLastModifiedMap(roomId);
}

QByteArray TextMessageCache::textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) {
  return m_textMessageSummaryChecksumCache.textMessageSummaryChecksum(roomId, static_cast<qint64>(textMessagesPerPage));
}

EntityIdToLastModifiedMap TextMessageCache::textMessageIdToLastModifiedMapAfter(qint64 roomId,
                                                                                qint64 afterTextMessageId, int limit) {
  return m_textMessageDao->textMessageIdToLastModifiedMapAfter(roomId, afterTextMessageId, limit);
}

// Returns true at once when the checksum cache can already answer. Otherwise it passes the row
// limit on to the map cache, whose result tells the caller how the share went. On the early return
// *rowsRead keeps the value the caller gave it.
bool TextMessageCache::prepareTextMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage, int maxRows,
                                                         qint64* rowsRead) {
  // A memoised checksum, or one cut from a map in memory, costs no read of the database.
  if (m_textMessageSummaryChecksumCache.contains(roomId, static_cast<qint64>(textMessagesPerPage)))
    return true;
  return m_textMessageIdToLastModifiedCache.readShareOfTextMessageIdToLastModifiedMap(roomId, maxRows, rowsRead);
}

// Pages come from the same cache as the room's last-modified maps, so both follow the same insert,
// update and delete notices.
EntityPageList TextMessageCache::paginateTextMessagesByRoomId(qint64 roomId, int textMessagesPerPage) {
  return m_textMessageIdToLastModifiedCache.textMessagePages(roomId, static_cast<qint64>(textMessagesPerPage));
}

TextMessageSet TextMessageCache::selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId, int limit) {
  return m_textMessageDao->selectLatestTextMessagesInRoom(roomId, afterTextMessageId, limit);
}

TextMessageSet TextMessageCache::selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                                  qint64 beforeTextMessageId, int limit) {
  return m_textMessageDao->selectPreviousTextMessagesInRoom(roomId, parentTextMessageId, beforeTextMessageId, limit);
}

TextMessageSet TextMessageCache::selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                              qint64 afterTextMessageId, int limit) {
  return m_textMessageDao->selectNextTextMessagesInRoom(roomId, parentTextMessageId, afterTextMessageId, limit);
}

UnreadTextMessagesSummary TextMessageCache::unreadTextMessagesSummaryByUserId(qint64 userId) {
  return m_unreadTextMessagesSummaryCache.unreadTextMessagesSummaryByUserId(userId);
}

bool TextMessageCache::prepareUnreadTextMessagesSummaryByUserId(qint64 userId,
                                                                 const std::function<void()>& whenReady) {
  return m_unreadTextMessagesSummaryCache.prepare(userId, whenReady);
}

// Read marks change only the read time stamps inside the properties, not the last-modified times:
// the synchronisation caches, the authors and the charts stay valid.

void TextMessageCache::setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& textMessageIds,
                                                                    qint64 userId, qint64 readUtcMillis) {
  // The two branches differ in how the record cache is corrected: keepReadMarks replaces the
  // records one by one, while the database branch drops them all.
  if (isFullDiskLasting()) {
    keepReadMarks(textMessageIds, userId, readUtcMillis);
  } else {
    m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds(textMessageIds, userId, readUtcMillis);
    // The cached records still carry the old read time stamps. Emptying the record cache makes the
    // next look-up read the rows again; the other caches keep their contents.
    m_textMessageHash.clear();
  }
  m_lastTopLevelTextMessageCache.onReadTimestampsChanged(textMessageIds);
  // Only the summary of the user who read the messages changes. The same messages may still be
  // unread for others.
  m_unreadTextMessagesSummaryCache.removeAllTextMessageIds(userId, textMessageIds);
}

FlatSet<qint64> TextMessageCache::setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                                               qint64 readUtcMillis) {
  FlatSet<qint64> markedIds;
  if (isFullDiskLasting()) {
    // The user's unread messages as memory counts them, those it keeps for the full disk among them.
    markedIds = m_unreadTextMessagesSummaryCache.unreadTextMessagesSummaryByUserId(userId).unreadTextMessageIdsByRoomId(
        roomId);
    keepReadMarks(markedIds, userId, readUtcMillis);
  } else {
    // Here the database decides which messages were unread and returns the ids it marked, so the
    // caller gets the same kind of answer from both branches.
    markedIds = m_textMessageDao->setReadTimestampsForUnreadTextMessagesInRoom(roomId, userId, readUtcMillis);
    m_textMessageHash.clear();
  }
  m_lastTopLevelTextMessageCache.onReadTimestampsChanged(markedIds);
  // Must follow the branch above: while the full disk lasts, the ids to mark are taken from this
  // very summary, and removing them first would leave nothing to mark.
  m_unreadTextMessagesSummaryCache.removeTextMessageIdsByUserIdAndRoomId(userId, roomId);
  return markedIds;
}

// Without an UnkeptWrites object the answer is always false, so read marks then go to the
// database.
bool TextMessageCache::isFullDiskLasting() const {
  return m_unkeptWrites != nullptr && m_unkeptWrites->isLasting();
}

// Reading writes nothing while the full disk lasts: each write would fail at its commit and tell the
// full disk once more, at every message read. Memory holds the marked records until there is room;
// the server has the marks by then and a synchronisation pass brings them into the database.
void TextMessageCache::keepReadMarks(const FlatSet<qint64>& textMessageIds, qint64 userId, qint64 readUtcMillis) {
  for (const qint64 textMessageId : textMessageIds) {
    // Starts from the kept record if there is one, so marks add up. If message 12 already carries
    // a kept mark of user 3, a call for user 4 keeps a record with both marks.
    const TextMessage current = findTextMessageByTextMessageId(textMessageId);
    if (current.isNull())
      continue;
    // The mark goes on a copy, because the unmarked record is needed below as the previous state.
    TextMessage marked = current;
    marked.mutableProperties().mutableTextMessageReadTimestamps().insert(userId, readUtcMillis);
    m_unkept.keep(textMessageId, marked);
    // Only the record cache is told here. Both callers correct the latest top-level messages and
    // the unread summaries themselves, and notifyUpdated would trouble caches that a read mark
    // does not concern.
    m_textMessageHash.onTextMessageUpdated(marked, current);
  }
}

FlatSet<qint64> TextMessageCache::selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) {
  return m_userIdsByRoomIdCache.userIdsByRoomId(roomId);
}

DiscussionChart TextMessageCache::discussionChartByRoomId(qint64 roomId) {
  // A chart held already includes the kept messages, because notifyInserted and notifyUpdated
  // passed them on when they were kept. Only a chart about to be loaded needs them added.
  if (m_unkept.isEmpty() || m_discussionChartCache.holds(roomId))
    return m_discussionChartCache.discussionChartByRoomId(roomId);
  // Read from the database, the chart lacks the messages memory keeps for it.
  m_discussionChartCache.discussionChartByRoomId(roomId);
  // The call above is made for its effect, not its result: it loads the chart into the cache, so
  // that the kept messages of this room have something to be inserted into.
  for (const TextMessage& kept : m_unkept.values()) {
    if (kept.roomId() == roomId)
      m_discussionChartCache.onTextMessageInserted(kept);
  }
  // Asked for a second time because the inserts changed the held chart after the first answer was
  // given.
  return m_discussionChartCache.discussionChartByRoomId(roomId);
}

qint64 TextMessageCache::textMessageCount() {
  return m_textMessageDao->textMessageCount();
}

EntityIdRange TextMessageCache::topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId,
                                                                                     const TimeRange& range) {
  return m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(roomId, range);
}

// Only this user's summary is dropped; those of other users stay in memory.
void TextMessageCache::onUserMembershipChanged(qint64 userId) {
  m_unreadTextMessagesSummaryCache.removeUser(userId);
}

// Empties m_unkept along with the eight caches. Messages that exist only there are gone
// afterwards, so writeUnkept has to run first if they are to reach the database.
void TextMessageCache::clear() {
  m_unkept.clear();
  m_textMessageHash.clear();
  m_textMessageIdToLastModifiedCache.clear();
  m_unreadTextMessagesSummaryCache.clear();
  m_textMessageSummaryChecksumCache.clear();
  m_userIdsByRoomIdCache.clear();
  m_discussionChartCache.clear();
  m_issueChartCache.clear();
  m_lastTopLevelTextMessageCache.clear();
}

QString TextMessageCache::toString() const {
  // Q_FUNC_INFO gives the full signature of this method, from which the helper cuts the class
  // name.
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_textMessageHash.size()", m_textMessageHash.size());
  helper.append("m_textMessageIdToLastModifiedCache.size()", m_textMessageIdToLastModifiedCache.size());
  helper.append("m_unreadTextMessagesSummaryCache.size()", m_unreadTextMessagesSummaryCache.size());
  helper.append("m_textMessageSummaryChecksumCache.size()", m_textMessageSummaryChecksumCache.size());
  helper.append("m_userIdsByRoomIdCache.size()", m_userIdsByRoomIdCache.size());
  helper.append("m_discussionChartCache.size()", m_discussionChartCache.size());
  helper.append("m_issueChartCache.size()", m_issueChartCache.size());
  return helper.toString();
}

// The three parts are told apart by position alone, without names or a count. Their order must
// match the reads in fromByteArray, and a change on one side needs the same change on the other.
// The kept records are not a part of their own.
QByteArray TextMessageCache::toByteArray() const {
  ArgList args;
  args.appendByteArray(m_unreadTextMessagesSummaryCache.toByteArray());
  args.appendByteArray(m_discussionChartCache.toByteArray());
  args.appendByteArray(m_textMessageSummaryChecksumCache.toByteArray());
  return args.data();
}

bool TextMessageCache::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  // Each part is loaded into its cache as soon as it is taken from the reader, so a failure in a
  // later part does not undo this one.
  if (!m_unreadTextMessagesSummaryCache.fromByteArray(reader.nextByteArray()))
    return false;
  if (!m_discussionChartCache.fromByteArray(reader.nextByteArray()))
    return false;
  // If the bytes end after two elements, this call receives empty bytes and succeeds, and the
  // reader's error check below turns the result into false.
  if (!m_textMessageSummaryChecksumCache.fromByteArray(reader.nextByteArray()))
    return false;
  // A missing element reads as empty bytes, which every part accepts: only the reader knows.
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  return true;
}

// The checksum cache comes after the map cache. It works through this object, so anything it reads
// during its turn meets a map cache that has already heard of the message. The same order holds in
// the two methods below.
void TextMessageCache::notifyInserted(const TextMessage& textMessage) {
  m_textMessageHash.onTextMessageInserted(textMessage);
  m_unreadTextMessagesSummaryCache.onTextMessageInserted(textMessage);
  m_textMessageIdToLastModifiedCache.onTextMessageInserted(textMessage);
  m_textMessageSummaryChecksumCache.onTextMessageInserted(textMessage);
  m_userIdsByRoomIdCache.onTextMessageInserted(textMessage);
  m_discussionChartCache.onTextMessageInserted(textMessage);
  m_issueChartCache.onTextMessageInserted(textMessage);
  m_lastTopLevelTextMessageCache.onTextMessageInserted(textMessage);
}

// Passes both states, so that a cache can take back what the old record contributed before adding
// the new one. If a message moves from room 1 to room 2, only the previous record still names room
// 1.
void TextMessageCache::notifyUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage) {
  m_textMessageHash.onTextMessageUpdated(textMessage, previousTextMessage);
  m_unreadTextMessagesSummaryCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_textMessageIdToLastModifiedCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_textMessageSummaryChecksumCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_userIdsByRoomIdCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_discussionChartCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_issueChartCache.onTextMessageUpdated(textMessage, previousTextMessage);
  m_lastTopLevelTextMessageCache.onTextMessageUpdated(textMessage, previousTextMessage);
}

// The record is the last state known before the deletion. By now it can no longer be read from the
// database, so the caches must take what they need, such as the room, from this argument.
void TextMessageCache::notifyDeleted(const TextMessage& textMessage) {
  m_textMessageHash.onTextMessageDeleted(textMessage);
  m_unreadTextMessagesSummaryCache.onTextMessageDeleted(textMessage);
  m_textMessageIdToLastModifiedCache.onTextMessageDeleted(textMessage);
  m_textMessageSummaryChecksumCache.onTextMessageDeleted(textMessage);
  m_userIdsByRoomIdCache.onTextMessageDeleted(textMessage);
  m_discussionChartCache.onTextMessageDeleted(textMessage);
  m_issueChartCache.onTextMessageDeleted(textMessage);
  m_lastTopLevelTextMessageCache.onTextMessageDeleted(textMessage);
}

}  // namespace storage_cache_impl
