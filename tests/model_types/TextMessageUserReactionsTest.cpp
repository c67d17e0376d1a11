// Reactions: one reaction, a group of one emoji, and all groups of a message.
#include <gtest/gtest.h>

#include <QDateTime>

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "model_types/TextMessageUserReaction.h"
#include "model_types/TextMessageUserReactionList.h"
#include "model_types/TextMessageUserReactions.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

// Readable texts in failure messages.

namespace text_message_user_reactions_test {

const QString kThumbsUp = QString::fromUtf8("\xF0\x9F\x91\x8D");  // U+1F44D
// Two code points that form one emoji, the second a variation selector; the debug text has to list
// both.
const QString kHeart = QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8F");  // U+2764 U+FE0F
// The reactions take any text as an emoji, so plain letters keep the expected strings readable.
const QString kA = QStringLiteral("A");
const QString kB = QStringLiteral("B");
const QString kC = QStringLiteral("C");

// "A:5,6|B:7": each group's emoji and its users, in stored order.
QString describe(const TextMessageUserReactions& reactions) {
  QStringList groups;
  for (const TextMessageUserReactionList& group : reactions.reactionGroups()) {
    QStringList users;
    for (const TextMessageUserReaction& reaction : group.reactions())
      users.append(QString::number(reaction.userId()));
    // For a group without reactions, reactionAt(0) gives the null reaction with a null text, so
    // such a group appears as a bare ":".
    groups.append(group.reactionAt(0).emoticonUnicodeText() + ':' + users.join(','));
  }
  return groups.join('|');
}

QByteArray fromHex(const char* hex) {
  return QByteArray::fromHex(QByteArray(hex));
}

struct Toggle {
  qint64 userId;
  QString text;
};

// Each case starts from no reactions and presses its toggles in order at times 100, 110, 120, ...
// Only cases whose groups have different counts are listed: equal counts have no fixed order.
TEST(TextMessageUserReactionsTest, ToggleRules) {
  struct Case {
    const char* what;
    QList<Toggle> toggles;
    QString expected;
  };
  // A press is compared with the user's current reaction: the same emoji removes it, another one
  // moves it, and a group left empty disappears. In the overtaking case B first has users 1 and 2;
  // C reaches three with user 5 and moves ahead. In the last case user 6 joins A second and leaves
  // with the second press, so 5 and 7 remain.
  const QList<Case> cases = {
      {"first reaction opens a group", {{5, kA}}, "A:5"},
      {"the same emoji twice takes it away", {{5, kA}, {5, kA}}, ""},
      {"another emoji moves the reaction", {{5, kA}, {5, kB}}, "B:5"},
      {"moving out of a shared group keeps the group", {{5, kA}, {6, kA}, {7, kB}, {7, kA}}, "A:5,6,7"},
      {"users of one emoji share a group, oldest first", {{6, kA}, {5, kA}, {7, kB}}, "A:6,5|B:7"},
      {"the larger group goes first", {{7, kB}, {5, kA}, {6, kA}}, "A:5,6|B:7"},
      {"a group overtakes when it grows", {{1, kB}, {2, kB}, {3, kC}, {4, kC}, {5, kC}}, "C:3,4,5|B:1,2"},
      {"an empty text removes the user's reaction", {{5, kA}, {6, kB}, {7, kB}, {5, ""}}, "B:6,7"},
      {"a null text removes it too", {{5, kA}, {6, kA}, {5, QString()}}, "A:6"},
      {"an empty text without a reaction changes nothing", {{5, kA}, {9, ""}}, "A:5"},
      {"a negative user id changes nothing", {{-1, kA}, {5, kB}, {-5, kB}}, "B:5"},
      {"pressing a user's emoji again after others keeps theirs", {{5, kA}, {6, kA}, {7, kA}, {6, kA}}, "A:5,7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextMessageUserReactions reactions;
    // Rising times make the order within a group the order of the presses: 6 before 5 gives
    // "A:6,5".
    qint64 now = 100;
    for (const Toggle& toggle : c.toggles) {
      reactions.toggleUserReaction(toggle.userId, toggle.text, now);
      now += 10;
    }
    EXPECT_EQ(describe(reactions), c.expected);
  }
}

TEST(TextMessageUserReactionsTest, AChangedEmojiGetsTheNewTimeAndAUserHasOneReaction) {
  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(5, kA, 100);
  reactions.toggleUserReaction(6, kA, 200);
  // Moves user 5 from A to B and stamps the reaction with 300. The old time 100 is not carried
  // over, and group A keeps user 6 alone.
  reactions.toggleUserReaction(5, kB, 300);
  EXPECT_EQ(reactions.reactionBy(5), TextMessageUserReaction(kB, 5, 300));
  EXPECT_EQ(reactions.reactionGroupBy(kA).reactionCount(), 1);
  EXPECT_FALSE(reactions.reactionGroupBy(kA).containsUserReaction(5));

  // The two-argument form stamps the reaction with the clock.
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  reactions.toggleUserReaction(7, kC);
  EXPECT_GE(reactions.reactionBy(7).reactionTimestampUtc(), before);
}

TEST(TextMessageUserReactionsTest, GroupsOfEqualCountAllStayAfterOthersLeave) {
  TextMessageUserReactions reactions;
  qint64 now = 0;
  for (const Toggle& t : QList<Toggle>{{1, kA}, {2, kA}, {3, kA}, {4, kB}})
    reactions.toggleUserReaction(t.userId, t.text, ++now);
  EXPECT_EQ(describe(reactions), "A:1,2,3|B:4");
  EXPECT_TRUE(reactions.removeUserReaction(1));
  EXPECT_TRUE(reactions.removeUserReaction(2));
  EXPECT_FALSE(reactions.removeUserReaction(2));
  // Now A holds user 3 and B holds user 4. With equal counts the group order is open, so the
  // checks look groups up by emoji and do not use describe().
  ASSERT_EQ(reactions.reactionGroupCount(), 2);
  EXPECT_EQ(reactions.reactionGroupBy(kA).reactionBy(3).userId(), 3);
  EXPECT_EQ(reactions.reactionGroupBy(kB).reactionBy(4).userId(), 4);
}

TEST(TextMessageUserReactionsTest, LookupsOutOfRangeGiveTheSharedNullValues) {
  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(5, kA, 1);
  // Addresses are compared, not contents: a failed lookup returns a reference to one shared empty
  // list or null reaction, so callers can use the result without testing for a null pointer.
  EXPECT_EQ(&reactions.reactionGroupAt(-1), &TextMessageUserReactionList::emptyList());
  EXPECT_EQ(&reactions.reactionGroupAt(1), &TextMessageUserReactionList::emptyList());
  EXPECT_EQ(&reactions.reactionGroupBy(""), &TextMessageUserReactionList::emptyList());
  EXPECT_EQ(&reactions.reactionGroupBy(kB), &TextMessageUserReactionList::emptyList());
  EXPECT_EQ(&reactions.reactionBy(6), &TextMessageUserReaction::nullReaction());
  EXPECT_EQ(reactions.emoticonUnicodeTextOfGroupAt(0), kA);
  EXPECT_TRUE(reactions.emoticonUnicodeTextOfGroupAt(1).isNull());

  const TextMessageUserReactionList& group = reactions.reactionGroupAt(0);
  EXPECT_EQ(&group.reactionAt(-1), &TextMessageUserReaction::nullReaction());
  EXPECT_EQ(&group[group.reactionCount()], &TextMessageUserReaction::nullReaction());
  EXPECT_EQ(group.reactionIndexBy(6), -1);
  EXPECT_EQ(group.reactionAt(-1).toString(), "TextMessageReaction[Null]");
}

TEST(TextMessageUserReactionListTest, ConstructorDropsNullReactionsAndSortsByTime) {
  // Five go in and three stay: a negative user id or a null text makes a reaction null. The rest
  // are ordered by the times 10, 20, 30, which puts the users in the order 2, 3, 1.
  const TextMessageUserReactionList list({TextMessageUserReaction(kA, 1, 30), TextMessageUserReaction(kA, 2, 10),
                                          TextMessageUserReaction(kA, -2, 5), TextMessageUserReaction(QString(), 4, 1),
                                          TextMessageUserReaction(kA, 3, 20)});
  ASSERT_EQ(list.reactionCount(), 3);
  EXPECT_EQ(list.reactionAt(0).reactionTimestampUtc(), 10);
  EXPECT_EQ(list.reactionAt(1).reactionTimestampUtc(), 20);
  EXPECT_EQ(list.reactionAt(2).reactionTimestampUtc(), 30);

  // A second reaction of the same user survives the constructor (only insertReaction replaces).
  EXPECT_EQ(TextMessageUserReactionList({TextMessageUserReaction(kA, 1, 1), TextMessageUserReaction(kA, 1, 2)})
                .reactionCount(),
            2);
}

TEST(TextMessageUserReactionListTest, InsertRemoveAndTake) {
  TextMessageUserReactionList list({TextMessageUserReaction(kA, 1, 10), TextMessageUserReaction(kA, 2, 20),
                                    TextMessageUserReaction(kA, 3, 30)});
  list.insertReaction(TextMessageUserReaction(kA, 4, 20));  // before the existing reaction of time 20
  EXPECT_EQ(list.reactionIndexBy(4), 1);
  EXPECT_EQ(list.reactionIndexBy(2), 2);

  // The list held users 1, 4, 2, 3. Removing time 10 and adding time 40 gives 4, 2, 3, 1, so the
  // count stays 4 and user 1 is last at index 3.
  list.insertReaction(TextMessageUserReaction(kA, 1, 40));  // the user's old reaction goes
  EXPECT_EQ(list.reactionCount(), 4);
  EXPECT_EQ(list.reactionIndexBy(1), 3);
  EXPECT_EQ(list.reactionBy(1).reactionTimestampUtc(), 40);

  list.insertReaction(TextMessageUserReaction());  // null: ignored
  list.insertReaction(TextMessageUserReaction(kA, -3, 1));
  EXPECT_EQ(list.reactionCount(), 4);

  const TextMessageUserReactionList before = list;
  EXPECT_TRUE(list.takeReactionAt(4).isNull());
  list.removeReactionAt(-1);
  list.removeReactionAt(4);
  EXPECT_EQ(list, before);

  // Taking returns the reaction and removes it. From 4, 2, 3, 1 the steps drop user 4, then user 3
  // by id, then index 0, which is user 2; user 1 remains.
  EXPECT_EQ(list.takeReactionAt(0), TextMessageUserReaction(kA, 4, 20));
  EXPECT_TRUE(list.removeUserReaction(3));
  EXPECT_FALSE(list.removeUserReaction(3));
  list.removeReactionAt(0);
  EXPECT_EQ(list.reactionCount(), 1);
  list.clearReactions();
  EXPECT_TRUE(list.isEmpty());
}

TEST(TextMessageUserReactionTest, NullnessAndEquality) {
  EXPECT_TRUE(TextMessageUserReaction().isNull());
  EXPECT_TRUE(TextMessageUserReaction(kA, -1, 5).isNull());
  EXPECT_TRUE(TextMessageUserReaction(QString(), 5, 5).isNull());
  EXPECT_FALSE(TextMessageUserReaction(QStringLiteral(""), 5, 5).isNull());  // empty but not null
  EXPECT_FALSE(TextMessageUserReaction(kA, 0, 0).isNull());

  EXPECT_EQ(TextMessageUserReaction(kA, -1, 1), TextMessageUserReaction(kB, -7, 2));  // both null
  EXPECT_NE(TextMessageUserReaction(kA, -1, 1), TextMessageUserReaction(kA, 1, 1));
  EXPECT_EQ(TextMessageUserReaction(kA, 1, 1), TextMessageUserReaction(kA, 1, 1));
  // One field differs in each of these three lines, so equality has to look at emoji, user and
  // time.
  EXPECT_NE(TextMessageUserReaction(kA, 1, 1), TextMessageUserReaction(kB, 1, 1));
  EXPECT_NE(TextMessageUserReaction(kA, 1, 1), TextMessageUserReaction(kA, 2, 1));
  EXPECT_NE(TextMessageUserReaction(kA, 1, 1), TextMessageUserReaction(kA, 1, 2));
  EXPECT_EQ(TextMessageUserReaction::nullReaction().userId(), -1);
}

TEST(TextMessageUserReactionsTest, DebugTexts) {
  // Each code point is written as U and eight hex digits, so the text stays ASCII. The two UTF-16
  // units of this emoji appear as the one code point 1f44d.
  EXPECT_EQ(TextMessageUserReaction(kThumbsUp, 5, 1000).toString(),
            "TextMessageReaction[emoticonUnicodeText=\"U0001f44d\", userId=5, m_reactionTimestampUtc=1000]");
  EXPECT_EQ(TextMessageUserReaction(kHeart, -0, 7).toString(),
            "TextMessageReaction[emoticonUnicodeText=\"U00002764U0000fe0f\", userId=0, m_reactionTimestampUtc=7]");
  EXPECT_EQ(TextMessageUserReaction().toString(), "TextMessageReaction[Null]");

  EXPECT_EQ(TextMessageUserReactionList().toString(), "TextMessageUserReactionList[empty]");
  EXPECT_EQ(TextMessageUserReactions().toString(), "TextMessageUserReactions[empty]");

  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(1, kA, 10);
  reactions.toggleUserReaction(2, kA, 20);
  EXPECT_EQ(reactions.toString(),
            "TextMessageUserReactions[TextMessageUserReactionList["
            "TextMessageReaction[emoticonUnicodeText=\"U00000041\", userId=1, m_reactionTimestampUtc=10],"
            "TextMessageReaction[emoticonUnicodeText=\"U00000041\", userId=2, m_reactionTimestampUtc=20]]]");

  // The stream operators write the text unquoted and leave the stream quoting as it was.
  LogCapture log;
  // qDebug puts quotes round a QString and a space between items. The reaction appears bare while
  // "after" is quoted, so the operator has restored the quoting.
  qDebug() << reactions.reactionBy(1) << QStringLiteral("after");
  qDebug() << reactions.reactionGroupAt(0);
  qDebug() << TextMessageUserReactions();
  EXPECT_EQ(log.messages(), QStringList({TextMessageUserReaction(kA, 1, 10).toString() + " \"after\"",
                                        reactions.reactionGroupAt(0).toString(), "TextMessageUserReactions[empty]"}));
}

// One group of U+1F44D holding user 5 at time 1000, worked out by hand.
const char kOneGroupHex[] =
    "0601000000"                // Int32 1: one group
    "1a04000000f09f918d"        // String of 4 UTF-8 bytes: U+1F44D
    "0601000000"                // Int32 1: one reaction
    "080500000000000000"        // Int64 user id 5
    "08e803000000000000";       // Int64 time 1000

TEST(TextMessageUserReactionsTest, BinaryFormByteForByte) {
  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(5, kThumbsUp, 1000);
  // The emoji is stored once per group, not per reaction: group count, emoji, number of reactions,
  // then user and time for each. Numbers have the low byte first, so 1000 (03e8) becomes e803.
  EXPECT_EQ(reactions.toByteArray().toHex(), QByteArray(kOneGroupHex));
  EXPECT_EQ(TextMessageUserReactions::fromByteArray(fromHex(kOneGroupHex)), reactions);

  // Two groups: "A" (users 1 at 10, 2 at 20) then "B" (user 3 at 5); negative times and ids too.
  reactions = TextMessageUserReactions();
  reactions.toggleUserReaction(1, kA, 10);
  // Time -5 is stored in two's complement as fb followed by seven ff.
  reactions.toggleUserReaction(3, kB, -5);
  // Before this press A and B hold one reaction each and their order is open. The second user
  // makes A the larger group, which fixes the bytes expected below.
  reactions.toggleUserReaction(2, kA, 20);
  EXPECT_EQ(reactions.toByteArray().toHex(),
            QByteArray("0602000000"
                       "1a0100000041" "0602000000"
                       "080100000000000000" "080a00000000000000"
                       "080200000000000000" "081400000000000000"
                       "1a0100000042" "0601000000"
                       "080300000000000000" "08fbffffffffffffff"));
  EXPECT_EQ(TextMessageUserReactions::fromByteArray(reactions.toByteArray()), reactions);
}

TEST(TextMessageUserReactionsTest, ReadingKeepsTheStoredGroupsAsTheyAre) {
  LogCapture log;
  // No reactions are written as no bytes at all, not as a count of 0. Reading accepts both forms
  // as empty; the second is checked at the end of this test.
  EXPECT_TRUE(TextMessageUserReactions().toByteArray().isEmpty());
  EXPECT_TRUE(TextMessageUserReactions::fromByteArray(QByteArray()).isEmpty());

  // A smaller group first, the same emoji twice, a group of count 0, reactions out of time order
  // and a null (negative user) reaction: read as they stand, not adjusted.
  ArgList args;
  args.appendInt32(4);
  args.appendString(kA);
  args.appendInt32(1);
  args.appendInt64(1);
  args.appendInt64(10);
  args.appendString(kB);
  args.appendInt32(3);
  args.appendInt64(2);
  args.appendInt64(30);
  args.appendInt64(-4);
  args.appendInt64(5);
  args.appendInt64(3);
  args.appendInt64(20);
  args.appendString(kA);
  args.appendInt32(0);
  args.appendString(kC);
  // A negative count is taken as no reactions: nothing is consumed for it and nothing is logged,
  // as with the count of 0 before.
  args.appendInt32(-2);
  args.appendInt32(77);  // beyond the last group: ignored
  const TextMessageUserReactions read = TextMessageUserReactions::fromByteArray(args.data());
  // Group order stays as stored, so the smaller A precedes B. Inside B user -4 is dropped as null,
  // and user 3 (time 20) goes before user 2 (time 30). The two groups without reactions stay in
  // the list as ":".
  EXPECT_EQ(describe(read), "A:1|B:3,2|:|:");
  ASSERT_EQ(read.reactionGroupCount(), 4);
  EXPECT_TRUE(read.reactionGroupAt(2).isEmpty());
  EXPECT_EQ(read.reactionGroupAt(1).reactionAt(0), TextMessageUserReaction(kB, 3, 20));

  args = ArgList();
  args.appendInt32(0);
  EXPECT_TRUE(TextMessageUserReactions::fromByteArray(args.data()).isEmpty());
  EXPECT_EQ(log.count(), 0);
}

TEST(TextMessageUserReactionsTest, MalformedBytesGiveNoGroupsAndOneCriticalLine) {
  // The whole form has 37 bytes: 5 for the group count, 9 for the emoji, 5 for the reaction count,
  // and 9 each for user and time.
  const QByteArray oneGroup = fromHex(kOneGroupHex);
  struct Case {
    const char* what;
    QByteArray bytes;
    QString log;
  };
  // The logged index is the position in the argument list: 0 group count, 1 emoji, 2 reaction
  // count, 3 user, 4 time. Cutting the last 9 bytes removes index 4; keeping 14 leaves 0 and 1, so
  // 2 fails. The last case announces two groups but holds one, so the second emoji at index 5 is
  // missing.
  const QList<Case> cases = {
      {"no argument list", QByteArray("\x06\x01", 2), "Cannot create ArgList from QByteArray"},
      {"count is no Int32", fromHex("080100000000000000"), "Cannot read qint32 by index 0"},
      {"bytes end before the time", oneGroup.left(oneGroup.size() - 9), "Cannot read qint64 by index 4"},
      {"bytes end inside the group", oneGroup.left(14), "Cannot read qint32 by index 2"},
      {"a second group is missing", fromHex("0602000000") + oneGroup.mid(5), "Cannot read QString by index 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    // In the last case the first group was complete, yet the result is empty: a failed read gives
    // no partial groups.
    EXPECT_TRUE(TextMessageUserReactions::fromByteArray(c.bytes).isEmpty());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({c.log}));
    // Reading stops at the first failure; further attempts would add more lines.
    EXPECT_EQ(log.count(), 1);
  }
}

}  // namespace text_message_user_reactions_test
