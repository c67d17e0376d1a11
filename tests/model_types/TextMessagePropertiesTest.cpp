// Text message properties and their read marks: the blobs shared with the server and the database.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <limits>

#include "core/serialization/ArgMap.h"
#include "core/serialization/ByteArrayReader.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageReadTimestamps.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace text_message_properties_test {

QByteArray fromHex(const char* hex) {
  return QByteArray::fromHex(QByteArray(hex));
}

// Every entry of an ArgMap blob is an Int16 element with the key (04 kk kk) and a ByteArray element
// (18 and a little-endian Int32 length) holding a one-element argument list with the value.

// The default properties, worked out by hand: 116 bytes.
const char kDefaultPropertiesHex[] =
    "040100" "1802000000" "0203"                  // 1: Int8 3 (Normal)
    "040200" "1809000000" "080000000000000000"    // 2: Int64 0
    "040300" "1805000000" "1800000000"            // 3: ByteArray, no read marks
    "040400" "1802000000" "0201"                  // 4: Int8 1 (Task)
    "040500" "1802000000" "0201"                  // 5: Int8 1 (Backlog)
    "040600" "1805000000" "1200000000"            // 6: Int64List, no assignees
    "040700" "1805000000" "1800000000"            // 7: ByteArray, no meeting time
    "040800" "1809000000" "08ffffffffffffffff"    // 8: Int64 -1, replying to none
    "040900" "1805000000" "1800000000";           // 9: ByteArray, no reactions

// Every field set: High, edited at 1000, read by user 2 at 300 and user 9 at 200, a Bug in
// Declined assigned to 3 and 7, a meeting at 1000 for 60000 ms, replying to 42, and user 5's
// U+1F44D at 1000.
const char kFullPropertiesHex[] =
    "040100" "1802000000" "0202"
    "040200" "1809000000" "08e803000000000000"
    "040300" "1825000000" "1820000000"
        "0200000000000000" "2c01000000000000"     // user 2 read at 300
        "0900000000000000" "c800000000000000"     // user 9 read at 200
    "040400" "1802000000" "0203"
    "040500" "1802000000" "0207"
    "040600" "1815000000" "1202000000" "0300000000000000" "0700000000000000"
    "040700" "1815000000" "1810000000" "e803000000000000" "60ea000000000000"
    "040800" "1809000000" "082a00000000000000"
    "040900" "182a000000" "1825000000"
        "0601000000" "1a04000000f09f918d" "0601000000" "080500000000000000" "08e803000000000000";

TextMessageProperties fullProperties() {
  TextMessageProperties properties;
  properties.setPriority(TextMessagePriority::High);
  properties.setLastEditedUtcMillis(1000);
  properties.mutableTextMessageReadTimestamps().insert(9, 200);
  properties.mutableTextMessageReadTimestamps().insert(2, 300);
  properties.setIssueType(IssueType::Bug);
  properties.setIssueStatus(IssueStatus::Declined);
  properties.setIssueAssignees({7, 3});
  properties.setDateTimeDuration(DateTimeDuration(1000, 60000));
  properties.setRepliedToTextMessageId(42);
  properties.mutableTextMessageUserReactions().toggleUserReaction(5, QString::fromUtf8("\xF0\x9F\x91\x8D"), 1000);
  return properties;
}

TEST(TextMessagePropertiesTest, BlobByteForByte) {
  LogCapture log;
  EXPECT_EQ(TextMessageProperties().toByteArray().toHex(), QByteArray(kDefaultPropertiesHex));
  EXPECT_EQ(TextMessageProperties().toByteArray().size(), 116);
  EXPECT_EQ(fullProperties().toByteArray().toHex(), QByteArray(kFullPropertiesHex));

  EXPECT_EQ(TextMessageProperties::fromByteArray(fromHex(kDefaultPropertiesHex)), TextMessageProperties());
  EXPECT_EQ(TextMessageProperties::fromByteArray(fromHex(kFullPropertiesHex)), fullProperties());
  EXPECT_EQ(log.count(), 0);
}

TEST(TextMessageReadTimestampsTest, BlobByteForByte) {
  TextMessageReadTimestamps marks;
  marks.insert(9, 0x0102030405060708LL);
  marks.insert(2, -1);
  // User 2 first, whatever the order of insertion.
  EXPECT_EQ(marks.toByteArray().toHex(), QByteArray("0200000000000000" "ffffffffffffffff"
                                                    "0900000000000000" "0807060504030201"));
  EXPECT_EQ(TextMessageReadTimestamps::fromByteArray(marks.toByteArray()), marks);
  EXPECT_TRUE(TextMessageReadTimestamps().toByteArray().isEmpty());
}

TEST(TextMessageReadTimestampsTest, ReadingIgnoresATrailingPartAndKeepsTheLaterRecordOfAUser) {
  LogCapture log;
  struct Case {
    const char* what;
    QByteArray bytes;
    QMap<qint64, qint64> expected;
  };
  const QByteArray user1At5 = fromHex("0100000000000000" "0500000000000000");
  const QByteArray user1At6 = fromHex("0100000000000000" "0600000000000000");
  const QList<Case> cases = {
      {"empty", QByteArray(), {}},
      {"one record", user1At5, {{1, 5}}},
      {"a user id without its time", user1At5 + fromHex("0200000000000000"), {{1, 5}}},
      {"a few stray bytes", user1At5 + fromHex("0203"), {{1, 5}}},
      {"the same user twice", user1At5 + user1At6, {{1, 6}}},
      {"too short for one record", user1At5.left(15), {}},
      {"users out of order", fromHex("0900000000000000" "0100000000000000" "0200000000000000" "0200000000000000"),
       {{2, 2}, {9, 1}}},
      {"a user again after another",
       user1At5 + fromHex("0200000000000000" "0700000000000000") + user1At6 + fromHex("00"), {{1, 6}, {2, 7}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextMessageReadTimestamps::fromByteArray(c.bytes).readUtcMillisByUserId(), c.expected) << c.what;
  EXPECT_EQ(log.count(), 0);
}

TEST(TextMessageReadTimestampsTest, ChangesAndDebugText) {
  TextMessageReadTimestamps marks;
  EXPECT_EQ(marks.toString(), "TextMessageReadTimestamps[]");
  marks.insert(9, 200);
  marks.insert(2, 100);
  marks.insert(9, 250);  // replaces
  EXPECT_EQ(marks.countRead(), 2);
  EXPECT_TRUE(marks.contains(9));
  EXPECT_FALSE(marks.contains(3));
  EXPECT_EQ(marks.userIds(), QList<qint64>({2, 9}));
  EXPECT_EQ(marks.toString(), "TextMessageReadTimestamps[2:100, 9:250]");

  TextMessageReadTimestamps other = marks;
  other.remove(3);  // absent: nothing happens
  EXPECT_EQ(other, marks);
  other.insert(2, 101);
  EXPECT_NE(other, marks);
  other.remove(2);
  other.remove(9);
  EXPECT_EQ(other, TextMessageReadTimestamps());
  marks.clear();
  EXPECT_EQ(marks, TextMessageReadTimestamps());
}

// Inserts and removals in any order, repeated users among them, keep what a map given the same
// changes keeps, and write it in the byte form that reads back the same.
TEST(TextMessageReadTimestampsTest, ChangesInAnyOrderKeepWhatAMapOfTheSameChangesKeeps) {
  QRandomGenerator random(69);
  TextMessageReadTimestamps marks;
  QMap<qint64, qint64> reference;
  for (int step = 0; step < 600; ++step) {
    const qint64 userId = random.bounded(-20, 40);
    if (random.bounded(3) == 0) {
      marks.remove(userId);
      reference.remove(userId);
    } else {
      const qint64 readUtcMillis = random.bounded(1000) - 500;
      marks.insert(userId, readUtcMillis);
      reference.insert(userId, readUtcMillis);
    }
    ASSERT_EQ(marks.readUtcMillisByUserId(), reference) << "step " << step;
    ASSERT_EQ(marks.countRead(), reference.size());
    ASSERT_EQ(marks.userIds(), reference.keys());
    for (qint64 id = -21; id <= 40; ++id)
      ASSERT_EQ(marks.contains(id), reference.contains(id)) << "step " << step << " user " << id;
    ASSERT_EQ(TextMessageReadTimestamps::fromByteArray(marks.toByteArray()), marks);
  }
  TextMessageReadTimestamps same;
  for (auto it = reference.cbegin(); it != reference.cend(); ++it)
    same.insert(it.key(), it.value());
  EXPECT_EQ(same, marks);
  EXPECT_EQ(same.toByteArray(), marks.toByteArray());
}

QByteArray blobWith(const std::function<void(ArgMap*)>& change) {
  ArgMap map;
  EXPECT_TRUE(ArgMap::fromByteArray(fullProperties().toByteArray(), &map));
  change(&map);
  return map.toByteArray();
}

// Damaged or odd blobs: what is read, and which "Unexpected value:" lines come with it.
TEST(TextMessagePropertiesTest, ReadingMissingMistypedAndUnknownKeys) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::function<void(TextMessageProperties*)> expectedChange;
    QStringList logged;
  };
  const QList<Case> cases = {
      {"an unknown key 10 is ignored", blobWith([](ArgMap* m) { m->insertString(10, "x"); }), nullptr, {}},
      {"a priority stored as Int32 reads as Normal with a log line",
       blobWith([](ArgMap* m) { m->insertInt32(1, 2); }),
       [](TextMessageProperties* p) { p->setPriority(TextMessagePriority::Normal); },
       {"Unexpected value: -1"}},
      {"a missing priority (the first 10-byte entry cut off)", fromHex(kFullPropertiesHex).mid(10),
       [](TextMessageProperties* p) { p->setPriority(TextMessagePriority::Normal); },
       {"Unexpected value: -1"}},
      {"a priority out of range", blobWith([](ArgMap* m) { m->insertInt8(1, 9); }),
       [](TextMessageProperties* p) { p->setPriority(TextMessagePriority::Normal); },
       {"Unexpected value: 9"}},
      {"issue type and status out of range",
       blobWith([](ArgMap* m) { m->insertInt8(4, 0); m->insertInt8(5, 6); }),
       [](TextMessageProperties* p) { p->setIssueType(IssueType::Task); p->setIssueStatus(IssueStatus::Backlog); },
       {"Unexpected value: 0", "Unexpected value: 6"}},
      {"assignees with a duplicate, out of order",
       blobWith([](ArgMap* m) { m->insertInt64List(6, {7, 3, 7}); }), nullptr, {}},
      {"a mistyped reply target reads as replying to none",
       blobWith([](ArgMap* m) { m->insertInt32(8, 42); }),
       [](TextMessageProperties* p) { p->setRepliedToTextMessageId(-1); }, {}},
      {"a mistyped edit time reads as 0", blobWith([](ArgMap* m) { m->insertString(2, "1000"); }),
       [](TextMessageProperties* p) { p->setLastEditedUtcMillis(0); }, {}},
      {"meeting bytes of a wrong length give no meeting",
       blobWith([](ArgMap* m) { m->insertByteArray(7, QByteArray(15, '\0')); }),
       [](TextMessageProperties* p) { p->setDateTimeDuration(DateTimeDuration()); },
       {"Wrong serializedForm.length() 15"}},
      {"damaged reactions give none", blobWith([](ArgMap* m) { m->insertByteArray(9, QByteArray("\x06\x01", 2)); }),
       [](TextMessageProperties* p) { p->setTextMessageUserReactions(TextMessageUserReactions()); },
       {"Cannot create ArgList from QByteArray"}},
      {"read marks stored as a text give none", blobWith([](ArgMap* m) { m->insertString(3, "x"); }),
       [](TextMessageProperties* p) { p->setTextMessageReadTimestamps(TextMessageReadTimestamps()); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextMessageProperties expected = fullProperties();
    if (c.expectedChange)
      c.expectedChange(&expected);
    LogCapture log;
    EXPECT_EQ(TextMessageProperties::fromByteArray(c.bytes), expected);
    EXPECT_EQ(log.messages(QtCriticalMsg), c.logged);
    EXPECT_EQ(log.count(), c.logged.size());
  }
}

// How a blob was read before it was read in place, kept as the reference: a whole map parsed first,
// each nested blob copied out of it, the read marks inserted one record after another.
TextMessageProperties referenceRead(const QByteArray& bytes) {
  TextMessageProperties out;
  ArgMap map;
  if (!ArgMap::fromByteArray(bytes, &map))
    return out;
  out.setPriority(TextMessagePriority::fromInt(map.getInt8(1, -1)));
  out.setLastEditedUtcMillis(map.getInt64(2, 0));
  const QByteArray markBytes = map.getByteArray(3, QByteArray());
  TextMessageReadTimestamps marks;
  ByteArrayReader reader(&markBytes);
  long long userId = 0;
  long long readUtcMillis = 0;
  while (reader.readInt64(&userId) && reader.readInt64(&readUtcMillis))
    marks.insert(userId, readUtcMillis);
  out.setTextMessageReadTimestamps(marks);
  out.setIssueType(IssueType::fromInt(map.getInt8(4, -1)));
  out.setIssueStatus(IssueStatus::fromInt(map.getInt8(5, -1)));
  const QList<long long> assignees = map.getInt64List(6, QList<long long>());
  if (!assignees.isEmpty())
    out.setIssueAssignees(FlatSet<qint64>(assignees));
  out.setDateTimeDuration(DateTimeDuration::fromByteArray(map.getByteArray(7, QByteArray())));
  out.setRepliedToTextMessageId(map.getInt64(8, -1));
  out.setTextMessageUserReactions(TextMessageUserReactions::fromByteArray(map.getByteArray(9, QByteArray())));
  return out;
}

QStringList linesOf(const LogCapture& log) {
  QStringList lines;
  for (const LogCapture::Entry& entry : log.entries())
    lines.append(QString::number(entry.type) + QLatin1Char(' ') + entry.message);
  return lines;
}

QByteArray pairsInByteOrder(const QList<QPair<short, ArgList>>& pairs) {
  ArgList list;
  for (const auto& [key, value] : pairs) {
    list.appendInt16(key);
    list.appendByteArray(value.data());
  }
  return list.data();
}

// Blobs of every kind of property, read where they lie and by the reference, whole and with every
// truncation and many single-byte changes: the same properties, the same blob written again, the
// same read marks extracted alone, and the same log lines in the same order.
TEST(TextMessagePropertiesTest, ReadingInPlaceGivesWhatTheWholeMapGaveForEveryBlob) {
  TextMessageProperties maximal = fullProperties();
  maximal.setPriority(TextMessagePriority::Critical);
  maximal.setLastEditedUtcMillis(std::numeric_limits<qint64>::max());
  for (qint64 userId = -100; userId < 200; userId += 3)
    maximal.mutableTextMessageReadTimestamps().insert(userId, std::numeric_limits<qint64>::min() + (userId + 100));
  FlatSet<qint64> assignees;
  for (qint64 userId = 0; userId < 40; ++userId)
    assignees.insert(userId * 7919);
  maximal.setIssueAssignees(assignees);
  maximal.setDateTimeDuration(DateTimeDuration(std::numeric_limits<qint64>::max(), 0));
  maximal.setRepliedToTextMessageId(std::numeric_limits<qint64>::max());
  for (qint64 userId = 1; userId <= 12; ++userId)
    maximal.mutableTextMessageUserReactions().toggleUserReaction(userId, QString(QChar(0x263a + int(userId % 4))),
                                                                 userId * 1000);
  ArgList int8;
  int8.appendInt8(2);
  ArgList int64;
  int64.appendInt64(5);
  ArgList marks;
  marks.appendByteArray(fromHex("0900000000000000" "0100000000000000" "0200000000000000" "0200000000000000"
                                "0900000000000000" "0300000000000000" "07"));
  const struct {
    const char* what;
    QByteArray bytes;
    bool withVariants;
  } cases[] = {
      {"no blob", QByteArray(), false},
      {"defaults", TextMessageProperties().toByteArray(), true},
      {"every field set", fullProperties().toByteArray(), true},
      {"maximal", maximal.toByteArray(), false},
      {"unknown keys around and between the known ones",
       blobWith([](ArgMap* m) {
         m->insertString(-32768, "first");
         m->insertInt8(0, 1);
         m->insertDoubleList(5000, {1.5});
         m->insertByteArray(32767, QByteArray(70, 'x'));
       }),
       true},
      {"every key mistyped",
       blobWith([](ArgMap* m) {
         m->insertInt32(1, 2);
         m->insertInt32(2, 2);
         m->insertString(3, "marks");
         m->insertInt16(4, 1);
         m->insertUInt8(5, 1);
         m->insertInt32List(6, {1, 2});
         m->insertInt64(7, 1);
         m->insertUInt64(8, 1);
         m->insertStringList(9, {"x"});
       }),
       false},
      {"damaged nested blobs",
       blobWith([](ArgMap* m) {
         m->insertByteArray(3, fromHex("0200000000000000" "0300000000000000" "0400"));
         m->insertByteArray(7, QByteArray(17, '\1'));
         m->insertByteArray(9, QByteArray("\x06\x02\x00\x00\x00\x1a", 6));
       }),
       false},
      {"keys out of order and repeated, the last one mistyped or unordered",
       pairsInByteOrder({{9, int8}, {3, marks}, {1, int8}, {2, int64}, {1, int64}, {8, int64}, {2, int8}}), true},
  };
  for (const auto& c : cases) {
    QList<QByteArray> variants = {c.bytes};
    if (c.withVariants) {
      for (qsizetype length = 0; length < c.bytes.size(); ++length)
        variants.append(c.bytes.left(length));
      for (qsizetype pos = 0; pos < c.bytes.size(); ++pos) {
        for (const char byte : {'\x00', '\x02', '\x08', '\x12', '\x18', '\xff'}) {
          QByteArray changed = c.bytes;
          changed[pos] = byte;
          variants.append(changed);
        }
      }
    }
    for (const QByteArray& bytes : variants) {
      SCOPED_TRACE(std::string(c.what) + " " + bytes.toHex().toStdString());
      TextMessageProperties expected;
      QStringList expectedLines;
      {
        LogCapture referenceLog;
        expected = referenceRead(bytes);
        expectedLines = linesOf(referenceLog);
      }
      LogCapture log;
      const TextMessageProperties read = TextMessageProperties::fromByteArray(bytes);
      ASSERT_EQ(linesOf(log), expectedLines);
      ASSERT_EQ(read, expected);
      ASSERT_EQ(read.toByteArray(), expected.toByteArray());
      ASSERT_EQ(read.toString(), expected.toString());
      ASSERT_EQ(TextMessageProperties::extractTextMessageReadTimestamps(bytes), expected.textMessageReadTimestamps());
    }
  }
}

TEST(TextMessagePropertiesTest, EmptyBlobGivesDefaultsWithThreeLogLinesAndNoBlobGivesThemSilently) {
  {
    LogCapture log;
    EXPECT_EQ(TextMessageProperties::fromByteArray(QByteArray()), TextMessageProperties());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unexpected value: -1", "Unexpected value: -1",
                                                        "Unexpected value: -1"}));
  }
  for (const QByteArray& bad : {QByteArray("\xff", 1), fromHex("040100"), fromHex("0401001802000000")}) {
    LogCapture log;
    EXPECT_EQ(TextMessageProperties::fromByteArray(bad), TextMessageProperties()) << bad.toHex().constData();
    EXPECT_EQ(TextMessageProperties::extractTextMessageReadTimestamps(bad), TextMessageReadTimestamps());
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(TextMessagePropertiesTest, ExtractingReadMarksReadsNoOtherKey) {
  LogCapture log;
  const QByteArray full = fromHex(kFullPropertiesHex);
  EXPECT_EQ(TextMessageProperties::extractTextMessageReadTimestamps(full), fullProperties().textMessageReadTimestamps());

  // Bad enumerations and meeting bytes elsewhere in the blob are not looked at, so not logged.
  ArgMap onlyMarks;
  onlyMarks.insertInt8(1, 77);
  onlyMarks.insertByteArray(7, QByteArray(3, '\0'));
  onlyMarks.insertByteArray(3, fullProperties().textMessageReadTimestamps().toByteArray());
  EXPECT_EQ(TextMessageProperties::extractTextMessageReadTimestamps(onlyMarks.toByteArray()).userIds(),
            QList<qint64>({2, 9}));
  EXPECT_EQ(TextMessageProperties::extractTextMessageReadTimestamps(ArgMap().toByteArray()), TextMessageReadTimestamps());
  EXPECT_EQ(log.count(), 0);
}

TEST(TextMessagePropertiesTest, EqualityComparesEveryField) {
  const QList<std::function<void(TextMessageProperties*)>> changes = {
      [](TextMessageProperties* p) { p->setPriority(TextMessagePriority::Low); },
      [](TextMessageProperties* p) { p->setLastEditedUtcMillis(1); },
      [](TextMessageProperties* p) { p->mutableTextMessageReadTimestamps().insert(2, 301); },
      [](TextMessageProperties* p) { p->setIssueType(IssueType::Epic); },
      [](TextMessageProperties* p) { p->setIssueStatus(IssueStatus::Done); },
      [](TextMessageProperties* p) { p->setIssueAssignees({3}); },
      [](TextMessageProperties* p) { p->setDateTimeDuration(DateTimeDuration()); },
      [](TextMessageProperties* p) { p->setRepliedToTextMessageId(43); },
      [](TextMessageProperties* p) { p->mutableTextMessageUserReactions().toggleUserReaction(6, "x", 1); },
  };
  EXPECT_EQ(fullProperties(), fullProperties());
  for (qsizetype i = 0; i < changes.size(); ++i) {
    TextMessageProperties changed = fullProperties();
    changes.at(i)(&changed);
    EXPECT_NE(changed, fullProperties()) << "field " << i;
    EXPECT_EQ(TextMessageProperties::fromByteArray(changed.toByteArray()), changed) << "field " << i;
  }
}

TEST(TextMessagePropertiesTest, DebugTextLeavesTheReactionsOut) {
  EXPECT_EQ(TextMessageProperties().toString(),
            "QString TextMessageProperties[m_priority.name()=Normal, m_lastEditedUtcMillis=0, "
            "m_textMessageReadTimestamps=TextMessageReadTimestamps[], m_issueType.name()=Task, "
            "m_issueStatus.name()=Backlog, m_issueAssignees={}, "
            "m_dateTimeDuration.toDebugString()=DateTimeDuration[Null], m_repliedToTextMessageId=-1]");
  TextMessageProperties properties = fullProperties();
  properties.setDateTimeDuration(DateTimeDuration());
  EXPECT_EQ(properties.toString(),
            "QString TextMessageProperties[m_priority.name()=High, m_lastEditedUtcMillis=1000, "
            "m_textMessageReadTimestamps=TextMessageReadTimestamps[2:300, 9:200], m_issueType.name()=Bug, "
            "m_issueStatus.name()=Declined, m_issueAssignees={3,7}, "
            "m_dateTimeDuration.toDebugString()=DateTimeDuration[Null], m_repliedToTextMessageId=42]");
}

}  // namespace text_message_properties_test
