/*
 * Tests a message value class: its null state, its two kinds of comparison, its setters, marking
 * it unread and its debug text. someMessage() supplies a filled message whose properties come from
 * someProperties(), and several tests change copies of it and compare the result. Expected numbers
 * such as last modified 200 refer to these two helpers, so a value changed there must be carried
 * into the tests.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>

#include "model_types/TextMessage.h"
#include "support/QtPrinters.h"

namespace {

TextMessageProperties someProperties() {
  TextMessageProperties properties;
  properties.setPriority(TextMessagePriority::High);
  // User 4, also the author in someMessage(), and user 8 start as readers; makeUnread has to drop
  // both entries.
  properties.mutableTextMessageReadTimestamps().insert(4, 150);
  properties.mutableTextMessageReadTimestamps().insert(8, 160);
  return properties;
}

TextMessage someMessage() {
  return TextMessage(11, 4, 3, 0, TextMessageType::Issue, TextMarkupType::TextMarkdown, "Fix *it*", someProperties(),
                     100, 200);
}

TEST(TextMessageTest, CommentsHaveAParentIdAboveZero) {
  struct Case {
    qint64 parentId;
    bool isComment;
  };
  // Zero and both ends of the qint64 range are covered. The rule is "above zero", not "unequal to
  // zero", so -1 means no parent.
  for (const Case& c : QList<Case>{{0, false}, {-1, false}, {std::numeric_limits<qint64>::min(), false}, {1, true},
                                   {std::numeric_limits<qint64>::max(), true}}) {
    TextMessage message(1, 2, 3, c.parentId, TextMessageType::Regular, TextMarkupType::TextPlain, "", {}, 0, 0);
    EXPECT_EQ(message.isComment(), c.isComment) << c.parentId;
    EXPECT_EQ(TextMessage::isParentTextMessageIdDefined(c.parentId), c.isComment) << c.parentId;
  }
}

TEST(TextMessageTest, NullMessageAndAMessageWithIdZeroDiffer) {
  const TextMessage null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(null.textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_TRUE(null.text().isNull());
  EXPECT_EQ(null.properties(), TextMessageProperties());
  EXPECT_EQ(null, TextMessage());

  // Carries the field values of a null message, yet is not null: being null is a state of its own
  // and cannot be inferred from id 0. Plain equality sees the difference, the key comparison does
  // not.
  const TextMessage zero(0, 0, 0, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QString(),
                         TextMessageProperties(), 0, 0);
  EXPECT_FALSE(zero.isNull());
  EXPECT_NE(zero, null);
  EXPECT_TRUE(TextMessage::isEqualByDatabaseKeysAndParent(zero, null));
}

// Each change touches one field: equality sees all of them, the database-key comparison only the
// first four.
TEST(TextMessageTest, EqualityAndDatabaseKeyComparison) {
  struct Change {
    const char* field;
    // Gets the shared original by const reference. The lambdas that take TextMessage by value edit
    // their own copy, so the original stays the same for the next row.
    std::function<TextMessage(const TextMessage&)> apply;
    bool isDatabaseKey;
  };
  auto rebuilt = [](const TextMessage& m, qint64 id, qint64 user, qint64 room, qint64 parent) {
    return TextMessage(id, user, room, parent, m.textMessageType(), m.textMarkupType(), m.text(), m.properties(),
                       m.createdUtcMillis(), m.lastModifiedUtcMillis());
  };
  const QList<Change> changes = {
      {"id", [&](const TextMessage& m) { return rebuilt(m, 12, 4, 3, 0); }, true},
      {"author", [&](const TextMessage& m) { return rebuilt(m, 11, 5, 3, 0); }, true},
      {"room", [&](const TextMessage& m) { return rebuilt(m, 11, 4, 2, 0); }, true},
      {"parent", [&](const TextMessage& m) { return rebuilt(m, 11, 4, 3, 7); }, true},
      {"type", [](TextMessage m) { m.setTextMessageType(TextMessageType::Meeting); return m; }, false},
      {"markup", [](TextMessage m) { m.setTextMarkupType(TextMarkupType::TextHtml); return m; }, false},
      {"text", [](TextMessage m) { m.setText("Fix *It*"); return m; }, false},
      {"properties", [](TextMessage m) { m.mutableProperties().setLastEditedUtcMillis(5); return m; }, false},
      {"created", [](const TextMessage& m) {
         return TextMessage(11, 4, 3, 0, m.textMessageType(), m.textMarkupType(), m.text(), m.properties(), 101, 200);
       }, false},
      {"last modified", [](TextMessage m) { m.setLastModifiedUtcMillis(201); return m; }, false},
  };
  const TextMessage original = someMessage();
  EXPECT_EQ(original, someMessage());
  for (const Change& change : changes) {
    const TextMessage changed = change.apply(original);
    EXPECT_NE(changed, original) << change.field;
    // A changed id makes the key comparison false, a changed text or time leaves it true, hence
    // the negation.
    EXPECT_EQ(TextMessage::isEqualByDatabaseKeysAndParent(changed, original), !change.isDatabaseKey) << change.field;
    EXPECT_FALSE(changed.isNull()) << change.field;
  }
}

TEST(TextMessageTest, SettersChangeOnlyTheirField) {
  TextMessage message = someMessage();
  message.setText("other");
  message.setTextMessageType(TextMessageType::Regular);
  message.setTextMarkupType(TextMarkupType::TextLatex);
  // The setters above do not touch the modification time; it is still 200 from someMessage().
  EXPECT_EQ(message.lastModifiedUtcMillis(), 200);
  EXPECT_EQ(message.properties(), someProperties());

  TextMessage null;
  // Filling a field does not end the null state.
  null.setText("x");
  EXPECT_TRUE(null.isNull());
}

TEST(TextMessageTest, MakeUnreadLeavesOnlyTheUserAsReader) {
  TextMessage message = someMessage();
  // Replaces the readers 4 and 8 by user 9 alone and uses 5000 both as read time and as
  // modification time.
  message.makeUnread(9, 5000);
  EXPECT_EQ(message.lastModifiedUtcMillis(), 5000);
  EXPECT_EQ(message.properties().textMessageReadTimestamps().readUtcMillisByUserId(), (QMap<qint64, qint64>{{9, 5000}}));
  EXPECT_EQ(message.properties().priority(), TextMessagePriority::High);  // the rest stays

  // Taken before the call, since the one-argument form reads the clock. Both can fall into the
  // same millisecond, so the check allows equality.
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  message.makeUnread(4);
  EXPECT_GE(message.lastModifiedUtcMillis(), before);
  EXPECT_EQ(message.properties().textMessageReadTimestamps().userIds(), QList<qint64>({4}));
  // Both times must match exactly; two separate clock readings could differ by a millisecond.
  EXPECT_EQ(message.properties().textMessageReadTimestamps().readUtcMillisByUserId().value(4),
            message.lastModifiedUtcMillis());
}

TEST(TextMessageTest, DebugText) {
  EXPECT_EQ(TextMessage().toString(), "QString TextMessage[Null]");
  EXPECT_EQ(someMessage().toString(),
            "QString TextMessage[m_textMessageId=11, m_userId=4, m_roomId=3, m_parentTextMessageId=0, "
            "m_textMessageType.name()=Issue, m_textMarkupType.name()=TextMarkdown, m_text=Fix *it*, "
            "m_properties=" + someProperties().toString() + ", m_createdUtcMillis=100, m_lastModifiedUtcMillis=200]");
  EXPECT_TRUE(someProperties().toString().startsWith("QString TextMessageProperties[m_priority.name()=High"));
}

}  // namespace
