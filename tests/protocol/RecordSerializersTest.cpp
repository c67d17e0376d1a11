/*
 * Checks how text message, room, user and attachment records turn into bytes and back, alone and
 * in sets or lists. The helpers take a valid record apart and rebuild it with one defect, and the
 * tests then look at three things together: the return value, the target object and the log. The
 * readers are strict about element types and list structure, where a failure leaves the target as
 * it was, but lenient about unknown enum numbers, unreadable properties and extra elements at the
 * end. Empty bytes stand for a null record, or for an empty set or list.
 */
#include "protocol/impl/AttachmentSerializer.h"
#include "protocol/impl/RoomSerializer.h"
#include "protocol/impl/TextMessageSerializer.h"
#include "protocol/impl/UserSerializer.h"

#include "core/serialization/ArgList.h"
#include "model_types/AttachmentSet.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessageSet.h"

#include "RecordSamples.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>

using protocol_impl::AttachmentSerializer;
using protocol_impl::RoomSerializer;
using protocol_impl::TextMessageSerializer;
using protocol_impl::UserSerializer;
using namespace protocol_test;

namespace {

// EXPECT is used because ASSERT needs a function returning void. Bytes that do not parse mark the
// test as failed, and the caller still goes on with the returned list.
ArgList parse(const QByteArray& bytes) {
  ArgList args;
  EXPECT_TRUE(ArgList::fromByteArray(bytes, &args));
  return args;
}

// The record's elements with the one at index replaced by an Int32 (a type mismatch for any field
// that is not an Int32). Elements are self-delimiting, so the bytes around it can be spliced.
QByteArray withInt32At(const QByteArray& record, long long index) {
  ArgList before = parse(record);
  // Two copies are trimmed from opposite ends. For index 4 of a ten-element record, before keeps
  // elements 0 to 3 and after keeps 5 to 9, so the spliced result has ten elements again. The
  // index has to be below the element count.
  ArgList after = before;
  while (before.size() > index) before.removeLast();
  for (long long i = 0; i <= index; ++i) after.removeAt(0);
  ArgList replacement;
  replacement.appendInt32(7);
  return before.data() + replacement.data() + after.data();
}

// The result is still a well-formed list, just one element short. Reading it therefore fails at
// the missing field and not when the list is parsed: a ten-element record fails at index 9.
QByteArray withoutLast(const QByteArray& record) {
  ArgList args = parse(record);
  args.removeLast();
  return args.data();
}

// Stands for a record from a sender that knows one more field. Readers have to ignore it, or
// adding a field at the end would break them.
QByteArray withExtraElement(const QByteArray& record) {
  ArgList args = parse(record);
  args.appendString(QStringLiteral("later field"));
  return args.data();
}

// Writes the records as given, without sorting or removing duplicates, so the readers can be fed
// orders and repetitions that a set does not hold. An empty record still takes up one element.
QByteArray setOf(const QList<QByteArray>& records) {
  ArgList args;
  for (const QByteArray& record : records) args.appendByteArray(record);
  return args.data();
}

// The index counts from 0, and the type is the one the reader asked for, not the one it found: an
// Int32 put at index 4 of a text message gives "Cannot read qint16 by index 4".
QString readError(long long index, const char* typeName) {
  return QStringLiteral("Cannot read %1 by index %2").arg(QLatin1String(typeName)).arg(index);
}

}  // namespace

// ---- Text message record -------------------------------------------------------------------

TEST(TextMessageSerializerTest, NullIsEmptyAndRecordsRoundTrip) {
  EXPECT_TRUE(TextMessageSerializer::toByteArray(TextMessage()).isEmpty());
  // Starts as a filled message, so the null check after reading empty bytes proves that the target
  // was overwritten and not merely left alone.
  TextMessage read = sampleTextMessage(1);
  LogCapture log;
  EXPECT_TRUE(TextMessageSerializer::fromByteArray(QByteArray(), &read));
  EXPECT_TRUE(read.isNull());

  for (const TextMessage& message : {sampleTextMessage(42), sampleTextMessage(43, 8, QString())}) {
    const QByteArray record = TextMessageSerializer::toByteArray(message);
    // 69 is the fixed part: six Int64 of 9 bytes, an Int16 of 3, an Int8 of 2, and 5 bytes of tag
    // and length each for text and properties, so 54 + 3 + 2 + 10. The text counts in UTF-8 bytes,
    // not in characters.
    EXPECT_EQ(record.size(), 69 + message.text().toUtf8().size() + message.properties().toByteArray().size());
    TextMessage back;
    ASSERT_TRUE(TextMessageSerializer::fromByteArray(record, &back));
    EXPECT_EQ(back, message);
    EXPECT_FALSE(back.isNull());
  }
  EXPECT_EQ(log.count(), 0);
}

// The first four cases are well-formed lists that fail at one field, the last loses three bytes of
// its closing Int64 and fails before any field is read.
TEST(TextMessageSerializerTest, BrokenRecordsFailAndLeaveTheTargetAlone) {
  const QByteArray record = TextMessageSerializer::toByteArray(sampleTextMessage(5));
  const struct {
    const char* name;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"nine elements", withoutLast(record), readError(9, "qint64")},
      {"type as Int32", withInt32At(record, 4), readError(4, "qint16")},
      {"markup as Int32", withInt32At(record, 5), readError(5, "qint8")},
      {"properties as Int32", withInt32At(record, 7), readError(7, "QByteArray")},
      {"cut inside an element", record.left(record.size() - 3),
       QStringLiteral("Cannot create ArgList from QByteArray")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // The target has another id than the broken record, so even a partly assigned field would make
    // it differ from sample 99.
    TextMessage target = sampleTextMessage(99);
    EXPECT_FALSE(TextMessageSerializer::fromByteArray(c.bytes, &target));
    EXPECT_EQ(target, sampleTextMessage(99));
    // The whole list of critical messages is compared: a failure is reported once, and reading
    // stops at the first bad element.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{c.error});
  }
}

TEST(TextMessageSerializerTest, LenientFieldsDoNotFailTheRecord) {
  const QByteArray record = TextMessageSerializer::toByteArray(sampleTextMessage(5));
  TextMessage extra;
  ASSERT_TRUE(TextMessageSerializer::fromByteArray(withExtraElement(record), &extra));
  EXPECT_EQ(extra, sampleTextMessage(5));

  // A complete ten-element record with the right element types, in which type 7, markup 0 and the
  // properties hold nothing the reader knows. These three fall back to defaults, and the last time
  // of 20 shows that the fields behind them are still read.
  ArgList unknownNumbers;
  unknownNumbers.appendInt64(5);
  unknownNumbers.appendInt64(2);
  unknownNumbers.appendInt64(7);
  unknownNumbers.appendInt64(0);
  unknownNumbers.appendInt16(7);
  unknownNumbers.appendInt8(0);
  unknownNumbers.appendString(QStringLiteral("x"));
  unknownNumbers.appendByteArray(QByteArray("not a map"));
  unknownNumbers.appendInt64(10);
  unknownNumbers.appendInt64(20);
  LogCapture log;
  TextMessage read;
  ASSERT_TRUE(TextMessageSerializer::fromByteArray(unknownNumbers.data(), &read));
  EXPECT_EQ(read.textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(read.textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_EQ(read.properties(), TextMessageProperties());
  EXPECT_EQ(read.lastModifiedUtcMillis(), 20);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 7"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 0"));
}

TEST(TextMessageSerializerTest, SetWriterStopsAtTheFirstMessageThatDoesNotFit) {
  // The middle message is long, the last one short: the short one must not slip in after it.
  const TextMessageSet set(QList<TextMessage>{sampleTextMessage(1), sampleTextMessage(2, 7, QString(300, 'x')),
                                              sampleTextMessage(3, 7, QString())});
  const qsizetype r1 = TextMessageSerializer::toByteArray(set.at(0)).size();
  const qsizetype r2 = TextMessageSerializer::toByteArray(set.at(1)).size();
  const qsizetype r3 = TextMessageSerializer::toByteArray(set.at(2)).size();
  // A record in a set costs 5 bytes of tag and length on top of its own size, and the limit counts
  // these too. Leaving them out would shift the expected counts below.
  const int firstTwo = int((5 + r1) + (5 + r2));
  const int whole = int(firstTwo + 5 + r3);
  const struct {
    int limit;
    int expectedCount;
  } cases[] = {{INT_MAX, 3},     {whole, 3},           {whole - 1, 2}, {firstTwo, 2}, {firstTwo - 1, 1},
               {int(5 + r1), 1}, {int(5 + r1 - 1), 0}, {0, 0},         {-1, 0}};
  // The limits sit on both sides of each boundary. With firstTwo - 1, the room left after the
  // first message is 5 + r2 - 1 bytes, which would hold the short third one, yet the count is 1
  // because writing ends at the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    // The writer has no reason to return -7, so the check also proves that count is set when
    // nothing fits.
    int count = -7;
    const QByteArray bytes = TextMessageSerializer::toByteArray(set, c.limit, &count);
    EXPECT_EQ(count, c.expectedCount);
    // A negative limit acts like 0 and gives no bytes, hence the lower bound of 0.
    EXPECT_LE(bytes.size(), qMax(c.limit, 0));
    TextMessageSet read;
    ASSERT_TRUE(TextMessageSerializer::fromByteArray(bytes, &read));
    EXPECT_EQ(read, set.mid(0, c.expectedCount));
    // Cropping keeps exactly what the writer writes.
    TextMessageSet cropped = set;
    TextMessageSerializer::cropByMaxSerializedSize(c.limit, &cropped);
    EXPECT_EQ(cropped, read);
    // The count pointer is optional: null is accepted and does not change the bytes.
    EXPECT_EQ(TextMessageSerializer::toByteArray(set, c.limit, nullptr), bytes);
  }
  int count = -7;
  EXPECT_TRUE(TextMessageSerializer::toByteArray(TextMessageSet(), INT_MAX, &count).isEmpty());
  EXPECT_EQ(count, 0);
}

TEST(TextMessageSerializerTest, SetReaderOrdersDeduplicatesAndFailsWhole) {
  const QByteArray a = TextMessageSerializer::toByteArray(sampleTextMessage(8));
  const QByteArray b = TextMessageSerializer::toByteArray(sampleTextMessage(3));
  TextMessageSet read;
  // The input order is 8, 3, 8. The set comes out ordered by id with the repeated message kept
  // once.
  ASSERT_TRUE(TextMessageSerializer::fromByteArray(setOf({a, b, a}), &read));
  EXPECT_EQ(read, TextMessageSet(QList<TextMessage>{sampleTextMessage(3), sampleTextMessage(8)}));

  // One empty record is not the same as no bytes: the first gives a set with a single null
  // message, the second an empty set.
  ASSERT_TRUE(TextMessageSerializer::fromByteArray(setOf({QByteArray()}), &read));
  ASSERT_EQ(read.size(), 1);
  EXPECT_TRUE(read.at(0).isNull());
  ASSERT_TRUE(TextMessageSerializer::fromByteArray(QByteArray(), &read));
  EXPECT_TRUE(read.isEmpty());

  const TextMessageSet before(sampleTextMessage(1));
  // The first element stays a valid record and the Int64 behind it is the defect, so the error
  // names index 1 of the outer list. In the case of the broken second record, index 9 counts
  // inside that record instead.
  ArgList mistyped = parse(setOf({a}));
  mistyped.appendInt64(4);
  const struct {
    const char* name;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"element not a ByteArray", mistyped.data(), readError(1, "QByteArray")},
      {"second record broken", setOf({a, withoutLast(b)}), readError(9, "qint64")},
      {"no list", QByteArray("\x18\xff", 2), QStringLiteral("Cannot create ArgList from QByteArray")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    TextMessageSet target = before;
    EXPECT_FALSE(TextMessageSerializer::fromByteArray(c.bytes, &target));
    // In the first two cases the first record was readable, so an unchanged target shows that
    // records are not handed over one by one before the whole set has been read.
    EXPECT_EQ(target, before);
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{c.error});
  }
}

// ---- Room record ---------------------------------------------------------------------------

TEST(RoomSerializerTest, RecordsAndSets) {
  EXPECT_TRUE(RoomSerializer::toByteArray(Room()).isEmpty());
  Room room = sampleRoom(4);
  ASSERT_TRUE(RoomSerializer::fromByteArray(QByteArray(), &room));
  EXPECT_TRUE(room.isNull());

  const QByteArray record = RoomSerializer::toByteArray(sampleRoom(4));
  // 39 is the fixed part: three Int64 of 9 bytes, an Int8 of 2, and 5 bytes of tag and length each
  // for name and properties, so 27 + 2 + 10.
  EXPECT_EQ(record.size(),
            39 + sampleRoom(4).roomName().toUtf8().size() + sampleRoom(4).properties().toByteArray().size());
  ASSERT_TRUE(RoomSerializer::fromByteArray(withExtraElement(record), &room));
  EXPECT_EQ(room, sampleRoom(4));

  RoomSet rooms;
  ASSERT_TRUE(
      RoomSerializer::fromByteArray(setOf({record, RoomSerializer::toByteArray(sampleRoom(2)), record}), &rooms));
  EXPECT_EQ(rooms, RoomSet({sampleRoom(2), sampleRoom(4)}));
  // The records were read in the order 4, 2, 4 and are written as 2, 4, so the bytes of a set
  // depend on its content and not on how it arrived.
  EXPECT_EQ(RoomSerializer::toByteArray(rooms),
            setOf({RoomSerializer::toByteArray(sampleRoom(2)), RoomSerializer::toByteArray(sampleRoom(4))}));
  EXPECT_TRUE(RoomSerializer::toByteArray(RoomSet()).isEmpty());
}

TEST(RoomSerializerTest, UnknownTypeIsPrivateAndMistypedElementFails) {
  // A complete record whose only oddity is room type 5. The number falls back to Private, with one
  // log line, and the record is still accepted.
  ArgList fiveAsType;
  fiveAsType.appendInt64(4);
  fiveAsType.appendInt8(5);
  fiveAsType.appendString(QStringLiteral("n"));
  fiveAsType.appendByteArray(QByteArray());
  fiveAsType.appendInt64(1);
  fiveAsType.appendInt64(2);
  LogCapture log;
  Room room;
  ASSERT_TRUE(RoomSerializer::fromByteArray(fiveAsType.data(), &room));
  EXPECT_EQ(room.roomType(), RoomType::Private);
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Unexpected value: 5")});

  log.clear();
  ArgList int16Type;
  int16Type.appendInt64(4);
  // The value 1 is harmless here, but Int16 is not converted to the expected Int8. Reading ends at
  // this element, so the fields missing after it add no further log lines.
  int16Type.appendInt16(1);
  room = sampleRoom(9);
  EXPECT_FALSE(RoomSerializer::fromByteArray(int16Type.data(), &room));
  EXPECT_EQ(room, sampleRoom(9));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{readError(1, "qint8")});
}

// ---- User record ---------------------------------------------------------------------------

TEST(UserSerializerTest, NullIsSilentAndRecordsRoundTrip) {
  LogCapture log;
  EXPECT_TRUE(UserSerializer::toByteArray(User()).isEmpty());
  User user = sampleUser(3);
  ASSERT_TRUE(UserSerializer::fromByteArray(QByteArray(), &user));
  EXPECT_TRUE(user.isNull());
  ASSERT_TRUE(UserSerializer::fromByteArray(withExtraElement(UserSerializer::toByteArray(sampleUser(3))), &user));
  EXPECT_EQ(user, sampleUser(3));
  EXPECT_EQ(log.count(), 0);

  // Users travel as a list, not a set: 9, null, 2 comes back in just that order, where a set would
  // sort by id.
  QList<User> users{sampleUser(9), User(), sampleUser(2)};
  QList<User> read;
  ASSERT_TRUE(UserSerializer::fromByteArray(UserSerializer::toByteArray(users), &read));
  EXPECT_EQ(read, users);  // the list keeps the sender's order and the null user
  ASSERT_TRUE(UserSerializer::fromByteArray(QByteArray(), &read));
  EXPECT_TRUE(read.isEmpty());
}

TEST(UserSerializerTest, PasswordHashIsDroppedOnReading) {
  const QString hash = User::passwordHash(QStringLiteral("secret"));
  const User withHash(5, QStringLiteral("bob"), hash, UserStatus::Active, false, UserProperties(), 1, 2);
  const QByteArray record = UserSerializer::toByteArray(withHash);
  LogCapture log;
  User read;
  ASSERT_TRUE(UserSerializer::fromByteArray(record, &read));
  EXPECT_TRUE(read.passwordHash().isEmpty());
  EXPECT_EQ(read.userName(), QStringLiteral("bob"));
  // A broken record's log line names the failing element only, never the hash.
  EXPECT_FALSE(UserSerializer::fromByteArray(withInt32At(record, 3), &read));
  // The log has been open since before the first read, so this covers the lines of the successful
  // and of the failed read, whatever their level.
  for (const QString& line : log.messages()) EXPECT_FALSE(line.contains(hash)) << line.toStdString();
}

TEST(UserSerializerTest, LenientStatusAndPropertiesStrictTypes) {
  // Element order of a user: id, name, password hash, status, a Bool, properties and two times.
  // Status 7 is unknown and becomes Suspended.
  ArgList args;
  args.appendInt64(5);
  args.appendString(QStringLiteral("u"));
  args.appendString(QString());
  args.appendInt8(7);
  args.appendBool(false);
  args.appendByteArray(QByteArray("no map"));
  args.appendInt64(1);
  args.appendInt64(2);
  LogCapture log;
  User user;
  ASSERT_TRUE(UserSerializer::fromByteArray(args.data(), &user));
  EXPECT_EQ(user.status(), UserStatus::Suspended);
  EXPECT_EQ(user.properties(), UserProperties());
  // There is one critical line for the status and none for the unreadable properties, which are
  // replaced by defaults without such a message.
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Unexpected intValue: 7")});

  log.clear();
  user = sampleUser(1);
  // An Int32 is refused at the same place where the unknown number 7 was accepted, so the element
  // type decides before the value is looked at.
  EXPECT_FALSE(UserSerializer::fromByteArray(withInt32At(args.data(), 3), &user));
  EXPECT_EQ(user, sampleUser(1));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{readError(3, "qint8")});

  log.clear();
  // The list starts with user 1 and the input with a valid user 2. After the failure at index 1
  // the list still holds user 1 alone, so nothing of the input was added.
  QList<User> users{sampleUser(1)};
  ArgList mistyped = parse(setOf({UserSerializer::toByteArray(sampleUser(2))}));
  mistyped.appendInt64(1);
  EXPECT_FALSE(UserSerializer::fromByteArray(mistyped.data(), &users));
  EXPECT_EQ(users, QList<User>{sampleUser(1)});
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{readError(1, "QByteArray")});
}

// ---- Attachment record ---------------------------------------------------------------------

TEST(AttachmentSerializerTest, RecordBytesAsLaidOut) {
  const Attachment attachment(1, 2, 3, AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("a"), 5,
                              QByteArray(), AttachmentProperties(false), 0, 0);
  // Fixes the layout byte by byte. A change made to both writer and reader would still pass a
  // round trip, but fails here. An element is a tag followed by its value, with the low byte
  // first: the name is tag 1A, length 01000000 and the byte 61 for the letter a.
  const QByteArray expected = QByteArray::fromHex(
      "080100000000000000"
      "080200000000000000"
      "080300000000000000"
      "020F"
      "1A0100000061"
      "080500000000000000"
      "1800000000"
      "180A000000"
      "04010018020000000100"
      "080000000000000000"
      "080000000000000000");
  EXPECT_EQ(expected.size(), 82);
  EXPECT_EQ(AttachmentSerializer::toByteArray(attachment).toHex(), expected.toHex());
  Attachment read;
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(expected, &read));
  EXPECT_EQ(read, attachment);

  // 101 is made up of 71 fixed bytes, the 20 bytes of the sample's array and 10 bytes of
  // properties. Only the file name is left to add, in UTF-8 bytes.
  EXPECT_EQ(AttachmentSerializer::toByteArray(sampleAttachment(9)).size(),
            101 + sampleAttachment(9).fileName().toUtf8().size());
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(
      withExtraElement(AttachmentSerializer::toByteArray(sampleAttachment(9))), &read));
  EXPECT_EQ(read, sampleAttachment(9));
  EXPECT_TRUE(AttachmentSerializer::toByteArray(Attachment()).isEmpty());
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(QByteArray(), &read));
  EXPECT_EQ(read, Attachment());
  // The null attachment has this state, which differs from the Initial used for an unknown state
  // number.
  EXPECT_EQ(read.attachmentState(), AttachmentState::UploadFromClientToServerInProgress);
}

TEST(AttachmentSerializerTest, LenientStateAndPropertiesStrictElements) {
  QByteArray stateThree = AttachmentSerializer::toByteArray(sampleAttachment(9));
  // Three Int64 of 9 bytes fill offsets 0 to 26 and the tag of the state is at 27, so 28 is the
  // state value itself. The record stays well-formed and only the number is unknown.
  stateThree[28] = 3;
  LogCapture log;
  Attachment read;
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(stateThree, &read));
  EXPECT_EQ(read.attachmentState(), AttachmentState::Initial);
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Unexpected intValue: 3")});

  // The cut at 40 bytes falls into the file name: its tag and length end at offset 33, so just 6
  // of its 12 bytes are left and the list cannot be parsed.
  const QByteArray record = AttachmentSerializer::toByteArray(sampleAttachment(9));
  const struct {
    const char* name;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"nine elements", withoutLast(record), readError(9, "qint64")},
      {"state as Int32", withInt32At(record, 3), readError(3, "qint8")},
      {"cut inside an element", record.left(40), QStringLiteral("Cannot create ArgList from QByteArray")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log outlives the loop and already holds the message about state 3, so it has to be
    // emptied before each exact comparison.
    log.clear();
    Attachment target = sampleAttachment(1);
    EXPECT_FALSE(AttachmentSerializer::fromByteArray(c.bytes, &target));
    EXPECT_EQ(target, sampleAttachment(1));
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{c.error});
  }
}

TEST(AttachmentSerializerTest, SetsOrderedWholeOrNotAtAll) {
  // Given as 7, 3 but written as 3, 7: the set orders its attachments by id.
  const AttachmentSet set({sampleAttachment(7), sampleAttachment(3)});
  EXPECT_EQ(AttachmentSerializer::toByteArray(set), setOf({AttachmentSerializer::toByteArray(sampleAttachment(3)),
                                                           AttachmentSerializer::toByteArray(sampleAttachment(7))}));
  AttachmentSet read;
  const QByteArray seven = AttachmentSerializer::toByteArray(sampleAttachment(7));
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(
      setOf({seven, AttachmentSerializer::toByteArray(sampleAttachment(3)), seven}), &read));
  EXPECT_EQ(read, set);
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(QByteArray(), &read));
  EXPECT_TRUE(read.isEmpty());
  ASSERT_TRUE(AttachmentSerializer::fromByteArray(setOf({QByteArray()}), &read));
  // An empty record inside a set is read as a null attachment, which takes part with id 0.
  EXPECT_EQ(read.attachmentIds(), FlatSet<qint64>{0});

  ArgList mistyped = parse(setOf({seven}));
  mistyped.appendInt64(1);
  // Both inputs begin with a valid attachment 7. One goes on with an element that is no ByteArray,
  // the other with a record one element short, and either way the whole set is refused with a
  // single critical message.
  for (const QByteArray& bytes : {mistyped.data(), setOf({seven, withoutLast(seven)})}) {
    LogCapture log;
    AttachmentSet target = set;
    EXPECT_FALSE(AttachmentSerializer::fromByteArray(bytes, &target));
    EXPECT_EQ(target, set);
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
  }
}
