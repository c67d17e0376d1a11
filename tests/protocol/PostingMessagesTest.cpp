/*
 * Checks the requests, responses and events for creating, updating, deleting, broadcasting and
 * clearing text messages, from the element list they are written to back to the object read from
 * it. A table of samples goes through the shared family check, while the other tests build element
 * lists by hand to pin down what the readers accept, replace or refuse. Unknown type and markup
 * numbers are replaced by a default and logged, whereas an event list with a wrong element type
 * gives a null message. The order of the append calls is the wire order, so it has to follow the
 * layout the readers expect.
 */
#include "protocol/BroadcastTextMessageRequest.h"
#include "protocol/BroadcastTextMessageResponse.h"
#include "protocol/ClearChatHistoryRequest.h"
#include "protocol/ClearChatHistoryResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/DeleteTextMessageResponse.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"
#include "protocol/impl/TextMessageSerializer.h"

#include "core/serialization/ArgList.h"
#include "model_types/TextMessageBroadcastRecipients.h"

#include "MessageTableChecks.h"
#include "RecordSamples.h"
#include "support/LogCapture.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace protocol_test;

namespace {

const ResponseError kServerError(ResponseErrorCode::ServerError, QStringLiteral("Room is archived"));
// Property bytes taken from a sample message, so the round trips carry a filled blob. The requests
// hold it as plain bytes: the debug text test gets by with five times the letter p in its place.
const QByteArray kPropertiesBlob = sampleTextMessage(1).properties().toByteArray();

TextMessageBroadcastRecipients sampleRecipients() { return TextMessageBroadcastRecipients({4, 2}, false, {7}, true); }

// The number beside a message counts the elements to be read back: 7 for a create request, made of
// request id, room, parent, type, markup, text and properties. It can be lower than the number
// written, since a created event counts as 1 here although it writes its record and an empty
// second element. A new required field therefore also changes the entry in this table.
std::vector<MessageSample> postingSamples() {
  return {
      {std::make_shared<CreateTextMessageRequest>(11, 7, 40, TextMessageType::Issue, TextMarkupType::TextMarkdown,
                                                  QStringLiteral("Fix the build"), kPropertiesBlob),
       7},
      {std::make_shared<CreateTextMessageResponse>(12, 42), 3},
      {std::make_shared<CreateTextMessageResponse>(13, kServerError), 3},
      {std::make_shared<UpdateTextMessageRequest>(14, 42, TextMessageType::Meeting, TextMarkupType::TextHtml,
                                                  QStringLiteral("<b>Standup</b>"), kPropertiesBlob),
       6},
      {std::make_shared<UpdateTextMessageResponse>(15, kServerError, 42), 3},
      {std::make_shared<DeleteTextMessageRequest>(16, 42), 2},
      {std::make_shared<DeleteTextMessageResponse>(17, kServerError), 2},
      {std::make_shared<ClearChatHistoryRequest>(18, 7, 86400000LL), 5},
      {std::make_shared<ClearChatHistoryRequest>(19, 7, TimeRange(100, 200)), 5},
      {std::make_shared<ClearChatHistoryResponse>(20, ResponseError()), 2},
      {std::make_shared<BroadcastTextMessageRequest>(21, sampleRecipients(), TextMessageType::Regular,
                                                     TextMarkupType::TextCode, QStringLiteral("int x;"),
                                                     kPropertiesBlob),
       6},
      {std::make_shared<BroadcastTextMessageResponse>(22, kServerError), 2},
      {std::make_shared<TextMessageCreatedEvent>(sampleTextMessage(42)), 1},
      {std::make_shared<TextMessageUpdatedEvent>(sampleTextMessage(43)), 1},
      {std::make_shared<TextMessageDeletedEvent>(44), 1},
  };
}

// T cannot be deduced from the argument, so callers name the message class. A refused list still
// returns a T, but one whose isNull() is true.
template <typename T>
T readBack(const ArgList& args) {
  return T::fromArgs(args);
}

// An empty entry becomes an element too: two empty QByteArray values give a list of two elements,
// not an empty list. That keeps an empty record apart from a missing one.
ArgList eventArgs(const QList<QByteArray>& elements) {
  ArgList args;
  for (const QByteArray& element : elements) args.appendByteArray(element);
  return args;
}

}  // namespace

TEST(PostingMessagesTest, EveryMessageRoundTripsAndRefusesDamagedLists) { checkFamily(postingSamples()); }

TEST(PostingMessagesTest, CreatedEventReadsOnlyItsRecordAndNeverCarriesANullMessage) {
  const QByteArray record = protocol_impl::TextMessageSerializer::toByteArray(sampleTextMessage(42));
  const ArgList written = TextMessageCreatedEvent(sampleTextMessage(42)).toArgs();
  // The event is written with a second, empty element after the record. The loop below shows that
  // the reader neither needs that element nor cares about its content.
  EXPECT_EQ(written.data(), eventArgs({record, QByteArray()}).data());
  for (const ArgList& args : {eventArgs({record}), eventArgs({record, QByteArray("anything")})}) {
    const TextMessageCreatedEvent read = readBack<TextMessageCreatedEvent>(args);
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.textMessage(), sampleTextMessage(42));
  }

  // An empty record would hand a null message to the engine: the event is refused instead, and
  // the factory drops it.
  ArgList wrongType;
  // An Int64 in place of the record fails on the element type, while the single letter x in the
  // list below has the right type but is no readable record.
  wrongType.appendInt64(42);
  for (const ArgList& args : {eventArgs({QByteArray(), QByteArray()}), wrongType, eventArgs({QByteArray("x")})}) {
    LogCapture log;
    EXPECT_TRUE(readBack<TextMessageCreatedEvent>(args).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
    // The first two bytes of a valid uncompressed envelope are put before the damaged list, so
    // only the arguments differ from those of a proper created event.
    const QByteArray envelope = TextMessageCreatedEvent(sampleTextMessage(1)).toByteArray(false).left(2) + args.data();
    // The factory returns a raw pointer. The unique_ptr takes ownership, so a message returned
    // against expectation is freed as well.
    EXPECT_EQ(std::unique_ptr<NetworkMessage>(NetworkMessage::createFromByteArray(envelope)), nullptr);
  }
  EXPECT_EQ(TextMessageCreatedEvent().toString(), QStringLiteral("TextMessageCreatedEvent[Null]"));
  EXPECT_EQ(TextMessageCreatedEvent(sampleTextMessage(42)).toString(),
            QStringLiteral("TextMessageCreatedEvent[m_textMessage=") + sampleTextMessage(42).toString() + "]");
}

// Unlike the created event, an update with an empty record stays a valid event that holds a null
// message, so a receiver has to check textMessage().isNull() besides the event itself. Bytes that
// are no record are still refused.
TEST(PostingMessagesTest, UpdatedEventKeepsAnEmptyRecordAsTheNullMessage) {
  const TextMessageUpdatedEvent read = readBack<TextMessageUpdatedEvent>(eventArgs({QByteArray(), QByteArray()}));
  EXPECT_FALSE(read.isNull());
  EXPECT_TRUE(read.textMessage().isNull());
  LogCapture log;
  EXPECT_TRUE(readBack<TextMessageUpdatedEvent>(eventArgs({QByteArray("x")})).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

// A clear request is limited either by an age in milliseconds or by a time range. Age -1 hands
// over to the range, while age 0 is a real age and reaches up to now.
TEST(PostingMessagesTest, ClearChatHistoryHasExactlyOneSourceOfTruth) {
  const qint64 now = 1700000000000LL;
  const ClearChatHistoryRequest byAge(3, 7, 0);
  ArgList expected;
  for (const qint64 value : {7LL, 0LL, 0LL, 0LL}) expected.appendInt64(value);
  // The request id is an Int32 of one tag byte and four value bytes, so mid(5) leaves room 7, age
  // 0 and the two zeros that stand for the absent range.
  EXPECT_EQ(byAge.toArgs().data().mid(5), expected.data());
  const ClearChatHistoryRequest byAgeRead = ClearChatHistoryRequest::fromArgs(byAge.toArgs());
  EXPECT_EQ(byAgeRead.olderThanMillis(), 0);
  EXPECT_TRUE(byAgeRead.topLevelTextMessageCreatedTimeRange().isNull());
  EXPECT_EQ(byAgeRead.toLocalTimeTopLevelTextMessageCreatedTimeRange(now), TimeRange(0, now));
  // The age is counted back from the given now: 1700000000000 - 86400000 = 1699913600000, which
  // becomes the end of a range starting at 0.
  EXPECT_EQ(ClearChatHistoryRequest(3, 7, 86400000LL).toLocalTimeTopLevelTextMessageCreatedTimeRange(now),
            TimeRange(0, now - 86400000LL));

  const ClearChatHistoryRequest byRange(4, 7, TimeRange(100, 200));
  ArgList rangeArgs;
  rangeArgs.appendInt32(4);
  // The -1 after the room id tells the reader to take the range from the last two elements. A
  // range given this way comes out of the conversion unchanged, without regard to now.
  for (const qint64 value : {7LL, -1LL, 100LL, 200LL}) rangeArgs.appendInt64(value);
  EXPECT_EQ(byRange.toArgs().data(), rangeArgs.data());
  const ClearChatHistoryRequest byRangeRead = ClearChatHistoryRequest::fromArgs(rangeArgs);
  EXPECT_EQ(byRangeRead.olderThanMillis(), -1);
  EXPECT_EQ(byRangeRead.toLocalTimeTopLevelTextMessageCreatedTimeRange(now), TimeRange(100, 200));

  // An age of -1 given by hand leaves no source; over the wire it becomes the span 0..0.
  const ClearChatHistoryRequest noSource(5, 7, -1LL);
  {
    LogCapture log;
    EXPECT_TRUE(noSource.toLocalTimeTopLevelTextMessageCreatedTimeRange(now).isNull());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("No source of truth")});
  }
  // The absent range is written as two zeros, and with age -1 the reader takes them for a real
  // range. The conversion is therefore null on the sender's object but a non-null 0 to 0 after one
  // trip.
  const ClearChatHistoryRequest overTheWire = ClearChatHistoryRequest::fromArgs(noSource.toArgs());
  EXPECT_FALSE(overTheWire.topLevelTextMessageCreatedTimeRange().isNull());
  const TimeRange converted = overTheWire.toLocalTimeTopLevelTextMessageCreatedTimeRange(now);
  EXPECT_FALSE(converted.isNull());
  EXPECT_EQ(converted, TimeRange(0, 0));

  // Reading by age ignores whatever the span elements hold.
  ArgList ageWithSpan;
  ageWithSpan.appendInt32(6);
  for (const qint64 value : {7LL, 1000LL, 100LL, 200LL}) ageWithSpan.appendInt64(value);
  EXPECT_TRUE(ClearChatHistoryRequest::fromArgs(ageWithSpan).topLevelTextMessageCreatedTimeRange().isNull());

  EXPECT_TRUE(ClearChatHistoryRequest().toLocalTimeTopLevelTextMessageCreatedTimeRange(now).isNull());
  EXPECT_EQ(ClearChatHistoryRequest().olderThanMillis(), -1);
  EXPECT_EQ(byRange.toString(),
            QStringLiteral("ClearChatHistoryRequest[m_roomId=7, m_topLevelTextMessageCreatedTimeRange=") +
                TimeRange(100, 200).toString() + "]");
}

// Unset ids differ by class: the create and update responses report -1, while the default requests
// and the deleted event report 0. A test for a missing id has to use the value that belongs to the
// class at hand.
TEST(PostingMessagesTest, ResponseIdsAndNullValues) {
  EXPECT_EQ(CreateTextMessageResponse(5, kServerError).createdTextMessageId(), -1);
  EXPECT_EQ(CreateTextMessageResponse().createdTextMessageId(), -1);
  EXPECT_EQ(UpdateTextMessageResponse().updatedTextMessageId(), -1);
  EXPECT_EQ(UpdateTextMessageResponse(5, kServerError).updatedTextMessageId(), -1);
  const CreateTextMessageResponse created(5, 42);
  EXPECT_FALSE(created.error().hasError());
  EXPECT_EQ(created.createdTextMessageId(), 42);
  EXPECT_EQ(UpdateTextMessageRequest().textMessageId(), 0);
  EXPECT_EQ(DeleteTextMessageRequest().textMessageId(), 0);
  EXPECT_EQ(TextMessageDeletedEvent().textMessageId(), 0);
  EXPECT_EQ(CreateTextMessageRequest().textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(CreateTextMessageRequest().textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_TRUE(BroadcastTextMessageRequest().recipients().isNull());
  EXPECT_TRUE(TextMessageUpdatedEvent().textMessage().isNull());
}

TEST(PostingMessagesTest, LenientNumbersAndRecipients) {
  // Elements in the order of a create request: request id, room, parent, type, markup, text,
  // properties. The Int16 and Int8 widths match the layout and only the numbers in them are
  // unknown, so reading goes on with the defaults.
  ArgList withTypeOne;
  withTypeOne.appendInt32(9);
  withTypeOne.appendInt64(7);
  withTypeOne.appendInt64(0);
  withTypeOne.appendInt16(1);
  withTypeOne.appendInt8(9);
  withTypeOne.appendString(QString());
  withTypeOne.appendByteArray(QByteArray());
  LogCapture log;
  const CreateTextMessageRequest read = CreateTextMessageRequest::fromArgs(withTypeOne);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(read.textMarkupType(), TextMarkupType::TextPlain);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 1"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 9"));

  ArgList badRecipients;
  badRecipients.appendInt32(9);
  // The recipients are nested bytes with a format of their own. When these cannot be read, only
  // the recipients become null: the request stays valid and the later elements keep their places,
  // which the text shows.
  badRecipients.appendByteArray(QByteArray("\x01\x01", 2));
  badRecipients.appendInt16(0);
  badRecipients.appendInt8(1);
  badRecipients.appendString(QStringLiteral("hi"));
  badRecipients.appendByteArray(QByteArray());
  const BroadcastTextMessageRequest broadcast = BroadcastTextMessageRequest::fromArgs(badRecipients);
  EXPECT_FALSE(broadcast.isNull());
  EXPECT_TRUE(broadcast.recipients().isNull());
  EXPECT_EQ(broadcast.text(), QStringLiteral("hi"));
}

// The labels are part of the expected texts: a create request prints m_properties.length() and an
// update request m_properties.size(). For five property bytes both print 5, and the create text
// holds no trace of the bytes themselves.
TEST(PostingMessagesTest, DebugTexts) {
  EXPECT_EQ(DeleteTextMessageRequest(3, 42).toString(), QStringLiteral("DeleteTextMessageRequest[m_textMessageId=42]"));
  EXPECT_EQ(DeleteTextMessageRequest().toString(), QStringLiteral("DeleteTextMessageRequest[Null]"));
  EXPECT_EQ(CreateTextMessageRequest(3, 7, 0, TextMessageType::Issue, TextMarkupType::TextPlain, QStringLiteral("a"),
                                     QByteArray(5, 'p'))
                .toString(),
            QStringLiteral("CreateTextMessageRequest[requestId()=3, m_roomId=7, m_parentTextMessageId=0, "
                           "m_textMessageType.name()=Issue, m_textMarkupType.name()=TextPlain, m_text=a, "
                           "m_properties.length()=5]"));
  EXPECT_TRUE(UpdateTextMessageRequest(3, 42, TextMessageType::Regular, TextMarkupType::TextPlain, QString(),
                                       QByteArray(5, 'p'))
                  .toString()
                  .endsWith(QStringLiteral("m_properties.size()=5]")));
  EXPECT_EQ(CreateTextMessageResponse(3, 42).toString(),
            QStringLiteral("CreateTextMessageResponse[m_requestId=3, m_error=") + ResponseError().toString() +
                ", m_createdTextMessageId=42]");
  EXPECT_EQ(TextMessageDeletedEvent(42).toString(), QStringLiteral("TextMessageDeletedEvent[m_textMessageId=42]"));
  EXPECT_TRUE(BroadcastTextMessageRequest(3, sampleRecipients(), TextMessageType::Regular, TextMarkupType::TextPlain,
                                          QString(), QByteArray())
                  .toString()
                  .contains(QStringLiteral("m_recipients=") + sampleRecipients().toString()));
}

TEST(PostingMessagesTest, ErrorResponsesKeepTheRequestId) {
  const CreateTextMessageRequest create(31, 7, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QString(),
                                        QByteArray());
  const UpdateTextMessageRequest update(32, 42, TextMessageType::Regular, TextMarkupType::TextPlain, QString(),
                                        QByteArray());
  const DeleteTextMessageRequest remove(33, 42);
  // The list type is spelled out because three different pointer types in plain braces give no
  // common type to deduce.
  for (const Request* request : std::initializer_list<const Request*>{&create, &update, &remove}) {
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(*request, kServerError);
    ASSERT_FALSE(response.isNull());
    // For these three pairs the response has the type number directly after its request, so
    // renumbering one side alone breaks this check.
    EXPECT_EQ(response->type().value(), request->type().value() + 1);
    EXPECT_EQ(response->requestId(), request->requestId());
    EXPECT_EQ(response->error(), kServerError);
  }
  const QSharedPointer<Response> created = NetworkMessage::createErrorResponse(create, kServerError);
  // static_cast does not check the class at run time. It rests on the loop above, which compared
  // the response type for the same request.
  EXPECT_EQ(static_cast<const CreateTextMessageResponse&>(*created).createdTextMessageId(), -1);
  // A clear request gets no error response but a null pointer, so callers have to check the result
  // before using it.
  EXPECT_TRUE(NetworkMessage::createErrorResponse(ClearChatHistoryRequest(34, 7, 0), kServerError).isNull());
}
