/*
 * Checks a message container that stays sorted by message id and holds one message per id. Test
 * data comes from message(), and idsOf() turns a set into its ids in iteration order, so one
 * comparison covers both content and order. The tests build their own sets and share no state.
 */
#include <gtest/gtest.h>

#include "model_types/TextMessageSet.h"
#include "support/QtPrinters.h"

namespace text_message_set_test {

TextMessage message(qint64 id, qint64 roomId = 1, const QString& text = QStringLiteral("t")) {
  // Both times derive from the id, so id 5 gives 50 and 50, and two messages built with the same
  // arguments compare equal.
  return TextMessage(id, 7, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, text, {}, id * 10, id * 10);
}

QList<qint64> idsOf(const TextMessageSet& set) {
  QList<qint64> ids;
  for (const TextMessage& m : set)
    ids.append(m.textMessageId());
  return ids;
}

TEST(TextMessageSetTest, BuildingSortsByIdAndKeepsOneMessagePerId) {
  EXPECT_EQ(idsOf(TextMessageSet({message(5), message(2), message(9)})), QList<qint64>({2, 5, 9}));
  // The ids match but the texts differ. Which text survives is left open: the checks cover size
  // and id.
  const TextMessageSet twice({message(4, 1, "a"), message(4, 1, "b")});
  ASSERT_EQ(twice.size(), 1);
  EXPECT_EQ(twice.at(0).textMessageId(), 4);
  EXPECT_EQ(idsOf(TextMessageSet({message(5), message(1), message(5), message(3)})), QList<qint64>({1, 3, 5}));
  EXPECT_TRUE(TextMessageSet(QList<TextMessage>()).isEmpty());
  EXPECT_EQ(idsOf(TextMessageSet(message(-3))), QList<qint64>({-3}));
}

// Inserting at the end, in the middle, at the front, and over held ids (last, middle, first).
TEST(TextMessageSetTest, InsertPlacesByIdAndReplacesAHeldId) {
  struct Case {
    qint64 id;
    QList<qint64> idsAfter;
    bool replaces;
  };
  const QList<Case> cases = {
      {9, {2, 5, 7, 9}, false}, {6, {2, 5, 6, 7}, false}, {-1, {-1, 2, 5, 7}, false},
      {7, {2, 5, 7}, true},     {5, {2, 5, 7}, true},     {2, {2, 5, 7}, true},
  };
  for (const Case& c : cases) {
    // A fresh set for each case, with room 1 and text "t". The inserted message has room 3 and
    // "new", so finding those values proves that a held message was replaced and not kept.
    TextMessageSet set({message(2), message(5), message(7)});
    set.insert(message(c.id, 3, "new"));
    EXPECT_EQ(idsOf(set), c.idsAfter) << c.id;
    EXPECT_EQ(set.findByTextMessageId(c.id).text(), "new") << c.id;
    EXPECT_EQ(set.findByTextMessageId(c.id).roomId(), 3) << c.id;
  }
  TextMessageSet empty;
  empty.insert(message(4));
  EXPECT_EQ(idsOf(empty), QList<qint64>({4}));
}

TEST(TextMessageSetTest, FindAndContains) {
  const TextMessageSet set({message(2), message(5, 8)});
  EXPECT_EQ(set.findByTextMessageId(5), message(5, 8));
  // Against the ids 2 and 5 these lie before the first, between the two and after the last.
  for (qint64 absent : {1, 3, 6}) {
    EXPECT_TRUE(set.findByTextMessageId(absent).isNull()) << absent;
    EXPECT_FALSE(set.containsByTextMessageId(absent)) << absent;
  }
  EXPECT_TRUE(set.containsByTextMessageId(2));
  EXPECT_TRUE(set.containsTextMessagesFromRoom(8));
  EXPECT_FALSE(set.containsTextMessagesFromRoom(9));
  EXPECT_EQ(set.textMessageIds(), FlatSet<qint64>({2, 5}));

  // A held null message is found, yet does not count as contained.
  const TextMessageSet ofNull{TextMessage()};
  EXPECT_EQ(ofNull.size(), 1);
  EXPECT_FALSE(ofNull.containsByTextMessageId(0));

  EXPECT_TRUE(TextMessageSet().textMessageIds().isEmpty());
  EXPECT_FALSE(TextMessageSet().containsTextMessagesFromRoom(1));
}

TEST(TextMessageSetTest, MidFollowsTheClippingOfQListMid) {
  const TextMessageSet set({message(1), message(2), message(3)});
  struct Case {
    qsizetype position;
    qsizetype length;
    QList<qint64> ids;
  };
  // Length -1 means up to the end. Position -1 with length 2 covers indexes -1 and 0, of which
  // only 0 exists, giving id 1. Position 3 equals the size and gives nothing.
  const QList<Case> cases = {
      {1, -1, {2, 3}}, {0, 2, {1, 2}}, {2, 5, {3}}, {5, 2, {}}, {3, 1, {}}, {-1, 2, {1}}, {0, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(idsOf(set.mid(c.position, c.length)), c.ids) << c.position << "," << c.length;
}

TEST(TextMessageSetTest, DebugText) {
  EXPECT_EQ(TextMessageSet().toString(), "QString TextMessageSet[]");
  EXPECT_EQ(TextMessageSet({message(2), message(1)}).toString(),
            "QString TextMessageSet[" + message(1).toString() + ", " + message(2).toString() + "]");
}

}  // namespace text_message_set_test
