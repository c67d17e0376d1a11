/*
 * Reads and writes the TEXT_MESSAGE table through statements obtained from the shared
 * DaoImplNeeds. A write turns a message's text and properties into bytes and binds them in table
 * order; a full-row read runs the same columns back through fromRow, so table, binding and
 * decoding must change together. Batches are first stripped of ids already stored and then
 * inserted in groups. Read marks live inside the encoded properties, so finding unread messages
 * means looking into each candidate row's blob, on the calling thread or on a second read-only
 * connection. One id-and-time map feeds the pages behind the room checksum.
 */
#include "storage/impl/TextMessageDaoImpl.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

#include "core/prime/DataLayerException.h"
#include "core/time/TimeRange.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/EntityType.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"
#include "storage/impl/MultiRowInsert.h"
#include "storage/impl/SqlIdList.h"

namespace storage_impl {

namespace {

// The column order is a contract: the SELECT * queries hand their rows to fromRow, which reads by
// position. The id is SQLite's own row key, so a second row with the same id is refused and
// ordering by id follows the table itself. The parent may not be NULL; a main-thread message
// carries 0 there.
constexpr char kCreateTextMessageTable[] =
    "CREATE TABLE IF NOT EXISTS TEXT_MESSAGE (TEXT_MESSAGE_ID INTEGER PRIMARY KEY, USER_ID INTEGER NOT NULL, "
    "ROOM_ID INTEGER NOT NULL, PARENT_TEXT_MESSAGE_ID INTEGER NOT NULL, TEXT_MESSAGE_TYPE INTEGER NOT NULL, "
    "TEXT_MARKUP_TYPE INTEGER NOT NULL, TEXT_MESSAGE_TEXT TEXT, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, "
    "LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL, FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID), "
    "FOREIGN KEY (ROOM_ID) REFERENCES ROOM (ROOM_ID))";

// A guess of the rows to come reserves no more than this: a limit or a list of ids bounds what
// a statement yields, not what it finds.
constexpr qsizetype kMostRowsReservedAtOnce = 1000;

// Binds the nine columns after the id, in table order, the text and properties already encoded.
void bindColumnsAfterId(SQLiteStatementWrapper* statement, const TextMessage& textMessage, const QByteArray& text,
                        const QByteArray& properties) {
  // Each bind fills the next free placeholder, so the order of these calls must match the order of
  // the columns in both the INSERT and the UPDATE statements. The id is left to the caller because
  // it comes first in an INSERT and last in an UPDATE.
  statement->bind(textMessage.userId());
  statement->bind(textMessage.roomId());
  statement->bind(textMessage.parentTextMessageId());
  statement->bind(static_cast<int>(textMessage.textMessageType().value()));
  statement->bind(static_cast<int>(textMessage.textMarkupType().value()));
  // The text goes in as bytes (blob storage class) and comes back through the string reader.
  statement->bind(text);
  statement->bind(properties);
  statement->bind(textMessage.createdUtcMillis());
  statement->bind(textMessage.lastModifiedUtcMillis());
}

// For a single write, where the encoded bytes are not needed again afterwards.
void bindColumnsAfterId(SQLiteStatementWrapper* statement, const TextMessage& textMessage) {
  bindColumnsAfterId(statement, textMessage, textMessage.text().toUtf8(), textMessage.properties().toByteArray());
}

// A row's text and properties encoded once, for the statement and for the record it reads back as.
struct EncodedRow {
  // Not owned: the list the message came from must stay alive and unchanged for as long as the row
  // is used.
  const TextMessage* textMessage;
  QByteArray text;
  QByteArray properties;
};

// The id goes first, as in the column list of insertRowsSql; one call fills the ten placeholders
// of one row, so calls for successive rows fill a multi-row statement from left to right.
void bindRow(SQLiteStatementWrapper* statement, const EncodedRow& row) {
  statement->bind(row.textMessage->textMessageId());
  bindColumnsAfterId(statement, *row.textMessage, row.text, row.properties);
}

// Whether decoding the properties' blob gives them back unchanged, told without decoding it. Every
// field but the reactions encodes losslessly: the enumerations hold one of their values, the read
// marks and the assignees are kept in ascending order, each user once, and the rest are plain
// integers. The reactions carry strings and groups a blob may not render exactly; they are decoded.
bool propertiesReadBackUnchanged(const TextMessageProperties& properties) {
  // A property added later that does not survive encoding exactly must be tested here too, or a
  // batch insert would return a value that differs from what a later read gives. An enumeration
  // value outside the known ones also sends the properties through the decoder.
  return properties.textMessageUserReactions().isEmpty() &&
         TextMessagePriority::all().contains(properties.priority()) &&
         IssueType::all().contains(properties.issueType()) && IssueStatus::all().contains(properties.issueStatus());
}

// Text reads back from UTF-8 as it is unless it holds surrogates (most emoji do), which UTF-8
// does not keep as they are, or starts with a byte order mark, which decoding drops; such texts
// are decoded.
bool readsBackFromUtf8Unchanged(const QString& text) {
  // Only a mark at the very start counts; the same character further on does not make the text
  // fail this test.
  if (text.startsWith(QChar::ByteOrderMark))
    return false;
  // Plain letters and accented ones pass, whereas one emoji made of two surrogate units is enough
  // to have the whole text decoded. An empty text passes as well, though asReadBack has dealt with
  // it before.
  return std::none_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.isSurrogate(); });
}

// What reading the row back would give: SQLite returns integers and blobs exactly as bound, and
// the columns are decoded as fromRow decodes them (an empty text or blob reads as a null one).
// Such text and properties that encode losslessly read back as they are, so a batch of new
// messages is not decoded again.
TextMessage asReadBack(const EncodedRow& row) {
  // The row must already have been written: this only predicts what a SELECT would yield and does
  // not look at the table.
  const TextMessage& textMessage = *row.textMessage;
  QString text;
  // An empty text leaves the string null, just as described for the read, instead of carrying over
  // an empty but non-null string from the caller.
  if (!row.text.isEmpty())
    text = readsBackFromUtf8Unchanged(textMessage.text()) ? textMessage.text() : QString::fromUtf8(row.text);
  const TextMessageProperties properties =
      propertiesReadBackUnchanged(textMessage.properties())
          ? textMessage.properties()
          : TextMessageProperties::fromByteArray(row.properties.isEmpty() ? QByteArray() : row.properties);
  // The two types take the same way through int and fromInt as in fromRow, so a value that fromInt
  // maps to something else comes out mapped here too.
  return TextMessage(textMessage.textMessageId(), textMessage.userId(), textMessage.roomId(),
                     textMessage.parentTextMessageId(),
                     TextMessageType::fromInt(static_cast<int>(textMessage.textMessageType().value())),
                     TextMarkupType::fromInt(static_cast<int>(textMessage.textMarkupType().value())), text,
                     properties, textMessage.createdUtcMillis(), textMessage.lastModifiedUtcMillis());
}

// The 10 is the number of columns named in the text and must change with them, as must the binds
// in bindRow.
QByteArray insertRowsSql(qsizetype rows) {
  return multiRowInsertSql(
      "INSERT INTO TEXT_MESSAGE (TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PARENT_TEXT_MESSAGE_ID, TEXT_MESSAGE_TYPE, "
      "TEXT_MARKUP_TYPE, TEXT_MESSAGE_TEXT, PROPERTIES, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES ",
      10, rows);
}

// Built once for the life of the process: the statement pool finds statements by address.
const char* insertRowsSqlFor(qsizetype rows) {
  // Function statics keep the two byte arrays, and so the addresses handed out, unchanged until
  // the process ends. A text built anew for each call would have a new address and miss its pooled
  // statement.
  static const QByteArray oneRow = insertRowsSql(1);
  static const QByteArray manyRows = insertRowsSql(kRowsPerInsert);
  // Only two sizes exist: any count other than 1 gets the statement for kRowsPerInsert rows.
  // Callers must therefore pass exactly one of these two, or the placeholders and the bound values
  // would not match.
  return rows == 1 ? oneRow.constData() : manyRows.constData();
}

// count rows from first on in one statement.
void insertRows(DaoImplNeeds* daoImplNeeds, const QList<EncodedRow>& rows, qsizetype first, qsizetype count) {
  // The range from first to first + count must lie within the list. SQLite treats the statement as
  // a unit: when one row is refused, none of its rows stay, which insertAbsentTextMessages relies
  // on when it tries again row by row.
  SQLiteStatementWrapper statement(daoImplNeeds->preparedStatement(insertRowsSqlFor(count)));
  for (qsizetype row = first; row < first + count; ++row)
    bindRow(&statement, rows.at(row));
  statement.exec();
}

// A batch's ids lie close together with few other rows between them, so one walk over their range
// costs less than a look-up of each; a range holding many more rows than that is looked up by id.
constexpr qsizetype kRangeRowsPerRequestedId = 8;

// Rows read newest first, returned in ascending id order.
TextMessageSet setFromDescendingRows(QList<TextMessage> textMessages) {
  // The list is taken by value, so it can be turned round in place. Rows 10, 9, 8 become 8, 9, 10.
  std::reverse(textMessages.begin(), textMessages.end());
  return TextMessageSet(textMessages);
}

}  // namespace

// The table has to exist before its indexes can be made. Both steps do nothing when their object
// is already there, so opening an existing database runs through here unharmed. The table text
// also refers to USER and ROOM, whose rows a message's user and room ids point to.
TextMessageDaoImpl::TextMessageDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(QByteArray(kCreateTextMessageTable));
  m_daoImplNeeds->createIndexesIfNotExists(QStringLiteral("TEXT_MESSAGE"),
                                           {QStringLiteral("USER_ID"), QStringLiteral("ROOM_ID")});
}

TextMessageDaoImpl::~TextMessageDaoImpl() = default;

// Expects the statement to stand on a row with all ten columns in table order, as SELECT * gives
// them. Each next call moves one column on, so the values are read into locals in sequence: as
// constructor arguments they could be evaluated in any order, and the columns would be mixed up.
TextMessage TextMessageDaoImpl::fromRow(SQLiteStatementWrapper* statement) {
  const qint64 textMessageId = statement->nextInt64();
  const qint64 userId = statement->nextInt64();
  const qint64 roomId = statement->nextInt64();
  const qint64 parentTextMessageId = statement->nextInt64();
  const TextMessageType textMessageType = TextMessageType::fromInt(statement->nextInt32());
  const TextMarkupType textMarkupType = TextMarkupType::fromInt(statement->nextInt32());
  const QString text = statement->nextString();
  // Decoded before the next column is read, while SQLite still holds the blob's bytes.
  const TextMessageProperties properties = TextMessageProperties::fromByteArray(statement->nextByteArrayView());
  const qint64 createdUtcMillis = statement->nextInt64();
  const qint64 lastModifiedUtcMillis = statement->nextInt64();
  return TextMessage(textMessageId, userId, roomId, parentTextMessageId, textMessageType, textMarkupType, text,
                     properties, createdUtcMillis, lastModifiedUtcMillis);
}

// A missing row gives a default-constructed message, which callers recognise with isNull. Further
// rows, if there are any, are left unread.
TextMessage TextMessageDaoImpl::firstTextMessage(SQLiteStatementWrapper* statement) {
  if (!statement->nextRow())
    return TextMessage();
  return fromRow(statement);
}

QList<TextMessage> TextMessageDaoImpl::allTextMessages(SQLiteStatementWrapper* statement,
                                                      qsizetype expectedRowCount) {
  QList<TextMessage> textMessages;
  // The expected count is only a hint and is forced into 0 to 1000: 50 reserves 50, 5000 reserves
  // 1000, and a negative limit reserves nothing. The list still grows past the reservation when
  // more rows come.
  textMessages.reserve(qBound<qsizetype>(0, expectedRowCount, kMostRowsReservedAtOnce));
  while (statement->nextRow())
    textMessages.append(fromRow(statement));
  return textMessages;
}

// Reads just the first column, so it suits any query whose first column is an id, message or user
// alike. No rows give an empty set.
FlatSet<qint64> TextMessageDaoImpl::idsOfFirstColumn(SQLiteStatementWrapper* statement) {
  FlatSet<qint64> ids;
  while (statement->nextRow())
    ids.insert(statement->nextInt64());
  return ids;
}

// Writes

qint64 TextMessageDaoImpl::nextTextMessageId() {
  // The number comes from the counter kept for this entity type, not from the highest id in the
  // table.
  return m_daoImplNeeds->entityIdCounter()->nextEntityId(EntityType::TextMessage);
}

void TextMessageDaoImpl::insertTextMessage(const TextMessage& textMessage) {
  // A plain INSERT: an id already in the table violates the primary key and fails rather than
  // replacing the stored message. Callers that may meet stored ids go through
  // insertAbsentTextMessages.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT INTO TEXT_MESSAGE (TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PARENT_TEXT_MESSAGE_ID, TEXT_MESSAGE_TYPE, "
      "TEXT_MARKUP_TYPE, TEXT_MESSAGE_TEXT, PROPERTIES, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  statement.bind(textMessage.textMessageId());
  bindColumnsAfterId(&statement, textMessage);
  statement.exec();
}

// Does in a few statements what the base class does with up to three per message. The steps depend
// on each other: find the taken ids, encode the remaining messages once, write them in groups,
// then build the result from the same encoded rows. Only messages that were really added are
// returned; those already stored are left as they are and out of the result.
TextMessageSet TextMessageDaoImpl::insertAbsentTextMessages(const QList<TextMessage>& textMessages) {
  QList<qint64> requestedIds;
  requestedIds.reserve(textMessages.size());
  for (const TextMessage& textMessage : textMessages)
    requestedIds.append(textMessage.textMessageId());
  // Asked once for the whole batch. From here on the set also stands for the ids this call is
  // about to write.
  FlatSet<qint64> takenIds = selectExistingTextMessageIds(FlatSet<qint64>(requestedIds));
  QList<EncodedRow> rows;
  rows.reserve(textMessages.size());
  for (const TextMessage& textMessage : textMessages) {
    if (takenIds.contains(textMessage.textMessageId()))
      continue;
    // Makes a repeated id within the batch count as taken, so the first occurrence wins. For ids
    // 7, 8, 7 with none stored, two rows are written; without this line the second 7 would break
    // the primary key and fail its statement.
    takenIds.insert(textMessage.textMessageId());
    // The row points at the caller's message, which stays valid because the list is a const
    // reference and is not touched before the function returns.
    rows.append({&textMessage, textMessage.text().toUtf8(), textMessage.properties().toByteArray()});
  }
  for (qsizetype next = 0; next < rows.size();) {
    // Full groups as long as enough rows remain, then single rows for the rest, since statements
    // exist for these two sizes only. Were a group 50 rows, 120 rows would take two group
    // statements and twenty single ones.
    const qsizetype count = rows.size() - next >= kRowsPerInsert ? kRowsPerInsert : 1;
    try {
      insertRows(m_daoImplNeeds, rows, next, count);
    } catch (const DataLayerException&) {
      // A single row has nothing left to split, so its failure goes straight to the caller, and
      // the rows written before it are not undone here.
      if (count == 1)
        throw;
      // A refused row takes its whole statement back with it; row by row, those before it stay
      // and the refusal is thrown at it, as inserting each in turn would.
      for (qsizetype row = next; row < next + count; ++row)
        insertRows(m_daoImplNeeds, rows, row, 1);
    }
    // Also reached after a group was refused as a whole but every one of its rows then went in
    // singly.
    next += count;
  }
  // Reached only when every row was written, since a refusal leaves by exception. The rows are not
  // selected again.
  QList<TextMessage> stored;
  stored.reserve(rows.size());
  for (const EncodedRow& row : std::as_const(rows))
    stored.append(asReadBack(row));
  return TextMessageSet(stored);
}

// Replaces every column but the id. An id that is not in the table changes no row and is not
// reported.
void TextMessageDaoImpl::updateTextMessage(const TextMessage& textMessage) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "UPDATE TEXT_MESSAGE SET USER_ID = ?, ROOM_ID = ?, PARENT_TEXT_MESSAGE_ID = ?, TEXT_MESSAGE_TYPE = ?, "
      "TEXT_MARKUP_TYPE = ?, TEXT_MESSAGE_TEXT = ?, PROPERTIES = ?, CREATED_UTC_MILLIS = ?, "
      "LAST_MODIFIED_UTC_MILLIS = ? WHERE TEXT_MESSAGE_ID = ?"));
  bindColumnsAfterId(&statement, textMessage);
  // Bound last because the WHERE clause holds the last placeholder. Bound first, as for an insert,
  // it would shift every value by one column.
  statement.bind(textMessage.textMessageId());
  statement.exec();
}

void TextMessageDaoImpl::deleteTextMessageByTextMessageId(qint64 textMessageId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = ?"));
  statement.bind(textMessageId);
  statement.exec();
}

void TextMessageDaoImpl::deleteTextMessagesByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM TEXT_MESSAGE WHERE USER_ID = ?"));
  statement.bind(userId);
  statement.exec();
}

void TextMessageDaoImpl::deleteTextMessagesByRoomId(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM TEXT_MESSAGE WHERE ROOM_ID = ?"));
  statement.bind(roomId);
  statement.exec();
}

// Both ends belong to the range: 10 to 20 deletes 10 and 20 too. Messages of other rooms whose ids
// fall between them stay.
void TextMessageDaoImpl::deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "DELETE FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND TEXT_MESSAGE_ID >= ? AND TEXT_MESSAGE_ID <= ?"));
  statement.bind(roomId);
  statement.bind(range.minEntityId());
  statement.bind(range.maxEntityId());
  statement.exec();
}

// Single messages

TextMessage TextMessageDaoImpl::findTextMessageByTextMessageId(qint64 textMessageId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = ?"));
  statement.bind(textMessageId);
  return firstTextMessage(&statement);
}

// MAX over no rows is NULL, and no id equals NULL, so a user without messages in the room gives a
// null message. Replies count as well as main-thread messages.
TextMessage TextMessageDaoImpl::lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = (SELECT MAX(TEXT_MESSAGE_ID) FROM TEXT_MESSAGE "
      "WHERE USER_ID = ? AND ROOM_ID = ?)"));
  statement.bind(userId);
  statement.bind(roomId);
  return firstTextMessage(&statement);
}

// Any parent id below 1 counts as having no parent. Sorting downwards and stopping at one row
// yields the newest such message.
TextMessage TextMessageDaoImpl::lastTopLevelTextMessageInRoom(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND PARENT_TEXT_MESSAGE_ID < 1 "
      "ORDER BY TEXT_MESSAGE_ID DESC LIMIT 1"));
  statement.bind(roomId);
  return firstTextMessage(&statement);
}

// Id sets

FlatSet<qint64> TextMessageDaoImpl::selectAllTextMessageIds() {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE ORDER BY TEXT_MESSAGE_ID ASC"));
  return idsOfFirstColumn(&statement);
}

FlatSet<qint64> TextMessageDaoImpl::selectTextMessageIdsByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE USER_ID = ? ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(userId);
  return idsOfFirstColumn(&statement);
}

FlatSet<qint64> TextMessageDaoImpl::selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE USER_ID = ? AND ROOM_ID = ? ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(userId);
  statement.bind(roomId);
  return idsOfFirstColumn(&statement);
}

// DISTINCT gives each author once, however many messages they wrote in the room.
FlatSet<qint64> TextMessageDaoImpl::selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT DISTINCT USER_ID FROM TEXT_MESSAGE WHERE ROOM_ID = ? ORDER BY USER_ID ASC"));
  statement.bind(roomId);
  return idsOfFirstColumn(&statement);
}

// Message sets

TextMessageSet TextMessageDaoImpl::selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  // No ids means no rows, so the query is spared.
  if (textMessageIds.isEmpty())
    return TextMessageSet();
  // The ids travel as one bound JSON array, never as SQL text.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID IN (SELECT value FROM json_each(?)) "
      "ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(jsonArrayOfIds(textMessageIds));
  // Ids without a row are simply absent from the result, so it can be smaller than the request;
  // the requested number serves only as the reservation hint.
  return TextMessageSet(allTextMessages(&statement, textMessageIds.size()));
}

// Tries the cheap way first, a walk over the range from the smallest to the largest requested id,
// and gives it up for a look-up by id when the range proves too crowded.
FlatSet<qint64> TextMessageDaoImpl::selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  if (textMessageIds.isEmpty())
    return FlatSet<qint64>();
  // For 100 requested ids the walk may read up to 800 rows before it is abandoned, so a poor guess
  // costs a bounded amount of extra reading.
  const qsizetype limit = kRangeRowsPerRequestedId * textMessageIds.size();
  {
    SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
        "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID BETWEEN ? AND ? "
        "ORDER BY TEXT_MESSAGE_ID ASC LIMIT ?"));
    // The set keeps its ids in ascending order, so its first and last are the ends of the range.
    // The set is known not to be empty here, without which neither would exist.
    statement.bind(textMessageIds.list().first());
    statement.bind(textMessageIds.list().last());
    statement.bind(static_cast<long long>(limit));
    FlatSet<qint64> held;
    qsizetype walked = 0;
    while (statement.nextRow()) {
      ++walked;
      const qint64 textMessageId = statement.nextInt64();
      if (textMessageIds.contains(textMessageId))
        held.insert(textMessageId);
    }
    // Fewer rows than the limit means the range was read to its end and the answer is complete.
    // Ids 5 and 9 have a limit of 16, and 5 to 9 holds five rows at most. At exactly the limit
    // more rows may follow, so the partial result is dropped and the ids are looked up one by one.
    if (walked < limit)
      return held;
  }
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID IN (SELECT value FROM json_each(?)) "
      "ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(jsonArrayOfIds(textMessageIds));
  return idsOfFirstColumn(&statement);
}

TextMessageSet TextMessageDaoImpl::selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                                                 const TextMessageType& type) {
  // An empty set selects nothing here, unlike in issueChart, where no room ids means all rooms.
  if (roomIds.isEmpty())
    return TextMessageSet();
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE ROOM_ID IN (SELECT value FROM json_each(?)) AND TEXT_MESSAGE_TYPE = ? "
      "ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(jsonArrayOfIds(roomIds));
  statement.bind(static_cast<int>(type.value()));
  return TextMessageSet(allTextMessages(&statement));
}

// Pages

TextMessageSet TextMessageDaoImpl::selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId,
                                                                  int limit) {
  // Sorting downwards makes the limit keep the newest messages. With ids 1 to 10, after 4 and
  // limit 3, the rows come as 10, 9, 8 and are returned as 8, 9, 10; messages 5 to 7 are left out.
  // Replies are included, as the parent is not tested.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND TEXT_MESSAGE_ID > ? ORDER BY TEXT_MESSAGE_ID DESC LIMIT ?"));
  statement.bind(roomId);
  statement.bind(afterTextMessageId);
  // SQLite takes a negative limit as no limit at all, while 0 yields no rows.
  statement.bind(limit);
  return setFromDescendingRows(allTextMessages(&statement, limit));
}

TextMessageSet TextMessageDaoImpl::selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                                    qint64 beforeTextMessageId, int limit) {
  // The page just before a given message within one thread; parent 0 selects the main thread. With
  // ids 1 to 10 there, before 8 and limit 3, the rows 7, 6, 5 are returned as 5, 6, 7. Sorted
  // upwards, the limit would keep 1, 2, 3 instead, the far end of the history.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID < ? AND ROOM_ID = ? AND PARENT_TEXT_MESSAGE_ID = ? "
      "ORDER BY TEXT_MESSAGE_ID DESC LIMIT ?"));
  statement.bind(beforeTextMessageId);
  statement.bind(roomId);
  statement.bind(parentTextMessageId);
  statement.bind(limit);
  return setFromDescendingRows(allTextMessages(&statement, limit));
}

TextMessageSet TextMessageDaoImpl::selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                                qint64 afterTextMessageId, int limit) {
  // The counterpart going forward: after 4 with limit 3 gives 5, 6, 7. The starting id itself is
  // excluded, so passing the last id of one page continues with the next without overlap. The rows
  // already come in ascending order and need no reversing.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID > ? AND ROOM_ID = ? AND PARENT_TEXT_MESSAGE_ID = ? "
      "ORDER BY TEXT_MESSAGE_ID ASC LIMIT ?"));
  statement.bind(afterTextMessageId);
  statement.bind(roomId);
  statement.bind(parentTextMessageId);
  statement.bind(limit);
  TextMessageSet textMessages;
  while (statement.nextRow())
    textMessages.insert(fromRow(&statement));
  return textMessages;
}

qint64 TextMessageDaoImpl::textMessageCount() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT COUNT (*) FROM TEXT_MESSAGE"));
  // COUNT gives one row even for an empty table, so the 0 here is only a fallback.
  if (!statement.nextRow())
    return 0;
  return statement.nextInt64();
}

// Synchronisation maps and checksums

EntityIdToLastModifiedMap TextMessageDaoImpl::textMessageIdToLastModifiedMap(qint64 roomId,
                                                                             const EntityIdRange& range) {
  // Both ends of the range are included, and ids of other rooms within it are skipped.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID, LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND ? <= TEXT_MESSAGE_ID "
      "AND TEXT_MESSAGE_ID <= ? ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(roomId);
  statement.bind(range.minEntityId());
  statement.bind(range.maxEntityId());
  EntityIdToLastModifiedMap map;
  while (statement.nextRow()) {
    // Held in a local before the insert: the order in which arguments are evaluated is not fixed,
    // and the id column has to be read before the time.
    const qint64 textMessageId = statement.nextInt64();
    // Rows rise by id, so the end of the map is the right place for each new one.
    map.insert(map.cend(), textMessageId, statement.nextInt64());
  }
  return map;
}

EntityIdToLastModifiedMap TextMessageDaoImpl::textMessageIdToLastModifiedMap(qint64 roomId) {
  // Covers the whole room without a limit, but reads just the id and time of each message, neither
  // text nor properties.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID, LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE WHERE ROOM_ID = ? "
      "ORDER BY TEXT_MESSAGE_ID DESC"));
  statement.bind(roomId);
  EntityIdToLastModifiedMap map;
  while (statement.nextRow()) {
    const qint64 textMessageId = statement.nextInt64();
    // Descending rows: each smaller id belongs at the front.
    map.insert(map.cbegin(), textMessageId, statement.nextInt64());
  }
  return map;
}

EntityIdToLastModifiedMap TextMessageDaoImpl::textMessageIdToLastModifiedMapAfter(qint64 roomId,
                                                                                  qint64 afterTextMessageId,
                                                                                  int limit) {
  // The room's index holds the ids beside the room: the share begins where the last one ended,
  // without walking what came before it.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID, LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND TEXT_MESSAGE_ID > ? "
      "ORDER BY TEXT_MESSAGE_ID ASC LIMIT ?"));
  // To go through a room in shares, the caller passes the highest id of the previous share: after
  // 0 with limit 2, ids 3, 5, 9 give 3 and 5, then after 5 they give 9. A share with fewer entries
  // than the limit is the last.
  statement.bind(roomId);
  statement.bind(afterTextMessageId);
  statement.bind(limit);
  EntityIdToLastModifiedMap map;
  while (statement.nextRow()) {
    const qint64 textMessageId = statement.nextInt64();
    map.insert(map.cend(), textMessageId, statement.nextInt64());
  }
  return map;
}

QByteArray TextMessageDaoImpl::textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) {
  // The server hashes the same pages; both sides must agree byte for byte.
  return paginateTextMessagesByRoomId(roomId, textMessagesPerPage).calculateChecksum();
}

// The pages are cut from the full map of the room, so a change to any id or last-modified time
// there can change the checksum.
EntityPageList TextMessageDaoImpl::paginateTextMessagesByRoomId(qint64 roomId, int textMessagesPerPage) {
  return textMessageIdToLastModifiedMap(roomId).paginate(static_cast<qint64>(textMessagesPerPage));
}

// Read marks

namespace {

// One threshold for the whole process, shared by every instance rather than kept per database; a
// change takes effect at the next read aside.
qint64 g_smallDatabaseBytes = TextMessageDaoImpl::DefaultSmallDatabaseBytes;

// Shared by the read on the calling thread and the one aside, so both give the same answer for the
// same data. The column order is what readUnreadTextMessageIds reads by.
const char kUnreadTextMessagesSql[] =
    "SELECT TEXT_MESSAGE_ID, ROOM_ID, PROPERTIES FROM TEXT_MESSAGE WHERE ROOM_ID IN "
    "(SELECT ROOM_ID FROM USER_TO_ROOM_RELATION WHERE USER_ID = ?) ORDER BY TEXT_MESSAGE_ID ASC";

// Every message of the user's rooms is read: the read marks are inside the properties. False when
// asked to stop on the way.
bool readUnreadTextMessageIds(SQLiteStatementWrapper& statement, qint64 userId,
                              QMap<qint64, FlatSet<qint64>>* unreadIdsByRoomId,
                              const std::function<bool()>& isCanceled = {}) {
  // Binds the user itself, so the caller passes a freshly prepared statement.
  statement.bind(userId);
  qint64 rows = 0;
  while (statement.nextRow()) {
    // Rows are counted only when there is a way to cancel, and the question is put once in 4096
    // rows to keep it cheap: 10000 rows ask at 4096 and 8192. After a false the map holds only
    // part of the ids and must not be used.
    if (isCanceled && ++rows % 4096 == 0 && isCanceled())
      return false;
    const qint64 textMessageId = statement.nextInt64();
    const qint64 roomId = statement.nextInt64();
    // The map entry is created by this insertion, so a room in which everything is read does not
    // appear in the map at all. Only the read marks are extracted, not the full properties.
    if (!TextMessageProperties::extractTextMessageReadTimestamps(statement.nextByteArrayView()).contains(userId))
      (*unreadIdsByRoomId)[roomId].insert(textMessageId);
  }
  return true;
}

}  // namespace

UnreadTextMessagesSummary TextMessageDaoImpl::unreadTextMessagesSummaryByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(kUnreadTextMessagesSql));
  QMap<qint64, FlatSet<qint64>> unreadIdsByRoomId;
  // Without a cancel function the walk runs to its end, so the result needs no check.
  readUnreadTextMessageIds(statement, userId, &unreadIdsByRoomId);
  return UnreadTextMessagesSummary(userId, unreadIdsByRoomId);
}

void TextMessageDaoImpl::setSmallDatabaseBytes(qint64 bytes) { g_smallDatabaseBytes = bytes; }

qint64 TextMessageDaoImpl::databaseBytes() {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size"));
  return statement.nextRow() ? statement.nextInt64() : 0;
}

// Moves the long read off the calling thread when that can work and pays off. An in-memory
// database cannot be reached by path from a second connection, without the write-ahead log reader
// and writer would block each other, and a small file is read quickly enough in place; those cases
// use the base class, whose future is already finished.
QFuture<UnreadTextMessagesSummary> TextMessageDaoImpl::readUnreadTextMessagesSummaryAside(qint64 userId) {
  SQLiteDatabase* database = m_daoImplNeeds->database();
  if (database->databaseFilePathName() == QLatin1String(":memory:") || !database->isInWalMode() ||
      databaseBytes() < g_smallDatabaseBytes)
    return TextMessageDao::readUnreadTextMessagesSummaryAside(userId);
  // Another connection sees committed data only. Without this, messages and read marks of an open
  // batch would be missing from the summary.
  m_daoImplNeeds->commitPendingWrites();
  // The task takes the path and user id by value and does not capture this object, so it does not
  // depend on the DAO or its connection once started.
  return QtConcurrent::run([path = database->databaseFilePathName(), userId](
                               QPromise<UnreadTextMessagesSummary>& promise) {
    try {
      // Opened inside the task, so this connection is used only on the worker's thread and closes
      // when the read ends. Read-only access keeps it from writing to the file.
      SQLiteDatabase reader(path, SQLiteDatabase::Access::ReadOnly);
      SQLiteStatementWrapper statement(QString::fromLatin1(kUnreadTextMessagesSql), &reader);
      QMap<qint64, FlatSet<qint64>> unreadIdsByRoomId;
      // A canceled read adds no result, so whoever waits on the future must not assume that it
      // holds one.
      if (readUnreadTextMessageIds(statement, userId, &unreadIdsByRoomId, [&promise] { return promise.isCanceled(); }))
        promise.addResult(UnreadTextMessagesSummary(userId, unreadIdsByRoomId));
    } catch (const DataLayerException& exception) {
      // The window's own connection reads again and meets the failure where it is handled.
      qWarning().noquote() << "Cannot read the unread messages aside:" << exception.toString();
      // A default-constructed summary stands for failure. It still counts as a result, so the
      // receiver has to tell it from a real summary.
      promise.addResult(UnreadTextMessagesSummary());
    }
  });
}

// Marks each message in turn by rewriting its properties: read the blob, decode it, set this
// user's time, encode it again. Ids without a row are passed over, and one failing update ends the
// loop with the earlier messages already updated.
void TextMessageDaoImpl::setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& textMessageIds,
                                                                      qint64 userId, qint64 readUtcMillis) {
  for (const qint64 textMessageId : textMessageIds) {
    // Declared outside the block because the bytes are needed after the SELECT is gone; the block
    // ends that statement before the same row is updated.
    QByteArray storedProperties;
    {
      SQLiteStatementWrapper select(
          m_daoImplNeeds->preparedStatement("SELECT PROPERTIES FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = ?"));
      select.bind(textMessageId);
      if (!select.nextRow())
        continue;  // no such message: nothing to mark
      storedProperties = select.nextByteArray();
    }
    // Decoded in full, since the blob is written back as a whole and must still carry the
    // priority, the issue fields, the reactions and the marks of other users.
    TextMessageProperties properties = TextMessageProperties::fromByteArray(storedProperties);
    properties.mutableTextMessageReadTimestamps().insert(userId, readUtcMillis);
    // Only the blob changes: the last-modified time is the server's and takes part in the checksums.
    SQLiteStatementWrapper update(
        m_daoImplNeeds->preparedStatement("UPDATE TEXT_MESSAGE SET PROPERTIES = ? WHERE TEXT_MESSAGE_ID = ?"));
    update.bind(properties.toByteArray());
    update.bind(textMessageId);
    update.exec();
  }
}

// Goes through the room twice: first collecting the messages without this user's mark, then
// marking them. Messages already read are not passed on, so they keep their earlier time. With
// messages 1, 2, 3 and only 2 read, 1 and 3 are marked and returned.
FlatSet<qint64> TextMessageDaoImpl::setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                                                 qint64 readUtcMillis) {
  FlatSet<qint64> unreadIds;
  {
    // The block finishes the walk before any row is updated, so the table does not change under an
    // open SELECT.
    SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
        "SELECT TEXT_MESSAGE_ID, PROPERTIES FROM TEXT_MESSAGE WHERE ROOM_ID = ? ORDER BY TEXT_MESSAGE_ID ASC"));
    statement.bind(roomId);
    while (statement.nextRow()) {
      const qint64 textMessageId = statement.nextInt64();
      if (!TextMessageProperties::extractTextMessageReadTimestamps(statement.nextByteArray()).contains(userId))
        unreadIds.insert(textMessageId);
    }
  }
  setTextMessageReadTimestampsByTextMessageIds(unreadIds, userId, readUtcMillis);
  return unreadIds;
}

// Charts

DiscussionChart TextMessageDaoImpl::discussionChartByRoomId(qint64 roomId) {
  // One pass builds everything. Rows given as id and parent, 1 and 0, 2 and 1, 3 and 0, 4 and 1,
  // yield the top-level ids 1 and 3, the children 2 and 4 under 1, and four created times.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT TEXT_MESSAGE_ID, PARENT_TEXT_MESSAGE_ID, CREATED_UTC_MILLIS FROM TEXT_MESSAGE WHERE ROOM_ID = ? "
      "ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(roomId);
  FlatSet<qint64> topLevelIds;
  QMap<qint64, FlatSet<qint64>> childrenByParentId;
  // The rows come in ascending id order: each list grows at its end.
  DiscussionChart::CreatedTimes createdTimes;
  while (statement.nextRow()) {
    const qint64 textMessageId = statement.nextInt64();
    const qint64 parentTextMessageId = statement.nextInt64();
    const qint64 createdUtcMillis = statement.nextInt64();
    // A reply is filed under its parent's id whether or not the parent has a row of its own, so a
    // key here need not appear among the top-level ids.
    if (TextMessage::isParentTextMessageIdDefined(parentTextMessageId))
      childrenByParentId[parentTextMessageId].insert(textMessageId);
    else
      topLevelIds.insert(textMessageId);
    createdTimes.append({textMessageId, createdUtcMillis});
  }
  return DiscussionChart::withCreatedTimes(roomId, topLevelIds, childrenByParentId, createdTimes);
}

IssueChart TextMessageDaoImpl::issueChart(const IssueFilter& filter) {
  // Two literals rather than one built text: the room ids are bound, and each form keeps its plan.
  const bool isRoomFilter = !filter.roomIds().isEmpty();
  // SQL narrows the rows by type and, if given, by room. The other conditions concern the author
  // and values inside the properties blob and are left to the filter, row by row.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      isRoomFilter ? "SELECT TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PROPERTIES FROM TEXT_MESSAGE "
                     "WHERE TEXT_MESSAGE_TYPE = ? AND ROOM_ID IN (SELECT value FROM json_each(?)) "
                     "ORDER BY TEXT_MESSAGE_ID ASC"
                   : "SELECT TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PROPERTIES FROM TEXT_MESSAGE "
                     "WHERE TEXT_MESSAGE_TYPE = ? ORDER BY TEXT_MESSAGE_ID ASC"));
  statement.bind(static_cast<int>(TextMessageType::Issue));
  // The second placeholder exists only in the form with rooms, so this condition must stay the
  // same as the one that chose the text.
  if (isRoomFilter)
    statement.bind(jsonArrayOfIds(filter.roomIds()));
  QHash<IssueStatus, FlatSet<qint64>> idsByStatus;
  QList<qint64> roomIds;
  QList<qint64> userIds;
  // The three lists gather an entry for each match, repeats included, and become sets only at the
  // end, which removes the duplicates.
  QList<qint64> assigneeIds;
  while (statement.nextRow()) {
    const qint64 textMessageId = statement.nextInt64();
    const qint64 userId = statement.nextInt64();
    const qint64 roomId = statement.nextInt64();
    const TextMessageProperties properties = TextMessageProperties::fromByteArray(statement.nextByteArrayView());
    // A rejected issue adds nothing at all, so the rooms, authors and assignees of the chart are
    // those of matching issues only.
    if (!filter.matches(userId, roomId, properties))
      continue;
    idsByStatus[properties.issueStatus()].insert(textMessageId);
    roomIds.append(roomId);
    userIds.append(userId);
    assigneeIds.append(properties.issueAssignees().list());
  }
  return IssueChart(idsByStatus, FlatSet<qint64>(roomIds), FlatSet<qint64>(userIds), FlatSet<qint64>(assigneeIds));
}

// Finds the two ends separately: the lowest id created at or after the start and the highest id
// created before the end. For ids 1 to 4 created at 10, 20, 30 and 40, the span 15 to 35 gives 2
// to 3. Where ids and creation times do not rise together, ids between the ends may belong to
// messages created outside the span.
EntityIdRange TextMessageDaoImpl::topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId,
                                                                                       const TimeRange& range) {
  qint64 lowestId = 0;
  {
    SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
        "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND PARENT_TEXT_MESSAGE_ID = 0 "
        "AND CREATED_UTC_MILLIS >= ? ORDER BY TEXT_MESSAGE_ID ASC"));
    statement.bind(roomId);
    statement.bind(range.fromUtcInMillis());
    // Nothing was created at or after the start, so the second query is spared. Only the first row
    // is ever read, which the ascending order makes the lowest id.
    if (!statement.nextRow())
      return EntityIdRange();
    lowestId = statement.nextInt64();
  }
  qint64 highestId = 0;
  {
    SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
        "SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND PARENT_TEXT_MESSAGE_ID = 0 "
        "AND CREATED_UTC_MILLIS < ? ORDER BY TEXT_MESSAGE_ID DESC"));
    statement.bind(roomId);
    // The end is exclusive: a message created exactly then belongs to the following span, so
    // adjoining spans do not share it.
    statement.bind(range.toUtcInMillis());
    if (!statement.nextRow())
      return EntityIdRange();
    highestId = statement.nextInt64();
  }
  // Crossed ends mean that no main-thread message was created within the span: each one lies below
  // the lowest id (created before the start) or above the highest id (created at or after the end).
  if (lowestId > highestId)
    return EntityIdRange();
  return EntityIdRange(lowestId, highestId);
}

}  // namespace storage_impl
