#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TextMessageSyncRules.h"
#include "protocol/TextMessagesInRoomRequest.h"
#include "protocol/TextMessagesInRoomResponse.h"
#include "protocol/TextMessagesRequest.h"
#include "protocol/TextMessagesResponse.h"
#include "protocol/impl/TextMessageSerializer.h"

#include "core/serialization/ArgList.h"

#include "MessageTableChecks.h"
#include "RecordSamples.h"
#include "support/LogCapture.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

using namespace protocol_test;

namespace {

const QByteArray kChecksum = QByteArray::fromHex("77fdc9f57717bf6b7977a2df009ee89669eb306d");

TextMessageSet sampleMessages() {
  return TextMessageSet(QList<TextMessage>{sampleTextMessage(40, 12), sampleTextMessage(41, 12)});
}

AttachmentSet sampleAttachments() { return AttachmentSet({sampleAttachment(8, 40), sampleAttachment(3, 41)}); }

EntityIdToLastModifiedMap sampleMap() { return EntityIdToLastModifiedMap{{1, 10}, {2, 20}, {3, 30}}; }

std::vector<MessageSample> syncSamples() {
  return {
      // Without its page size the request still reads (with 10 per page).
      {std::make_shared<TextMessageSummaryChecksumsRequest>(61, 100), 1},
      {std::make_shared<TextMessageSummaryChecksumsResponse>(
           62, QMap<long long, QByteArray>{{12, kChecksum}, {15, kChecksum.left(3)}}),
       2},
      {std::make_shared<TextMessagePagesRequest>(63, 12, 100), 2},
      {std::make_shared<TextMessagePagesResponse>(64, 12, TextMessageSyncRules::pages(sampleMap(), 2)), 3},
      {std::make_shared<TextMessageIdToLastModifiedRequest>(65, 12, EntityIdRange(1, 100)), 4},
      {std::make_shared<TextMessageIdToLastModifiedResponse>(66, 12, EntityIdRange(1, 100), sampleMap()), 5},
      {std::make_shared<TextMessagesRequest>(67, FlatSet<long long>{3, 5}), 2},
      {std::make_shared<TextMessagesResponse>(68, sampleMessages()), 2},
      {std::make_shared<LatestTextMessagesInRoomRequest>(69, 12, 0, 50), 4},
      {std::make_shared<LatestTextMessagesInRoomResponse>(70, 12, sampleMessages(), sampleAttachments()), 5, {3}},
      {std::make_shared<TextMessagesInRoomRequest>(71, 7, 0, 1000, 30, MessageFetchDirection::Previous), 6},
      {std::make_shared<TextMessagesInRoomRequest>(72, 7, 40, 1000, 30, MessageFetchDirection::Next), 6},
      {std::make_shared<TextMessagesInRoomResponse>(73, 7, 0, sampleMessages(), sampleAttachments(),
                                                    QMap<long long, int>{{40, 3}, {41, 0}}),
       6},
  };
}

ArgList argList(const std::function<void(ArgList*)>& fill) {
  ArgList args;
  fill(&args);
  return args;
}

}  // namespace

TEST(TextMessageSyncMessagesTest, EveryMessageRoundTripsAndRefusesDamagedLists) { checkFamily(syncSamples()); }

TEST(TextMessageSyncMessagesTest, PageSizeIsReadOnlyFromAnExactLength) {
  const struct {
    ArgList args;
    bool isNull;
    int perPage;
  } pagesCases[] = {
      {argList([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt64(12);
       }),
       false, 10},
      {argList([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt64(12);
         a->appendInt32(100);
       }),
       false, 100},
      {argList([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt64(12);
         a->appendInt32(100);
         a->appendInt32(1);
       }),
       false, 10},
      {argList([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt64(12);
         a->appendString(QStringLiteral("x"));
       }),
       true, 0},
  };
  for (const auto& c : pagesCases) {
    SCOPED_TRACE(c.args.toString().toStdString());
    LogCapture log;
    const TextMessagePagesRequest read = TextMessagePagesRequest::fromArgs(c.args);
    EXPECT_EQ(read.isNull(), c.isNull);
    EXPECT_EQ(read.textMessagesPerPage(), c.perPage);
    if (!c.isNull) {
      EXPECT_EQ(read.requestId(), 4);
      EXPECT_EQ(read.roomId(), 12);
    }
    EXPECT_EQ(log.contains(QtCriticalMsg, "Wrong args:"), c.isNull);
  }
  EXPECT_EQ(TextMessageSummaryChecksumsRequest::fromArgs(argList([](ArgList* a) {
              a->appendInt32(9);
            })).textMessagesPerPage(),
            10);
  const TextMessageSummaryChecksumsRequest hundred =
      TextMessageSummaryChecksumsRequest::fromArgs(argList([](ArgList* a) {
        a->appendInt32(9);
        a->appendInt32(100);
      }));
  EXPECT_EQ(hundred.requestId(), 9);
  EXPECT_EQ(hundred.textMessagesPerPage(), 100);
  LogCapture log;
  EXPECT_TRUE(TextMessageSummaryChecksumsRequest::fromArgs(argList([](ArgList* a) {
                a->appendInt32(9);
                a->appendInt64(100);
              })).isNull());
}

TEST(TextMessageSyncMessagesTest, DebugTexts) {
  EXPECT_EQ(
      TextMessagePagesRequest().toString(),
      QStringLiteral("TextMessagePagesRequest[isNull()=true, requestId()=0, m_roomId=0, m_textMessagesPerPage=0]"));
  EXPECT_EQ(
      TextMessageSummaryChecksumsRequest(3, 100).toString(),
      QStringLiteral("TextMessageSummaryChecksumsRequest[isNull()=false, requestId()=3, m_textMessagesPerPage=100]"));
  EXPECT_TRUE(TextMessageSummaryChecksumsResponse(3, {{12, kChecksum}})
                  .toString()
                  .endsWith(QStringLiteral("m_roomIdToChecksumMap={12:77fdc9f57717bf6b7977a2df009ee89669eb306d}]")));
  EXPECT_EQ(TextMessagesRequest(3, {3, 5}).toString(),
            QStringLiteral("TextMessagesRequest[requestId()=3, m_textMessageIds.size()=2]"));
  EXPECT_TRUE(TextMessagesResponse(3, sampleMessages()).toString().endsWith("m_textMessages.size()=2]"));
  EXPECT_TRUE(TextMessageIdToLastModifiedResponse(3, 12, EntityIdRange(1, 3), sampleMap())
                  .toString()
                  .endsWith(QStringLiteral("m_roomId=12, m_requestedTextMessageIdRange=") +
                            EntityIdRange(1, 3).toString() +
                            ", m_textMessageIdToLastModifiedMap=" + sampleMap().toString() + "]"));
  EXPECT_EQ(TextMessagesInRoomRequest(3, 7, 0, 1000, 30, MessageFetchDirection::Next).toString(),
            QStringLiteral("TextMessagesInRoomRequest[requestId()=3, m_roomId=7, m_parentTextMessageId=0, "
                           "m_boundaryTextMessageId=1000, m_maxTextMessagesLimit=30, m_direction=Next]"));
  EXPECT_TRUE(TextMessagesInRoomResponse(3, 7, 0, sampleMessages(), sampleAttachments(), {{40, 1}})
                  .toString()
                  .endsWith("m_textMessages.size()=2, m_attachments.size()=2, m_commentCountByMessageId.size()=1]"));
  EXPECT_TRUE(TextMessagePagesResponse(3, 12, TextMessageSyncRules::pages(sampleMap(), 2))
                  .toString()
                  .endsWith(QStringLiteral("m_textMessagePages=") +
                            TextMessageSyncRules::pages(sampleMap(), 2).toString() + "]"));
}

TEST(TextMessageSyncMessagesTest, ReservedElements) {
  const ArgList written = LatestTextMessagesInRoomResponse(5, 12, TextMessageSet(), AttachmentSet()).toArgs();
  ASSERT_EQ(written.size(), 5);
  EXPECT_EQ(written.argTypeAt(0), ArgType::Int32);
  EXPECT_EQ(written.argTypeAt(1), ArgType::Int64);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(written.argTypeAt(i), ArgType::ByteArray);
  QByteArray reserved;
  ASSERT_TRUE(written.getByteArray(3, &reserved));
  EXPECT_TRUE(reserved.isEmpty());

  const QByteArray messages = protocol_impl::TextMessageSerializer::toByteArray(sampleMessages(), INT_MAX, nullptr);
  const LatestTextMessagesInRoomResponse anyReserved =
      LatestTextMessagesInRoomResponse::fromArgs(argList([&](ArgList* a) {
        a->appendInt32(5);
        a->appendInt64(12);
        a->appendByteArray(messages);
        a->appendInt32(77);
        a->appendByteArray(QByteArray());
      }));
  EXPECT_FALSE(anyReserved.isNull());
  EXPECT_EQ(anyReserved.textMessages(), sampleMessages());

  const ArgList threeElements = TextMessagesResponse(2, sampleMessages()).toArgs();
  ASSERT_EQ(threeElements.size(), 3);
  const TextMessagesResponse twoElements = TextMessagesResponse::fromArgs(argList([&](ArgList* a) {
    a->appendInt32(2);
    a->appendByteArray(
        protocol_impl::TextMessageSerializer::toByteArray(TextMessageSet(sampleTextMessage(9)), INT_MAX, nullptr));
  }));
  EXPECT_FALSE(twoElements.isNull());
  EXPECT_FALSE(twoElements.error().hasError());
  EXPECT_EQ(twoElements.textMessages(), TextMessageSet(sampleTextMessage(9)));
}

TEST(TextMessageSyncMessagesTest, TextMessagesResponseCropsAtTheFrameBudget) {
  // Seven messages of a megabyte and an eighth that brings the set form to exactly the limit.
  const qsizetype share =
      5 + protocol_impl::TextMessageSerializer::toByteArray(sampleTextMessage(1, 7, QString())).size();
  QList<TextMessage> messages;
  qsizetype total = 0;
  for (int i = 1; i <= 7; ++i) {
    messages.append(sampleTextMessage(i, 7, QString(1000000, 'a')));
    total += share + 1000000;
  }
  const qsizetype lastText = TextMessagesResponse::MaxSerializedTextMessagesSize - total - share;
  messages.append(sampleTextMessage(8, 7, QString(lastText, 'b')));
  {
    LogCapture log;
    const TextMessagesResponse whole(1, TextMessageSet(messages));
    QByteArray bytes;
    ASSERT_TRUE(whole.toArgs().getByteArray(1, &bytes));
    EXPECT_EQ(bytes.size(), TextMessagesResponse::MaxSerializedTextMessagesSize);
    EXPECT_EQ(log.messages(QtWarningMsg), QStringList());
  }
  messages.last() = sampleTextMessage(8, 7, QString(lastText + 1, 'b'));
  LogCapture log;
  const TextMessagesResponse over(1, TextMessageSet(messages));
  const TextMessagesResponse read = TextMessagesResponse::fromArgs(over.toArgs());
  EXPECT_EQ(read.textMessages().size(), 7);
  EXPECT_EQ(read.textMessages().at(6).textMessageId(), 7);
  EXPECT_EQ(over.textMessages().size(), 8);  // the message object keeps its whole set
  EXPECT_TRUE(log.messages(QtWarningMsg)
                  .contains(QStringLiteral("1 TextMessages were not serialized due to buffer overflow.")));
}

TEST(TextMessageSyncMessagesTest, IdsAndRangesOnTheWire) {
  const ArgList ids = TextMessagesRequest(1, {5, 3}).toArgs();
  QByteArray idBytes;
  ASSERT_TRUE(ids.getByteArray(1, &idBytes));
  EXPECT_EQ(idBytes.toHex(), QByteArray("0300000000000000"
                                        "0500000000000000"));
  EXPECT_EQ(TextMessagesRequest::fromArgs(argList([&](ArgList* a) {
              a->appendInt32(1);
              a->appendByteArray(idBytes + QByteArray(4, '\x01'));
            })).textMessageIds(),
            (FlatSet<long long>{3, 5}));
  EXPECT_EQ(TextMessagesRequest::fromArgs(argList([](ArgList* a) {
              a->appendInt32(1);
              a->appendByteArray(
                  QByteArray::fromHex("0500000000000000"
                                      "0300000000000000"
                                      "0500000000000000"));
            })).textMessageIds(),
            (FlatSet<long long>{3, 5}));

  const TextMessageIdToLastModifiedRequest nullRange(1, 12, EntityIdRange());
  const ArgList rangeArgs = nullRange.toArgs();
  long long low = -1;
  long long high = -1;
  ASSERT_TRUE(rangeArgs.getInt64(2, &low) && rangeArgs.getInt64(3, &high));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  const EntityIdRange read = TextMessageIdToLastModifiedRequest::fromArgs(rangeArgs).textMessageIdRange();
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read, EntityIdRange(0, 0));

  const auto historyArgs = [](bool isNext) {
    return argList([isNext](ArgList* a) {
      a->appendInt32(3);
      a->appendInt64(7);
      a->appendInt64(0);
      a->appendInt64(1000);
      a->appendInt32(30);
      a->appendBool(isNext);
    });
  };
  EXPECT_EQ(TextMessagesInRoomRequest(3, 7, 0, 1000, 30, MessageFetchDirection::Previous).toArgs().data(),
            historyArgs(false).data());
  EXPECT_EQ(TextMessagesInRoomRequest(3, 7, 0, 1000, 30, MessageFetchDirection::Next).toArgs().data(),
            historyArgs(true).data());
  EXPECT_EQ(TextMessagesInRoomRequest::fromArgs(historyArgs(true)).direction(), MessageFetchDirection::Next);
}

TEST(TextMessageSyncMessagesTest, CommentCounts) {
  const ArgList expected = argList([](ArgList* a) {
    a->appendInt32(2);
    a->appendInt64(10);
    a->appendInt32(3);
    a->appendInt64(11);
    a->appendInt32(0);
  });
  EXPECT_EQ(TextMessagesInRoomResponse::toByteArray({{11, 0}, {10, 3}}), expected.data());
  EXPECT_EQ(TextMessagesInRoomResponse::toByteArray({}), argList([](ArgList* a) { a->appendInt32(0); }).data());
  QMap<long long, int> read;
  ASSERT_TRUE(TextMessagesInRoomResponse::fromByteArray(expected.data(), &read));
  EXPECT_EQ(read, (QMap<long long, int>{{10, 3}, {11, 0}}));
  ArgList repeated = expected;
  repeated.appendString(QStringLiteral("ignored"));
  read.clear();
  ASSERT_TRUE(TextMessagesInRoomResponse::fromByteArray(repeated.data(), &read));
  EXPECT_EQ(read.size(), 2);

  const struct {
    const char* name;
    QByteArray bytes;
  } broken[] = {
      {"negative count", argList([](ArgList* a) { a->appendInt32(-1); }).data()},
      {"count of two with one pair", argList([](ArgList* a) {
                                       a->appendInt32(2);
                                       a->appendInt64(10);
                                       a->appendInt32(3);
                                     }).data()},
      {"empty", QByteArray()},
      {"no list", QByteArray("\x06\x01", 2)},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.name);
    QMap<long long, int> target{{1, 1}};
    LogCapture log;
    EXPECT_FALSE(TextMessagesInRoomResponse::fromByteArray(c.bytes, &target));
    EXPECT_EQ(log.count(), 0);
    const TextMessagesInRoomResponse response = TextMessagesInRoomResponse::fromArgs(argList([&](ArgList* a) {
      a->appendInt32(3);
      a->appendInt64(7);
      a->appendInt64(0);
      a->appendByteArray(QByteArray());
      a->appendByteArray(QByteArray());
      a->appendByteArray(c.bytes);
    }));
    EXPECT_TRUE(response.isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
  }
}

TEST(TextMessageSyncMessagesTest, NoErrorResponsesForTheSyncRequests) {
  const TextMessageSummaryChecksumsRequest summary(1, 100);
  const TextMessagePagesRequest pages(2, 12, 100);
  const TextMessagesRequest messages(3, {1});
  const LatestTextMessagesInRoomRequest latest(4, 12, 0, 50);
  for (const Request* request : std::initializer_list<const Request*>{&summary, &pages, &messages, &latest}) {
    EXPECT_TRUE(NetworkMessage::createErrorResponse(*request, ResponseError(QStringLiteral("x"))).isNull());
  }
}
