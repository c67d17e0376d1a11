// The table TEXT_MESSAGE: rows and records, writes, lookups, id sets, message sets and pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QFuture>
#include <QScopeGuard>

#include <functional>
#include <limits>

#include "MessageTablesTestDatabase.h"
#include "core/prime/DataLayerException.h"
#include "core/serialization/ArgMap.h"
#include "model_types/EntityIdRange.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/LogCapture.h"

namespace message_tables_test {
namespace {

// Every test starts with users 1 to 3 and rooms 10, 20 and 30 in place. The table refuses a
// message whose author or room has no row, so tests that need an unknown one use 99.
class TextMessageDaoImplTest : public MessageTablesTest {
 protected:
  // The base set-up must come first, since the helpers that add the users and rooms work on the
  // database it prepares.
  void SetUp() override {
    MessageTablesTest::SetUp();
    for (qint64 userId : {1, 2, 3})
      addUser(userId);
    for (qint64 roomId : {10, 20, 30})
      addRoom(roomId);
  }

  void insertAll(const QList<TextMessage>& messages) {
    for (const TextMessage& textMessage : messages)
      m_textMessageDao->insertTextMessage(textMessage);
  }

  // The bytes that reading an SQL literal as a blob gives.
  QByteArray queryLiteral(const char* literal) {
    // The literal is spliced into the SQL because a bound parameter would not be parsed: x'' would
    // arrive as three characters, not as an empty blob. This suits constants written in a test and
    // nothing else.
    SQLiteStatementWrapper statement(QStringLiteral("SELECT ") + QString::fromLatin1(literal), m_database.get());
    EXPECT_TRUE(statement.nextRow());
    return statement.nextByteArray();
  }

  static QList<qint64> ids(const TextMessageSet& set) { return set.textMessageIds().list(); }
  // Both ends are included, and a last below the first gives an empty list. range(1, 0) is empty,
  // which the test of refused rows relies on when the very first row is refused.
  static QList<qint64> range(qint64 first, qint64 last) {
    QList<qint64> result;
    for (qint64 id = first; id <= last; ++id)
      result.append(id);
    return result;
  }
};

// Properties with several fields set at once, so that a field lost on the way to the table or back
// shows up in a comparison. They hold a read mark of user 2, which counts when unread messages are
// worked out.
TextMessageProperties issueProperties() {
  TextMessageProperties properties;
  properties.setPriority(TextMessagePriority::Critical);
  properties.setIssueType(IssueType::Bug);
  properties.setIssueStatus(IssueStatus::InProgress);
  properties.setIssueAssignees({2, 3});
  properties.setLastEditedUtcMillis(1700000000999);
  properties.mutableTextMessageReadTimestamps().insert(2, 1700000001000);
  // The id is plain data inside the properties and no constraint of the table:
  // MessagesByRoomsAndType inserts message 1 with it before message 4 exists.
  properties.setRepliedToTextMessageId(4);
  return properties;
}

TEST_F(TextMessageDaoImplTest, EveryFieldSurvivesTheRoundTrip) {
  TextMessageProperties meeting;
  meeting.setDateTimeDuration(DateTimeDuration(1700000000000, 3600000));
  // The largest 64-bit value serves as an id and as both times of one message, and the smallest as
  // a time of message 4, so a value narrowed to fewer bits or passed through a double would not
  // compare equal.
  const qint64 maxId = std::numeric_limits<qint64>::max();
  const TextMessage cases[] = {
      message(1, 1, 10),
      TextMessage(2, 2, 10, 0, TextMessageType::Regular, TextMarkupType::TextHtml,
                  QString::fromUtf8("<b>Grüße</b> — 你好 👋\nsecond line"), TextMessageProperties(), 5, 6),
      TextMessage(3, 1, 20, 0, TextMessageType::Regular, TextMarkupType::TextMarkdown, QString(),
                  TextMessageProperties(), 0, 0),
      TextMessage(4, 3, 20, 0, TextMessageType::Issue, TextMarkupType::TextCode, "int main() { return 0; }",
                  issueProperties(), -1, std::numeric_limits<qint64>::min()),
      TextMessage(5, 2, 30, 0, TextMessageType::Meeting, TextMarkupType::TextLatex, "\\frac{a}{b}", meeting,
                  1700000000000, 1700000000001),
      TextMessage(6, 1, 20, 4, TextMessageType::Regular, TextMarkupType::TextPlain, "a comment", TextMessageProperties(),
                  7, 8),
      TextMessage(maxId, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, "the last id",
                  TextMessageProperties(), maxId, maxId),
      TextMessage(-7, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, "a negative id",
                  TextMessageProperties(), 1, 2),
  };
  // The whole list is written before anything is read, so a row that replaced or altered another
  // would be noticed in the second loop.
  for (const TextMessage& textMessage : cases)
    m_textMessageDao->insertTextMessage(textMessage);
  for (const TextMessage& textMessage : cases) {
    SCOPED_TRACE(textMessage.toString().toStdString());
    EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(textMessage.textMessageId()), textMessage);
  }
  EXPECT_EQ(m_textMessageDao->textMessageCount(), qint64(std::size(cases)));
}

// Looks at the column through SQL as well as through the DAO, because a NULL and an empty blob
// could both read back as an empty text and only typeof tells them apart.
TEST_F(TextMessageDaoImplTest, TextIsStoredAsUtf8BytesAndAnEmptyTextIsAZeroLengthBlobNotNull) {
  insertAll({message(1, 1, 10),
             TextMessage(2, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QString(),
                         TextMessageProperties(), 1, 1),
             TextMessage(3, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QString::fromUtf8("ä"),
                         TextMessageProperties(), 1, 1)});
  // length() of a blob counts bytes, not characters: "ä" is one character but two bytes in UTF-8,
  // hence 2 for id 3. Id 1 has the text that message() gives it, 9 bytes long.
  const struct {
    qint64 id;
    const char* type;
    qint64 length;
  } cases[] = {{1, "blob", 9}, {2, "blob", 0}, {3, "blob", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(queryString("SELECT typeof(TEXT_MESSAGE_TEXT) FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = ?", {c.id}),
              c.type);
    EXPECT_EQ(queryInt64("SELECT length(TEXT_MESSAGE_TEXT) FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = ?", {c.id}),
              c.length);
  }
  EXPECT_TRUE(m_textMessageDao->findTextMessageByTextMessageId(2).text().isEmpty());
}

TEST_F(TextMessageDaoImplTest, UnknownTypeAndMarkupNumbersReadAsRegularAndPlainAfterALogLine) {
  // Written as raw SQL, since 300 and 9 stand for no known type or markup. The text x'41' is the
  // byte of "A", and the zero-length properties must read as the defaults.
  exec("INSERT INTO TEXT_MESSAGE VALUES (1, 1, 10, 0, 300, 9, x'41', x'', 5, 6)");
  // Capturing has to begin before the read, because it is the decoding of the row that logs.
  LogCapture log;
  const TextMessage found = m_textMessageDao->findTextMessageByTextMessageId(1);
  EXPECT_EQ(found.textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(found.textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_EQ(found.text(), "A");
  EXPECT_EQ(found.properties(), TextMessageProperties());
  // One critical line for the type and one for the markup make two. The check is a lower bound, so
  // further lines do not fail it.
  EXPECT_GE(log.messages(QtCriticalMsg).size(), 2);
}

// Stored blobs of every kind, read where SQLite holds them by each way of reading rows: the
// messages and read marks that a decode of a copy of the same bytes gives. Rows of different
// lengths follow each other, so a read that kept the bytes of an earlier row would show.
TEST_F(TextMessageDaoImplTest, PropertiesReadWhereSQLiteHoldsThemAreThoseOfACopyOfTheirBytes) {
  // User 2 joins room 10 for the summary of unread messages compared near the end.
  addMembership(2, 10);
  TextMessageProperties many = issueProperties();
  // Adds marks for the odd ids 1 to 299, 150 of them. User 2 is not among these but already has a
  // mark from issueProperties(), so this message counts as read by user 2 with the mark in the
  // midst of many others.
  for (qint64 userId = 1; userId <= 300; userId += 2)
    many.mutableTextMessageReadTimestamps().insert(userId, userId * 10);
  many.mutableTextMessageUserReactions().toggleUserReaction(3, QString::fromUtf8("\xF0\x9F\x91\x8D"), 5);
  TextMessageProperties readByTwo;
  readByTwo.mutableTextMessageReadTimestamps().insert(2, 77);
  ArgMap unknownKeys;
  // The encoded properties are decoded as a bare map, so that entries can be added under keys that
  // the properties do not know. One of the values is 1000 bytes long, which also makes this row
  // much longer than its neighbours.
  ASSERT_TRUE(ArgMap::fromByteArray(readByTwo.toByteArray(), &unknownKeys));
  unknownKeys.insertString(-3, QStringLiteral("unknown"));
  unknownKeys.insertByteArray(400, QByteArray(1000, 'u'));
  const QByteArray full = many.toByteArray();
  // No outcome is written here by hand. What a damaged or odd blob should read as is taken from
  // TextMessageProperties::fromByteArray on a copy, so the test demands that both ways of decoding
  // agree, even on bytes that are cut short.
  const struct {
    const char* what;
    // An SQL literal, or empty to bind the bytes.
    const char* literal;
    QByteArray bytes;
  } cases[] = {
      {"NULL", "NULL", {}},
      {"a zero-length blob", "x''", {}},
      {"the defaults", nullptr, TextMessageProperties().toByteArray()},
      {"many read marks, reactions and issue fields", nullptr, full},
      {"read by user 2 only", nullptr, readByTwo.toByteArray()},
      {"unknown keys", nullptr, unknownKeys.toByteArray()},
      {"cut short", nullptr, full.left(full.size() - 3)},
      {"no map at all", nullptr, QByteArray("\x04\x01", 2)},
      {"stored as a text", "'text'", {}},
  };
  QList<TextMessage> expected;
  qint64 id = 0;
  for (const auto& c : cases) {
    ++id;
    // Types alternate, Issue for even ids and Regular for odd ones. The properties are either an
    // SQL literal in the statement's text or one more placeholder, so the statement has three or
    // four parameters depending on the case.
    const QString values = QStringLiteral("(?, 1, 10, 0, %1, 1, x'41', %2, ?, ?)")
                               .arg(int(id % 2 == 0 ? TextMessageType::Issue : TextMessageType::Regular))
                               .arg(c.literal ? QString::fromLatin1(c.literal) : QStringLiteral("?"));
    SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO TEXT_MESSAGE VALUES ") + values, m_database.get());
    insert.bind(static_cast<long long>(id));
    // Holds the bytes that the expected record is decoded from: the bound ones, or for a literal
    // the ones SQLite yields when asked for it as a blob.
    QByteArray stored = c.bytes;
    if (!c.literal)
      insert.bind(stored);
    else
      stored = queryLiteral(c.literal);
    // Parameters are bound in the order of their placeholders, so the times must follow the id
    // and, where they are bound, the properties. With a literal no bind is made for the properties
    // and the times move up by one.
    insert.bind(static_cast<long long>(timeOf(id)));
    insert.bind(static_cast<long long>(timeOf(id, 1000, 1)));
    insert.exec();
    // The expected record is built from a decode of a separate copy of the bytes, never from a row
    // read by the DAO.
    expected.append(TextMessage(id, 1, 10, 0, id % 2 == 0 ? TextMessageType::Issue : TextMessageType::Regular,
                                TextMarkupType::TextPlain, "A", TextMessageProperties::fromByteArray(stored),
                                timeOf(id), timeOf(id, 1000, 1)));
  }
  // After the loop id is the number of cases, so the request covers every row. The limit of 100
  // for the page is well above that number.
  const TextMessageSet byIds = m_textMessageDao->selectTextMessagesByTextMessageIds(FlatSet<qint64>(range(1, id)));
  const TextMessageSet page = m_textMessageDao->selectLatestTextMessagesInRoom(10, 0, 100);
  // These two stop the test on a wrong size, as the loop below indexes both sets by the position
  // of the case.
  ASSERT_EQ(byIds.size(), expected.size());
  ASSERT_EQ(page.size(), expected.size());
  QMap<qint64, FlatSet<qint64>> unread;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(i + 1), expected.at(i));
    EXPECT_EQ(byIds.at(i), expected.at(i));
    EXPECT_EQ(page.at(i), expected.at(i));
    // Unread means that the decoded properties hold no mark of user 2. The entry for room 10 comes
    // into being with its first unread message, so the map never has a room with an empty set.
    if (!expected.at(i).properties().textMessageReadTimestamps().contains(2))
      unread[10].insert(i + 1);
  }
  EXPECT_EQ(m_textMessageDao->unreadTextMessagesSummaryByUserId(2).roomIdToUnreadTextMessageIdsMap(), unread);
  // Every row was inserted with 0 in the thread column, so the last top-level message is the one
  // with the highest id: the row whose properties are stored as a text.
  EXPECT_EQ(m_textMessageDao->lastTopLevelTextMessageInRoom(10), expected.constLast());
}

// The first count of a profile's unread messages is read by a connection of its own on a worker
// thread: from the database as it is once the writes so far are committed, the same summary that
// is read here. A small database is read here at once.
TEST_F(TextMessageDaoImplTest, TheUnreadSummaryIsReadAsideFromWhatIsWrittenSoFar) {
  addMembership(2, 10);
  addMembership(2, 20);
  // Marked as read by user 2, so message 3 has to be absent from every summary below although it
  // is in room 10.
  TextMessage read = message(3, 1, 10);
  read.mutableProperties().mutableTextMessageReadTimestamps().insert(2, 1700000000000);
  insertAll({message(1, 1, 10), message(2, 1, 20), read});
  // Written in the open batch, which the worker's connection could not see.
  insertAll({message(4, 1, 20)});
  // Makes sure that the batch is really open. Were it already committed, the comparison below
  // would not show that uncommitted rows are counted.
  ASSERT_TRUE(m_database->isInTransaction());
  const UnreadTextMessagesSummary expected(2, {{10, {1}}, {20, {2, 4}}});

  // With the default threshold this small database is read on the spot, over the connection that
  // wrote the rows. The future is therefore finished on return, and message 4 is counted though it
  // is not yet committed.
  QFuture<UnreadTextMessagesSummary> here = m_textMessageDao->readUnreadTextMessagesSummaryAside(2);
  EXPECT_TRUE(here.isFinished());
  EXPECT_EQ(here.result(), expected);

  using storage_impl::TextMessageDaoImpl;
  // With a threshold of 0 bytes this database no longer counts as small, so the calls from here on
  // go to the worker.
  TextMessageDaoImpl::setSmallDatabaseBytes(0);
  // The threshold is static and would carry over into later tests. The guard puts the default back
  // even when an ASSERT leaves the test early.
  const auto restore =
      qScopeGuard([] { TextMessageDaoImpl::setSmallDatabaseBytes(TextMessageDaoImpl::DefaultSmallDatabaseBytes); });
  // Gives the worker something to miss: message 5 is written just before the read and must still
  // be counted in room 10.
  insertAll({message(5, 1, 10)});
  QFuture<UnreadTextMessagesSummary> aside = m_textMessageDao->readUnreadTextMessagesSummaryAside(2);
  // The call itself commits the open batch, before the worker's result is awaited. Without that
  // the second connection would not see message 5, as SQLite shows a connection only what others
  // have committed.
  EXPECT_FALSE(m_database->isInTransaction());
  aside.waitForFinished();
  ASSERT_EQ(aside.resultCount(), 1);
  EXPECT_EQ(aside.result(), UnreadTextMessagesSummary(2, {{10, {1, 5}}, {20, {2, 4}}}));
  EXPECT_EQ(aside.result(), m_textMessageDao->unreadTextMessagesSummaryByUserId(2));

  // A read aside that cannot open its file answers the null summary.
  LogCapture log;
  // The worker opens the database by its path, so moving the file away makes that fail while the
  // threshold of 0 still sends the read there.
  QFile::rename(m_path, m_path + QStringLiteral(".gone"));
  QFuture<UnreadTextMessagesSummary> failed = m_textMessageDao->readUnreadTextMessagesSummaryAside(2);
  failed.waitForFinished();
  // The file goes back before anything is asserted, so a failed ASSERT cannot end the test with
  // the database under the wrong name.
  QFile::rename(m_path + QStringLiteral(".gone"), m_path);
  // A failed read still delivers one result. Callers can take result() without first asking
  // whether there is one, and tell the failure by the null summary.
  ASSERT_EQ(failed.resultCount(), 1);
  EXPECT_TRUE(failed.result().isNull());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Cannot read the unread messages aside:"));
}

TEST_F(TextMessageDaoImplTest, UpdateRewritesEveryColumnButTheIdAndIgnoresUnknownIds) {
  insertAll({message(1, 1, 10), message(2, 1, 10)});
  // Differs from message(1, 1, 10) in author, room, thread, type, markup, text, properties and
  // times, so a column left out of the UPDATE would keep its old value and break the comparison.
  const TextMessage changed(1, 2, 20, 2, TextMessageType::Issue, TextMarkupType::TextHtml, "changed",
                            issueProperties(), 111, 222);
  m_textMessageDao->updateTextMessage(changed);
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(1), changed);
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(2), message(2, 1, 10));

  // An update is not an insert: with no row 99 it changes nothing, throws nothing, and the count
  // stays at 2.
  m_textMessageDao->updateTextMessage(message(99, 1, 10));
  EXPECT_TRUE(m_textMessageDao->findTextMessageByTextMessageId(99).isNull());
  EXPECT_EQ(m_textMessageDao->textMessageCount(), 2);
}

TEST_F(TextMessageDaoImplTest, ConstraintViolationsThrowAndLeaveTheTableAsItWas) {
  m_textMessageDao->insertTextMessage(message(1, 1, 10));
  // Each case breaks one rule and keeps the others: the first has a known author and room but a
  // taken id, the other two have a free id and one missing parent row.
  const struct {
    const char* what;
    TextMessage textMessage;
  } cases[] = {
      {"an id that has a row", message(1, 2, 20)},
      {"an author without a USER row", message(2, 99, 10)},
      {"a room without a ROOM row", message(3, 1, 99)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(m_textMessageDao->insertTextMessage(c.textMessage), DataLayerException);
    EXPECT_EQ(m_textMessageDao->selectAllTextMessageIds(), FlatSet<qint64>({1}));
  }
  // The same foreign keys hold from the other side. Message 1 belongs to user 1 and room 10, so
  // neither can be deleted while it exists; its messages have to go first.
  EXPECT_THROW(exec("DELETE FROM USER WHERE USER_ID = 1"), DataLayerException);
  EXPECT_THROW(exec("DELETE FROM ROOM WHERE ROOM_ID = 10"), DataLayerException);
  // The pooled statement was reset on the way out: the next insert works.
  m_textMessageDao->insertTextMessage(message(2, 1, 10));
  EXPECT_EQ(m_textMessageDao->textMessageCount(), 2);
}

// A batch returns its rows as a read of them answers, including where that differs from the
// record written (a lone surrogate cannot be encoded), and skips ids that are taken: by a row, or
// by an earlier message of the batch. More than one statement's worth of rows, and a remainder.
TEST_F(TextMessageDaoImplTest, ABatchReturnsItsRowsAsReadBackAndSkipsTakenIds) {
  // Takes the message by value, so it changes a copy and can be used inside the list below.
  const auto saying = [](TextMessage textMessage, const QString& text) {
    textMessage.setText(text);
    return textMessage;
  };
  // Occupies id 5 before the batch arrives. Its text differs from the batch's message 5, so the
  // check for "held" shows which of the two is in the table.
  m_textMessageDao->insertTextMessage(saying(message(5, 1, 10), "held"));
  TextMessageProperties meeting;
  meeting.setDateTimeDuration(DateTimeDuration(1700000000000, 3600000));
  const qint64 maxId = std::numeric_limits<qint64>::max();
  // Nine messages, of which two must be skipped: id 5 has a row, and id 2 comes twice, where the
  // first one wins.
  QList<TextMessage> batch = {
      TextMessage(2, 2, 10, 0, TextMessageType::Regular, TextMarkupType::TextHtml,
                  QString::fromUtf8("<b>Grüße</b> — 你好 👋\nsecond line"), TextMessageProperties(), 5, 6),
      TextMessage(3, 1, 20, 0, TextMessageType::Regular, TextMarkupType::TextMarkdown, QString(),
                  TextMessageProperties(), 0, 0),
      TextMessage(4, 3, 20, 0, TextMessageType::Issue, TextMarkupType::TextCode, "int main() { return 0; }",
                  issueProperties(), -1, std::numeric_limits<qint64>::min()),
      saying(message(5, 2, 20), "taken by a row"),
      TextMessage(6, 2, 30, 0, TextMessageType::Meeting, TextMarkupType::TextLatex, "\\frac{a}{b}", meeting,
                  1700000000000, 1700000000001),
      TextMessage(7, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                  QString(QChar(0xD800)) + QStringLiteral("lone"), TextMessageProperties(), 1, 1),
      saying(message(2, 3, 30), "taken earlier in the batch"),
      TextMessage(maxId, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, "the last id",
                  TextMessageProperties(), maxId, maxId),
      TextMessage(-7, 1, 10, 4, TextMessageType::Regular, TextMarkupType::TextPlain, "a negative id",
                  TextMessageProperties(), 1, 2),
  };
  // Twenty more rows bring the batch to 29. The authors rotate through the three users: 100 % 3 is
  // 1, so message 100 is by user 2.
  for (qint64 id = 100; id < 120; ++id)
    batch.append(message(id, 1 + id % 3, 10));
  const TextMessageSet returned = m_textMessageDao->insertAbsentTextMessages(batch);

  // Ascending by id and not in the order of the batch: -7 comes first although it was near the
  // end. Neither 5 nor a second 2 appears, since a skipped message is not returned.
  QList<qint64> expectedIds = {-7, 2, 3, 4, 6, 7};
  expectedIds << range(100, 119) << maxId;
  EXPECT_EQ(ids(returned), expectedIds);
  EXPECT_EQ(returned, m_textMessageDao->selectTextMessagesByTextMessageIds(returned.textMessageIds()));
  // batch.at(5) is message 7 with the lone surrogate. The text returned must differ from the one
  // handed in, which shows that the result describes the row and not the argument.
  EXPECT_NE(returned.findByTextMessageId(7).text(), batch.at(5).text());
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(2), batch.at(0));
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(5).text(), "held");
  // Of the 29 messages 27 were written, and the row that was there before makes 28.
  EXPECT_EQ(m_textMessageDao->textMessageCount(), qint64(expectedIds.size() + 1));
  EXPECT_TRUE(m_textMessageDao->insertAbsentTextMessages({}).isEmpty());
}

// Each field of a record in a batch comes back as a read of its row gives it, whatever the record
// holds: texts that UTF-8 cannot carry or that decoding changes, an empty text (which reads as a
// null one), and every kind of property, reactions with odd emoji among them. One message per
// case, all in one batch.
TEST_F(TextMessageDaoImplTest, ABatchReturnsEachFieldAsItsRowReadsBack) {
  // Lets a case fill in its properties inside the table of cases, where statements cannot stand.
  const auto withProperties = [](const std::function<void(TextMessageProperties*)>& change) {
    TextMessageProperties properties;
    change(&properties);
    return properties;
  };
  // Only the text and the properties vary, and the name of the case goes into the trace. The
  // surrogate cases put the odd unit at the start, inside and at the end, with whole pairs among
  // them that must come through as pairs.
  const struct {
    const char* what;
    QString text;
    TextMessageProperties properties;
  } cases[] = {
      {"an empty text", QStringLiteral(""), TextMessageProperties()},
      {"a null text", QString(), TextMessageProperties()},
      {"a byte order mark first", QString(QChar(0xFEFF)) + QStringLiteral("marked"), TextMessageProperties()},
      {"a byte order mark inside", QStringLiteral("a") + QChar(0xFEFF) + QStringLiteral("b"), TextMessageProperties()},
      {"a NUL inside", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), TextMessageProperties()},
      {"a lone low surrogate last", QStringLiteral("end") + QChar(0xDC00), TextMessageProperties()},
      {"a high surrogate before a letter", QString(QChar(0xD83D)) + QStringLiteral("x"), TextMessageProperties()},
      {"a surrogate pair", QString::fromUtf8("\xF0\x9F\x91\x8B"), TextMessageProperties()},
      {"a surrogate pair after three letters",
       QStringLiteral("abc") + QString::fromUtf8("\xF0\x9F\x91\x8B") + QStringLiteral("defgh"),
       TextMessageProperties()},
      {"a lone surrogate inside the text", QStringLiteral("abcdefg") + QChar(0xD800) + QStringLiteral("hij"),
       TextMessageProperties()},
      {"no surrogate, not ASCII", QString::fromUtf8("Grüße, 你好, ߷ and \xEF\xBF\xBF"), TextMessageProperties()},
      {"issue fields, read marks and a reply", QStringLiteral("issue"), issueProperties()},
      {"a meeting",
       QStringLiteral("meeting"), withProperties([](TextMessageProperties* p) {
         // A start before the epoch together with the longest duration that fits: both ends of the
         // field have to survive, not just plausible meetings.
         p->setDateTimeDuration(DateTimeDuration(-1, std::numeric_limits<qint64>::max()));
         p->setPriority(TextMessagePriority::Blocker);
         p->setIssueStatus(IssueStatus::Declined);
       })},
      {"reactions",
       QStringLiteral("liked"), withProperties([](TextMessageProperties* p) {
         // Users 3 and 2 share one emoji, added in falling order of their ids, and user 1 has
         // another. A batch that returned them in a different order than the row reads would show
         // in the comparison of toString().
         p->mutableTextMessageUserReactions().toggleUserReaction(3, QString::fromUtf8("\xF0\x9F\x91\x8D"), 5);
         p->mutableTextMessageUserReactions().toggleUserReaction(2, QString::fromUtf8("\xF0\x9F\x91\x8D"), 6);
         p->mutableTextMessageUserReactions().toggleUserReaction(1, QString::fromUtf8("\xE2\x9D\xA4"), 7);
       })},
      {"a reaction with a lone surrogate",
       QStringLiteral("odd"), withProperties([](TextMessageProperties* p) {
         // Half of a surrogate pair cannot be encoded in UTF-8, so what is stored differs from
         // this emoji. The batch has to return the stored form here too, not just in texts.
         p->mutableTextMessageUserReactions().toggleUserReaction(2, QString(QChar(0xD83D)), 5);
       })},
  };
  // The size is taken before the append, so ids run from 1 and the message of cases[i] has the id
  // i + 1, as the loop below expects.
  QList<TextMessage> batch;
  for (const auto& c : cases)
    batch.append(TextMessage(batch.size() + 1, 1, 10, 0, TextMessageType::Regular, TextMarkupType::TextPlain, c.text,
                             c.properties, 1, 2));
  const TextMessageSet returned = m_textMessageDao->insertAbsentTextMessages(batch);
  ASSERT_EQ(returned.size(), batch.size());
  for (qsizetype i = 0; i < batch.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const TextMessage read = m_textMessageDao->findTextMessageByTextMessageId(i + 1);
    const TextMessage& got = returned.at(i);
    EXPECT_EQ(got, read);
    EXPECT_EQ(got.properties(), read.properties());
    EXPECT_EQ(got.properties().textMessageUserReactions().toString(),
              read.properties().textMessageUserReactions().toString());
    // Equality of two QStrings does not tell a null one from an empty one, so the comparison of
    // whole messages above cannot notice that difference.
    EXPECT_EQ(got.text().isNull(), read.text().isNull());
    EXPECT_EQ(got.text().size(), read.text().size());
  }
}

// A refused row ends a batch as it ends inserting each in turn: the rows before it stay, the
// refusal is thrown, and nothing after it is written, wherever it falls among the statements.
TEST_F(TextMessageDaoImplTest, ARefusedRowInABatchKeepsTheRowsBeforeItAndThrows) {
  // Positions in a batch of 20, counted from 0: the first, the last and three between. With 7,
  // messages 1 to 7 stay, message 8 is refused and 9 to 20 are never written.
  for (const int refused : {0, 7, 15, 16, 19}) {
    SCOPED_TRACE(refused);
    // The rows before a refusal stay in the table, so each round has to clear what the last one
    // left. Otherwise their ids would be taken and skipped.
    exec("DELETE FROM TEXT_MESSAGE");
    QList<TextMessage> batch;
    // Author 99 has no USER row, which makes exactly one message of the batch break the foreign
    // key.
    for (qint64 id = 1; id <= 20; ++id)
      batch.append(message(id, id - 1 == refused ? 99 : 1, 10));
    EXPECT_THROW(m_textMessageDao->insertAbsentTextMessages(batch), DataLayerException);
    EXPECT_EQ(m_textMessageDao->selectAllTextMessageIds(), FlatSet<qint64>(range(1, refused)));
  }
  // The pooled statements were reset on the way out.
  EXPECT_EQ(ids(m_textMessageDao->insertAbsentTextMessages({message(50, 1, 10)})), QList<qint64>{50});
}

TEST_F(TextMessageDaoImplTest, DeletesRemoveExactlyTheirRows) {
  // Message 6 is a comment on 5, and message 0 gives the null range something to hit. Rooms and
  // authors are mixed so that a deletion that ignored one of its conditions would take too many
  // rows.
  const QList<TextMessage> all = {message(1, 1, 10), message(2, 2, 10),    message(3, 1, 20), message(4, 2, 20),
                                  message(5, 1, 10), message(6, 3, 10, 5), message(7, 1, 30), message(0, 3, 10)};
  // Deletions are kept as functions, not run while the table is built, because each needs a full
  // set of rows. Deleting message 5 leaves its comment 6 in place. The range 2 to 5 in room 10
  // removes 2 and 5, while 3 and 4 stay because they are in room 20.
  const struct {
    const char* what;
    std::function<void(TextMessageDao*)> deletion;
    FlatSet<qint64> remaining;
  } cases[] = {
      {"one id", [](TextMessageDao* dao) { dao->deleteTextMessageByTextMessageId(5); }, {0, 1, 2, 3, 4, 6, 7}},
      {"an unknown id", [](TextMessageDao* dao) { dao->deleteTextMessageByTextMessageId(42); },
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"an author", [](TextMessageDao* dao) { dao->deleteTextMessagesByUserId(1); }, {0, 2, 4, 6}},
      {"a room", [](TextMessageDao* dao) { dao->deleteTextMessagesByRoomId(10); }, {3, 4, 7}},
      {"a room's range, both ends included",
       [](TextMessageDao* dao) { dao->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange(2, 5)); },
       {0, 1, 3, 4, 6, 7}},
      {"a range of another room",
       [](TextMessageDao* dao) { dao->deleteTextMessagesByRoomIdAndTextMessageIdRange(30, EntityIdRange(1, 6)); },
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"the null range is 0..0",
       [](TextMessageDao* dao) { dao->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange()); },
       {1, 2, 3, 4, 5, 6, 7}},
      {"a crossed range",
       [](TextMessageDao* dao) { dao->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange(5, 2)); },
       {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts every case from the same eight rows, as ids left over from the case before would
    // clash on insertion.
    exec("DELETE FROM TEXT_MESSAGE");
    insertAll(all);
    c.deletion(m_textMessageDao.get());
    EXPECT_EQ(m_textMessageDao->selectAllTextMessageIds(), c.remaining);
  }
}

TEST_F(TextMessageDaoImplTest, LastMessageLookups) {
  // Room 10: main thread 1, 2 (user 2), 4; comments 5 (on 1) and 7 (on 4) with higher ids.
  insertAll({message(1, 1, 10), message(2, 2, 10), message(4, 1, 10), message(5, 2, 10, 1), message(7, 1, 10, 4),
             message(8, 1, 20), message(9, 3, 20, 8)});
  // The lookups run while this array is being built, after all the inserts. User 1 wrote 1, 4 and
  // 7 in room 10, so 7 is the author's last although it is a comment, while the last main-thread
  // message there is 4.
  const struct {
    const char* what;
    TextMessage found;
    qint64 expectedId;  // 0: the null message
  } cases[] = {
      {"an author's last in a room, of any thread", m_textMessageDao->lastTextMessageByUserIdAndRoomId(1, 10), 7},
      {"another author", m_textMessageDao->lastTextMessageByUserIdAndRoomId(2, 10), 5},
      {"an author without messages in the room", m_textMessageDao->lastTextMessageByUserIdAndRoomId(3, 10), 0},
      {"an author of another room only", m_textMessageDao->lastTextMessageByUserIdAndRoomId(2, 20), 0},
      {"the last main-thread message, comments ignored", m_textMessageDao->lastTopLevelTextMessageInRoom(10), 4},
      {"a room whose last message is a comment", m_textMessageDao->lastTopLevelTextMessageInRoom(20), 8},
      {"a room without messages", m_textMessageDao->lastTopLevelTextMessageInRoom(30), 0},
      {"an unknown id", m_textMessageDao->findTextMessageByTextMessageId(6), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A lookup that finds nothing answers the null message and does not throw, so the two outcomes
    // need different checks.
    if (c.expectedId == 0) {
      EXPECT_TRUE(c.found.isNull()) << c.found.toString().toStdString();
    } else {
      EXPECT_FALSE(c.found.isNull());
      EXPECT_EQ(c.found.textMessageId(), c.expectedId);
    }
  }
}

TEST_F(TextMessageDaoImplTest, IdSetsAreSortedAndDuplicateFree) {
  // Inserted out of order, so a sorted answer is not just the order of insertion. User 1 has two
  // messages in room 10 but must appear once among its authors.
  insertAll({message(9, 1, 10), message(2, 2, 10), message(5, 1, 20), message(3, 1, 10, 2), message(7, 3, 10)});
  const struct {
    const char* what;
    FlatSet<qint64> ids;
    FlatSet<qint64> expected;
  } cases[] = {
      {"all", m_textMessageDao->selectAllTextMessageIds(), {2, 3, 5, 7, 9}},
      {"an author", m_textMessageDao->selectTextMessageIdsByUserId(1), {3, 5, 9}},
      {"an author without messages", m_textMessageDao->selectTextMessageIdsByUserId(99), {}},
      {"an author in a room", m_textMessageDao->selectTextMessageIdsByUserIdAndRoomId(1, 10), {3, 9}},
      {"the authors of a room", m_textMessageDao->selectUserIdsWhoCreatedTextMessagesInRoom(10), {1, 2, 3}},
      {"the authors of an empty room", m_textMessageDao->selectUserIdsWhoCreatedTextMessagesInRoom(30), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.ids, c.expected);
  }
}

TEST_F(TextMessageDaoImplTest, MessagesByIdsTakeTheIdsAsOneBoundParameter) {
  const qint64 maxId = std::numeric_limits<qint64>::max();
  const qint64 minId = std::numeric_limits<qint64>::min();
  // Both extremes of 64 bits and a negative id are real rows here, so ids lost or changed on their
  // way into the query would be missed in the result.
  insertAll({message(1, 1, 10), message(2, 1, 10), message(5, 1, 20), message(maxId, 1, 10), message(minId, 1, 10),
             message(-3, 1, 10)});
  // Results come in ascending signed order, the smallest value first, and ids without a row are
  // left out silently: asking for 2 to 6 gives 2 and 5. An empty request gives an empty set.
  const struct {
    const char* what;
    FlatSet<qint64> requested;
    QList<qint64> expected;
  } cases[] = {
      {"none", {}, {}},
      {"some unknown", {2, 3, 4, 5, 6}, {2, 5}},
      {"only unknown", {100, 200}, {}},
      {"the extremes of 64 bits and a negative id", {minId, -3, maxId}, {minId, -3, maxId}},
      {"all", {minId, -3, 1, 2, 5, maxId}, {minId, -3, 1, 2, 5, maxId}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TextMessageSet found = m_textMessageDao->selectTextMessagesByTextMessageIds(c.requested);
    EXPECT_EQ(ids(found), c.expected);
    // The ids alone, without reading the rows, are the same ones.
    EXPECT_EQ(m_textMessageDao->selectExistingTextMessageIds(c.requested), FlatSet<qint64>(c.expected));
    // A read of many rows has to give the same records as a read of each one alone.
    for (const TextMessage& textMessage : found)
      EXPECT_EQ(textMessage, m_textMessageDao->findTextMessageByTextMessageId(textMessage.textMessageId()));
  }
}

TEST_F(TextMessageDaoImplTest, MessagesByRoomsAndType) {
  // The three issues are alike but for id, author, room and text, so the rooms asked for decide
  // which of them are found. The meeting shares room 10 with issue1 and must be told apart by its
  // type.
  TextMessage issue1(1, 1, 10, 0, TextMessageType::Issue, TextMarkupType::TextPlain, "i1", issueProperties(), 1, 1);
  TextMessage issue2(4, 2, 20, 0, TextMessageType::Issue, TextMarkupType::TextPlain, "i2", issueProperties(), 1, 1);
  TextMessage issue3(6, 2, 30, 0, TextMessageType::Issue, TextMarkupType::TextPlain, "i3", issueProperties(), 1, 1);
  TextMessage meeting(5, 1, 10, 0, TextMessageType::Meeting, TextMarkupType::TextPlain, "m", TextMessageProperties(),
                      1, 1);
  insertAll({issue1, message(2, 1, 10), message(3, 2, 20), issue2, meeting, issue3});
  // Both conditions have to hold: regular messages of all three rooms are 2 and 3, without the
  // issues and the meeting beside them. An empty set of rooms means no messages, not messages of
  // every room.
  const struct {
    const char* what;
    FlatSet<qint64> roomIds;
    TextMessageType type;
    QList<qint64> expected;
  } cases[] = {
      {"issues of two rooms", {10, 20}, TextMessageType::Issue, {1, 4}},
      {"issues of all rooms", {10, 20, 30}, TextMessageType::Issue, {1, 4, 6}},
      {"regular messages", {10, 20, 30}, TextMessageType::Regular, {2, 3}},
      {"meetings", {10, 20}, TextMessageType::Meeting, {5}},
      {"no rooms", {}, TextMessageType::Issue, {}},
      {"an unknown room", {99}, TextMessageType::Issue, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TextMessageSet found = m_textMessageDao->selectTextMessagesByRoomIdsAndTextMessageType(c.roomIds, c.type);
    EXPECT_EQ(ids(found), c.expected);
  }
  // The cases above compare ids alone. This one checks that the whole record, its properties
  // included, comes with them.
  EXPECT_EQ(m_textMessageDao->selectTextMessagesByRoomIdsAndTextMessageType({10}, TextMessageType::Issue).at(0),
            issue1);
}

TEST_F(TextMessageDaoImplTest, PagesOfARoom) {
  // Room 10 holds 120 messages: ids 1..120, every third one (3, 6, ...) a comment on message 1;
  // room 20 holds ids 121..130.
  QList<qint64> mainThread;
  QList<qint64> comments;
  for (qint64 id = 1; id <= 120; ++id) {
    // Gives 40 comments and 80 main-thread messages interleaved by id, so a page that mixed up
    // threads would differ in nearly any stretch.
    const bool isComment = id % 3 == 0;
    m_textMessageDao->insertTextMessage(message(id, 1 + id % 2, 10, isComment ? 1 : 0));
    (isComment ? comments : mainThread).append(id);
  }
  for (qint64 id = 121; id <= 130; ++id)
    m_textMessageDao->insertTextMessage(message(id, 1, 20));

  // The latest messages mix all threads and take a lower bound that is itself excluded: above 115
  // come 116 to 120. Previous and next pages keep to one thread, 0 being the main one, and take
  // the messages nearest the boundary. Before 10 with a limit of 4 these are 8, 7, 5 and 4,
  // returned in ascending order. A limit of -1 means no limit.
  const struct {
    const char* what;
    TextMessageSet page;
    QList<qint64> expected;
  } cases[] = {
      {"latest 50 of all threads", m_textMessageDao->selectLatestTextMessagesInRoom(10, 0, 50), range(71, 120)},
      {"latest above a bound", m_textMessageDao->selectLatestTextMessagesInRoom(10, 115, 50), range(116, 120)},
      {"latest above every id", m_textMessageDao->selectLatestTextMessagesInRoom(10, 120, 50), {}},
      {"latest without limit", m_textMessageDao->selectLatestTextMessagesInRoom(10, 100, -1), range(101, 120)},
      {"latest of another room", m_textMessageDao->selectLatestTextMessagesInRoom(20, 0, 3), range(128, 130)},
      {"latest of an empty room", m_textMessageDao->selectLatestTextMessagesInRoom(30, 0, 50), {}},
      {"previous main-thread, boundary excluded", m_textMessageDao->selectPreviousTextMessagesInRoom(10, 0, 10, 4),
       {4, 5, 7, 8}},
      {"previous at the start", m_textMessageDao->selectPreviousTextMessagesInRoom(10, 0, 3, 10), {1, 2}},
      {"previous before the first", m_textMessageDao->selectPreviousTextMessagesInRoom(10, 0, 1, 10), {}},
      {"previous without limit", m_textMessageDao->selectPreviousTextMessagesInRoom(10, 0, 121, -1), mainThread},
      {"previous comments of a discussion", m_textMessageDao->selectPreviousTextMessagesInRoom(10, 1, 12, 3),
       {3, 6, 9}},
      {"next main-thread, boundary excluded", m_textMessageDao->selectNextTextMessagesInRoom(10, 0, 10, 4),
       {11, 13, 14, 16}},
      {"next at the end", m_textMessageDao->selectNextTextMessagesInRoom(10, 0, 116, 10), {118, 119}},
      {"next after the last", m_textMessageDao->selectNextTextMessagesInRoom(10, 0, 120, 10), {}},
      {"next comments of a discussion", m_textMessageDao->selectNextTextMessagesInRoom(10, 1, 0, -1), comments},
      {"next in a thread of another room", m_textMessageDao->selectNextTextMessagesInRoom(20, 1, 0, -1), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ids(c.page), c.expected);
  }
  // The ids were compared above; here the records are. 119 is odd, so its author is 1 + 1 = 2, and
  // it is in the main thread. 120 is by user 1 and, divisible by 3, a comment on message 1.
  const TextMessageSet page = m_textMessageDao->selectLatestTextMessagesInRoom(10, 0, 2);
  EXPECT_EQ(page.at(0), message(119, 2, 10));
  EXPECT_EQ(page.at(1), message(120, 1, 10, 1));
}

TEST_F(TextMessageDaoImplTest, IdsComeFromTheCounterNotFromTheTable) {
  EXPECT_EQ(m_textMessageDao->textMessageCount(), 0);
  // Rows 1 and 500 are there before the first id is asked for, yet the counter starts at 1 and
  // does not look at them. Rows inserted with ids of their own do not move it.
  insertAll({message(500, 1, 10), message(1, 1, 10)});
  EXPECT_EQ(m_textMessageDao->nextTextMessageId(), 1);
  EXPECT_EQ(m_textMessageDao->nextTextMessageId(), 2);
  EXPECT_EQ(m_textMessageDao->nextTextMessageId(), 3);
  // Attachments count separately: three message ids handed out leave their first id at 1.
  EXPECT_EQ(m_attachmentDao->nextAttachmentId(), 1);
  // The counter row stores the next id to hand out, not the last one handed out, so it is 4 after
  // 1, 2 and 3.
  EXPECT_EQ(queryInt64("SELECT NEXT_ENTITY_ID FROM ID_COUNTER WHERE ENTITY_TYPE = 3"), 4);
}

TEST_F(TextMessageDaoImplTest, WritesJoinTheBatchAndReadsOpenNoTransaction) {
  // The users and rooms of the set-up were written through the same database, so their batch must
  // be committed first. Otherwise a transaction could be open before the reads and the check after
  // them would say nothing.
  ASSERT_TRUE(waitForCommit());
  m_textMessageDao->selectLatestTextMessagesInRoom(10, 0, 10);
  m_textMessageDao->selectTextMessagesByTextMessageIds({1, 2});
  m_textMessageDao->issueChart(IssueFilter());
  EXPECT_FALSE(m_database->isInTransaction());

  m_textMessageDao->insertTextMessage(message(1, 1, 10));
  m_textMessageDao->updateTextMessage(message(1, 2, 10));
  EXPECT_TRUE(m_database->isInTransaction());
  {
    // A second connection sees committed rows only, so a count of 0 shows that the insert is still
    // held in the batch. The scope ends the statement and closes the connection before the commit
    // is awaited, so no open read is left to hinder it.
    SQLiteDatabase other(m_path);
    SQLiteStatementWrapper count("SELECT COUNT(*) FROM TEXT_MESSAGE", &other);
    ASSERT_TRUE(count.nextRow());
    EXPECT_EQ(count.nextInt64(), 0);
  }
  ASSERT_TRUE(waitForCommit());
  SQLiteDatabase other(m_path);
  // One commit carried both writes: the row is there, and its author is already 2, as the update
  // set it.
  SQLiteStatementWrapper author("SELECT USER_ID FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID = 1", &other);
  ASSERT_TRUE(author.nextRow());
  EXPECT_EQ(author.nextInt64(), 2);
}

TEST_F(TextMessageDaoImplTest, TheTableAndItsIndexesAreCreatedOnlyWhenMissingAndRowsSurviveAReopen) {
  m_textMessageDao->insertTextMessage(message(1, 1, 10));
  // Closing with the batch still open commits it.
  reopen();
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(1), message(1, 1, 10));
  // A further DAO on a database that already has the table and its row. Constructing it must
  // neither fail on what exists nor empty it.
  storage_impl::TextMessageDaoImpl again(m_needs.get());
  EXPECT_EQ(again.findTextMessageByTextMessageId(1), message(1, 1, 10));
  // Counts the two indexes by name, so an index that SQLite makes by itself would not change the
  // result.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'TEXT_MESSAGE' AND "
                       "name IN ('IDX_TEXT_MESSAGE_USER_ID', 'IDX_TEXT_MESSAGE_ROOM_ID')"),
            2);
}

}  // namespace
}  // namespace message_tables_test
