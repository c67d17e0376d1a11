#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "model_types/TextMessageBroadcastRecipients.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

void expectSame(const TextMessageBroadcastRecipients& a, const TextMessageBroadcastRecipients& b) {
  EXPECT_EQ(a.isNull(), b.isNull());
  EXPECT_EQ(a.userIdsToSendTo(), b.userIdsToSendTo());
  EXPECT_EQ(a.isSendToAllUsers(), b.isSendToAllUsers());
  EXPECT_EQ(a.roomIdsToSendTo(), b.roomIdsToSendTo());
  EXPECT_EQ(a.isSendToAllRooms(), b.isSendToAllRooms());
}

TEST(TextMessageBroadcastRecipientsTest, ByteFormByteForByte) {
  // Users 3, 3, 1 as given (duplicates and order kept), not all users, no rooms, all rooms.
  const TextMessageBroadcastRecipients recipients({3, 3, 1}, false, {}, true);
  EXPECT_EQ(recipients.toByteArray().toHex(),
            QByteArray("1203000000" "0300000000000000" "0300000000000000" "0100000000000000"
                       "0100"
                       "1200000000"
                       "0101"));
  const TextMessageBroadcastRecipients read = TextMessageBroadcastRecipients::fromByteArray(recipients.toByteArray());
  expectSame(read, recipients);
  EXPECT_EQ(read.userIdsToSendTo(), QList<qint64>({3, 3, 1}));
}

TEST(TextMessageBroadcastRecipientsTest, RoundTripsAndNullValue) {
  LogCapture log;
  const QList<TextMessageBroadcastRecipients> values = {
      TextMessageBroadcastRecipients({}, false, {}, false),  // not null although it selects nobody
      TextMessageBroadcastRecipients({}, true, {9, -2, 9}, false),
      TextMessageBroadcastRecipients({1}, true, {2}, true),
  };
  for (const TextMessageBroadcastRecipients& value : values) {
    EXPECT_FALSE(value.isNull());
    EXPECT_FALSE(value.toByteArray().isEmpty());
    expectSame(TextMessageBroadcastRecipients::fromByteArray(value.toByteArray()), value);
  }
  EXPECT_TRUE(TextMessageBroadcastRecipients().isNull());
  EXPECT_TRUE(TextMessageBroadcastRecipients().toByteArray().isEmpty());
  EXPECT_TRUE(TextMessageBroadcastRecipients::fromByteArray(QByteArray()).isNull());

  ArgList longer;
  longer.appendInt64List(QList<long long>{4});
  longer.appendBool(false);
  longer.appendInt64List(QList<long long>{});
  longer.appendBool(true);
  longer.appendString("ignored");
  expectSame(TextMessageBroadcastRecipients::fromByteArray(longer.data()),
             TextMessageBroadcastRecipients({4}, false, {}, true));
  EXPECT_EQ(log.count(), 0);
}

TEST(TextMessageBroadcastRecipientsTest, UnreadableBytesGiveTheNullValueWithTheReaderError) {
  const QByteArray full = TextMessageBroadcastRecipients({5}, true, {6}, false).toByteArray();
  ArgList mistyped;
  mistyped.appendInt64List(QList<long long>{5});
  mistyped.appendInt32(1);
  struct Case {
    const char* what;
    QByteArray bytes;
    QString log;
  };
  const QList<Case> cases = {
      {"only the first two values", full.left(13 + 2), "Cannot read QList<qint64> by index 2"},
      {"no argument list", QByteArray("\x12\x05", 2), "Cannot create ArgList from QByteArray"},
      {"a flag of another type", mistyped.data(), "Cannot read bool by index 1"},
      {"the last flag missing", full.left(full.size() - 2), "Cannot read bool by index 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_TRUE(TextMessageBroadcastRecipients::fromByteArray(c.bytes).isNull());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({c.log}));
  }
}

TEST(TextMessageBroadcastRecipientsTest, DebugText) {
  EXPECT_EQ(TextMessageBroadcastRecipients().toString(), "QString TextMessageBroadcastRecipients[Null]");
  EXPECT_EQ(TextMessageBroadcastRecipients({3, 1}, false, {}, true).toString(),
            "QString TextMessageBroadcastRecipients[m_userIdsToSendTo={3,1}, m_isSendToAllUsers=false, "
            "m_roomIdsToSendTo={}, m_isSendToAllRooms=true]");
}

}  // namespace
