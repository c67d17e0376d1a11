// The messages about room changes, memberships, invites, nudges and the attributes of text
// messages: every class through the message factory, damaged argument lists, debug texts, error
// responses, and the reading rules that depart from the common pattern.
#include "protocol/AcceptInviteRequest.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/AddUserToPublicRoomsRequest.h"
#include "protocol/AddUserToPublicRoomsResponse.h"
#include "protocol/ClonePublicRoomRequest.h"
#include "protocol/ClonePublicRoomResponse.h"
#include "protocol/CreatePrivateRoomResponse.h"
#include "protocol/CreatePublicRoomResponse.h"
#include "protocol/DeleteRoomRequest.h"
#include "protocol/InviteAcceptedEvent.h"
#include "protocol/InviteReceivedEvent.h"
#include "protocol/NudgeEvent.h"
#include "protocol/RemoveUserFromPublicRoomRequest.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/SendNudgeRequest.h"
#include "protocol/SetAutoAddNewUsersToRoomRequest.h"
#include "protocol/SetIssueAssigneesRequest.h"
#include "protocol/SetIssueStatusRequest.h"
#include "protocol/SetIssueTypeRequest.h"
#include "protocol/SetMeetingDateTimeDurationRequest.h"
#include "protocol/SetPublicRoomModeratorRequest.h"
#include "protocol/SetRoomArchivedRequest.h"
#include "protocol/SetRoomPinnedRequest.h"
#include "protocol/SetTextMessagePriorityRequest.h"
#include "protocol/SetTextMessageTypeRequest.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"
#include "protocol/TypingStateBroadcast.h"
#include "protocol/impl/MessageRegistry.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayWriter.h"

#include "fuzz/ProtocolFuzzEntries.h"
#include "MessageTableChecks.h"
#include "RoomChangeMessageSamples.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSharedPointer>

#include <memory>
#include <set>
#include <typeinfo>

namespace {

using protocol_test::RoomChangeSample;

// The name comes from the message type, so comparing it with debug texts and log lines also ties
// the type's name to the class.
QString nameOf(const NetworkMessage& message) {
  return message.type().name();
}

// Compares two messages without an operator== on the base class: by dynamic type, by written
// elements and by debug text. The function returns void because ASSERT_NE needs that, and a failed
// assertion leaves only this helper, so callers must not dereference the pointer afterwards on its
// account.
void expectSameMessage(const NetworkMessage& expected, const NetworkMessage* actual) {
  ASSERT_NE(actual, nullptr) << expected.toString().toStdString();
  // typeid looks at the dynamic type here because the class is polymorphic. It catches a factory
  // that creates the wrong class even if that class reported the right type and the same elements.
  EXPECT_EQ(typeid(*actual), typeid(expected));
  EXPECT_EQ(actual->type(), expected.type());
  EXPECT_FALSE(actual->isNull());
  EXPECT_EQ(actual->toArgs(), expected.toArgs()) << actual->toArgs().toString().toStdString() << " vs "
                                                  << expected.toArgs().toString().toStdString();
  // The debug text may show members that toArgs() leaves out or folds together, so it is compared
  // as well.
  EXPECT_EQ(actual->toString(), expected.toString());
}

// An element of another type than the one at the position: an Int64 becomes an Int32 of the same
// value (there is no widening), anything else an Int64.
ArgList mistyped(const ArgList& args, long long index) {
  ArgList replacement;
  long long value = 0;
  // The read doubles as a type test: it succeeds only for an Int64 element. Element 1 of
  // SetIssueStatusRequest, the Int64 900, becomes an Int32 900, while its Int32 request id and its
  // Int8 status each become the Int64 7.
  if (args.getInt64(index, &value)) {
    replacement.appendInt32(static_cast<int>(value));
  } else {
    replacement.appendInt64(7);
  }
  // The element is exchanged in the encoded bytes. The encoded size of the first index elements is
  // the offset where the element starts, and the size of one element more is where it ends. This
  // relies on the encoding being a plain sequence of elements, without a count or total length in
  // front.
  const QByteArray& data = args.data();
  const qsizetype start = leadingElements(args, index).data().size();
  const qsizetype end = leadingElements(args, index + 1).data().size();
  ArgList result;
  // Parsing the spliced bytes proves that they are a well-formed list, so a later refusal is due
  // to the type of the element and not to broken encoding. EXPECT is used because an ASSERT cannot
  // return from a function with a result.
  EXPECT_TRUE(ArgList::fromByteArray(data.left(start) + replacement.data() + data.mid(end), &result));
  return result;
}

QString responseText(const char* name, int requestId, const ResponseError& error, const QString& fields = {}) {
  // The error text and the extra fields go in through one two-argument arg() call, which replaces
  // %3 and %4 in a single pass; with separate calls a percent sign and digit inside the error text
  // could be taken for a placeholder. Without fields %4 becomes empty: DeleteRoomResponse with id
  // 126 ends in "m_errorText=]]".
  return QStringLiteral("%1[m_requestId=%2, m_error=%3%4]")
      .arg(QLatin1String(name))
      .arg(requestId)
      .arg(error.toString(), fields.isEmpty() ? QString() : QStringLiteral(", ") + fields);
}

}  // namespace

TEST(RoomChangeMessagesTest, EveryMessageReadsBackThroughTheFactoryAndCopies) {
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    const NetworkMessage& message = *sample.message;
    SCOPED_TRACE(nameOf(message).toStdString());
    EXPECT_FALSE(message.isNull());
    // The flag is given only to the writer. createFromByteArray() gets nothing but bytes and has
    // to recognise either form by itself.
    for (const bool allowCompression : {false, true}) {
      // The factory hands over ownership through a plain pointer, as clone() does below, hence the
      // unique_ptr around both.
      const std::unique_ptr<NetworkMessage> read(
          NetworkMessage::createFromByteArray(message.toByteArray(allowCompression)));
      expectSameMessage(message, read.get());
    }
    const std::unique_ptr<NetworkMessage> copy(message.clone());
    expectSameMessage(message, copy.get());
    // Runs the fuzzer's own check on the same bytes; an empty text means it has no complaint. A
    // new message class that breaks one of its rules is thus noticed in an ordinary test run.
    EXPECT_TRUE(protocol_fuzz::checkNetworkMessageInput(message.toByteArray(false)).isEmpty());
  }
}

TEST(RoomChangeMessagesTest, TruncatedListsAreRefusedUpToTheOptionalTail) {
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    const NetworkMessage& message = *sample.message;
    const ArgList args = message.toArgs();
    // Starts with the empty list and stops one short of the full one, which the round trip test
    // covers.
    for (long long count = 0; count < args.size(); ++count) {
      SCOPED_TRACE(QStringLiteral("%1 with %2 elements").arg(nameOf(message)).arg(count).toStdString());
      // A new capture for each length keeps the lines of one refusal from satisfying the check of
      // the next.
      LogCapture log;
      const std::unique_ptr<NetworkMessage> read = readThroughFactory(message.type(), leadingElements(args, count));
      // Leaving out an optional tail is legitimate, so nothing may be logged. The content is not
      // compared, because it can differ from the sample: SetRoomPinnedRequest with true, cut to
      // two elements, reads as false.
      if (count >= sample.shortestReadableSize) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(typeid(*read), typeid(message));
        EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
        continue;
      }
      EXPECT_EQ(read, nullptr);
      // Two lines are due: one from the reader saying why it refused, then one from the factory
      // naming the class it could not create.
      EXPECT_TRUE(log.contains(QtCriticalMsg, QLatin1String(sample.refusalLog)));
      EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot create %1 from QByteArray").arg(nameOf(message))));
    }
  }
}

TEST(RoomChangeMessagesTest, MistypedElementsAreRefused) {
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    const NetworkMessage& message = *sample.message;
    const ArgList args = message.toArgs();
    for (long long index = 0; index < args.size(); ++index) {
      SCOPED_TRACE(QStringLiteral("%1, element %2").arg(nameOf(message)).arg(index).toStdString());
      LogCapture log;
      const std::unique_ptr<NetworkMessage> read = readThroughFactory(message.type(), mistyped(args, index));
      // Applies to CreatePrivateRoomResponse at index 2, its room id. An optional tail alone is
      // not enough for leniency: the third element of SetRoomPinnedRequest may be absent, but as
      // an Int64 it must be refused.
      if (sample.optionalTailMayBeMistyped && index >= sample.shortestReadableSize) {
        EXPECT_NE(read, nullptr);
        continue;
      }
      EXPECT_EQ(read, nullptr);
      EXPECT_TRUE(log.contains(QtCriticalMsg, QLatin1String(sample.refusalLog)));
    }
  }
}

TEST(RoomChangeMessagesTest, ElementsAfterTheLastFieldAreIgnored) {
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    // Leaves out the room flag requests and the typing broadcast without an edited message, where
    // one more element changes the meaning or makes the list unreadable.
    if (!sample.extraElementIgnored) {
      continue;
    }
    const NetworkMessage& message = *sample.message;
    SCOPED_TRACE(nameOf(message).toStdString());
    ArgList args = message.toArgs();
    // A text can be told from a continuation of the last field, and the reader must not even
    // object to its type.
    args.appendString(QStringLiteral("from a newer server"));
    const std::unique_ptr<NetworkMessage> read = readThroughFactory(message.type(), args);
    // The comparison is with the original message, so the extra element must also be gone when the
    // message that was read is written again.
    expectSameMessage(message, read.get());
  }
}

TEST(RoomChangeMessagesTest, DebugTextsNameTheFieldsAndPrintRequestIdsOnlyWhereDue) {
  const ResponseError server(ResponseErrorCode::ServerError, QStringLiteral("Room is locked"));
  const ResponseError common(QStringLiteral("Not allowed \u00e9\u4e2d"));
  const ResponseError none;
  // Taken from the class itself, so this test fixes where the meeting appears in the text but not
  // how a DateTimeDuration prints.
  const QString meeting = DateTimeDuration(1700000000000LL, 5400000).toDebugString();
  // One text per sample, in the order of roomChangeSamples(). The texts show rules that are easy
  // to break: sets print sorted, as {3,7,12} for the given 12, 3, 7, while the list of added rooms
  // keeps {410,402,402}; read marks print only their sizes; and many requests, such as
  // DeleteRoomRequest, leave out their request id.
  const QStringList expected = {
      "SetIssueAssigneesRequest[requestId()=101, m_textMessageId=900, m_issueAssigneesUserIds={3,7,12}]",
      responseText("SetIssueAssigneesResponse", 102, server),
      "SetIssueStatusRequest[requestId()=103, m_textMessageId=900, m_issueStatus.name()=Declined]",
      responseText("SetIssueStatusResponse", 104, none),
      "SetIssueTypeRequest[requestId()=105, m_textMessageId=900, m_issueType.name()=MergeRequest]",
      responseText("SetIssueTypeResponse", 106, common),
      "SetMeetingDateTimeDurationRequest[requestId()=107, m_textMessageId=901, "
      "m_meetingDateTimeDuration.toDebugString()=" + meeting + "]",
      responseText("SetMeetingDateTimeDurationResponse", 108, server),
      "SetTextMessagePriorityRequest[requestId()=109, m_textMessageId=902, m_textMessagePriority.name()=Blocker]",
      responseText("SetTextMessagePriorityResponse", 110, common),
      "SetTextMessageTypeRequest[requestId()=111, m_textMessageId=903, m_textMessageType.name()=Meeting]",
      responseText("SetTextMessageTypeResponse", 112, none),
      QStringLiteral("SetTextMessageUserReactionRequest[m_requestId=113, m_textMessageId=904, "
                     "m_reactionUnicodeText=\U0001F44D\U0001F3FD]"),
      responseText("SetTextMessageUserReactionResponse", 114, server),
      "SetTextMessagesReadTimestampsRequest[requestId()=115, m_textMessageIds.size()=3, m_readTimestamps.size()=3]",
      responseText("SetTextMessagesReadTimestampsResponse", 116, common),
      "TypingStateBroadcast[m_userId=21, m_roomId=31, m_isTyping=true, m_editingTextMessageId=905]",
      "TypingStateBroadcast[m_userId=21, m_roomId=31, m_isTyping=false, m_editingTextMessageId=-1]",
      "CreatePrivateRoomRequest[m_userId=22]",
      responseText("CreatePrivateRoomResponse", 118, none, "m_createdRoomId=401"),
      "CreatePublicRoomRequest[m_roomName=Release planning]",
      responseText("CreatePublicRoomResponse", 120, none, "m_createdRoomId=402"),
      "ClonePublicRoomRequest[m_roomIdToBeCloned=402, m_clonedRoomName=Release planning (copy)]",
      responseText("ClonePublicRoomResponse", 122, common, "m_createdRoomId=403"),
      QStringLiteral("RenamePublicRoomRequest[m_roomId=402, m_roomName=Planning \u00fc]"),
      responseText("RenamePublicRoomResponse", 124, server),
      "DeleteRoomRequest[m_roomId=402]",
      responseText("DeleteRoomResponse", 126, none),
      "SetRoomArchivedRequest[m_roomId=402, m_isRoomArchived=true]",
      responseText("SetRoomArchivedResponse", 128, server),
      "SetRoomPinnedRequest[m_roomId=402, m_isRoomPinned=true]",
      responseText("SetRoomPinnedResponse", 130, common),
      "SetRoomNotificationsMutedRequest[m_roomId=402, m_isRoomNotificationsMuted=true]",
      responseText("SetRoomNotificationsMutedResponse", 132, none),
      "SetAutoAddNewUsersToRoomRequest[m_roomId=402, m_autoAddNewUsersToRoom=true]",
      responseText("SetAutoAddNewUsersToRoomResponse", 134, server),
      "SetCanUsersSelfAddToRoomRequest[m_roomId=402, m_canUsersSelfAddToRoom=true]",
      responseText("SetCanUsersSelfAddToRoomResponse", 136, common),
      "SetCanUsersSelfRemoveFromRoomRequest[m_roomId=402, m_canUsersSelfRemoveFromRoom=true]",
      responseText("SetCanUsersSelfRemoveFromRoomResponse", 138, none),
      "AddUserToPublicRoomRequest[m_userId=22, m_roomId=402]",
      responseText("AddUserToPublicRoomResponse", 140, server),
      "AddUserToPublicRoomsRequest[m_userId=22, m_roomIds={402,403,410}]",
      responseText("AddUserToPublicRoomsResponse", 142, none, "m_userAddedToRoomIds={410,402,402}"),
      "RemoveUserFromPublicRoomRequest[m_userId=22, m_roomId=402]",
      responseText("RemoveUserFromPublicRoomResponse", 144, common),
      "SetPublicRoomModeratorRequest[requestId()=145, m_roomId=402, m_targetUserId=22, m_isModerator=true]",
      responseText("SetPublicRoomModeratorResponse", 146, server),
      "SendInviteRequest[requestId()=147, m_roomId=402, m_recipientUserId=23]",
      responseText("SendInviteResponse", 148, common),
      "InviteReceivedEvent[m_roomId=402, m_senderUserId=24]",
      "AcceptInviteRequest[requestId()=149, m_roomId=402, m_senderUserId=24]",
      responseText("AcceptInviteResponse", 150, none),
      "InviteAcceptedEvent[m_roomId=402, m_recipientUserId=23]",
      "DeclineInviteRequest[requestId()=151, m_roomId=402, m_senderUserId=24]",
      responseText("DeclineInviteResponse", 152, server),
      "InviteDeclinedEvent[m_roomId=402, m_recipientUserId=23]",
      "SendNudgeRequest[requestId()=153, m_roomId=402, m_userIds={23,25}]",
      responseText("SendNudgeResponse", 154, common),
      "NudgeEvent[m_roomId=402, m_senderUserId=24]",
  };
  const std::vector<RoomChangeSample> samples = protocol_test::roomChangeSamples();
  // Must stop the test, since the loop below uses the index of a sample for the list of texts and
  // would run past its end.
  ASSERT_EQ(qsizetype(samples.size()), expected.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].message->toString(), expected[qsizetype(i)]);
  }
}

TEST(RoomChangeMessagesTest, NullMessagesPrintAsNullUnlessTheyPrintTheirFields) {
  // The classes whose toString() does not look at isNull(), with the text their default values
  // give. The enumerations show their defaults here, for example Backlog for a status and Task for
  // a type; every other sample class must print its name and [Null].
  const QMap<QString, QString> printingFields = {
      {"SetIssueStatusRequest",
       "SetIssueStatusRequest[requestId()=0, m_textMessageId=-1, m_issueStatus.name()=Backlog]"},
      {"SetIssueTypeRequest", "SetIssueTypeRequest[requestId()=0, m_textMessageId=-1, m_issueType.name()=Task]"},
      {"SetMeetingDateTimeDurationRequest",
       "SetMeetingDateTimeDurationRequest[requestId()=0, m_textMessageId=-1, "
       "m_meetingDateTimeDuration.toDebugString()=DateTimeDuration[Null]]"},
      {"SetTextMessagePriorityRequest",
       "SetTextMessagePriorityRequest[requestId()=0, m_textMessageId=-1, m_textMessagePriority.name()=Normal]"},
      {"SetTextMessageTypeRequest",
       "SetTextMessageTypeRequest[requestId()=0, m_textMessageId=-1, m_textMessageType.name()=Regular]"},
      {"SetTextMessageUserReactionRequest",
       "SetTextMessageUserReactionRequest[m_requestId=0, m_textMessageId=-1, m_reactionUnicodeText=]"},
  };
  int printingFieldsSeen = 0;
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    const QString name = nameOf(*sample.message);
    SCOPED_TRACE(name.toStdString());
    // Looks the class up by the type of the sample, so a class that was never registered fails
    // here. ASSERT is needed because the entry is dereferenced next.
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(sample.message->type());
    ASSERT_NE(messageClass, nullptr);
    // The entry holds a C string; STREQ compares the characters where EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(messageClass->name, name.toLatin1().constData());
    // createNull() passes ownership to the caller. The result is null yet must already have its
    // final dynamic type, because that type's toString() is tested below.
    const std::unique_ptr<NetworkMessage> null(messageClass->createNull());
    EXPECT_TRUE(null->isNull());
    EXPECT_EQ(typeid(*null), typeid(*sample.message));
    if (printingFields.contains(name)) {
      ++printingFieldsSeen;
      EXPECT_EQ(null->toString(), printingFields.value(name));
    } else {
      EXPECT_EQ(null->toString(), name + QStringLiteral("[Null]"));
    }
  }
  // Fails when a name in the map matches no sample, which the loop alone would not notice. It
  // counts samples, not classes, so a second sample of one of these classes would need the count
  // adjusted too.
  EXPECT_EQ(printingFieldsSeen, printingFields.size());
}

TEST(RoomChangeMessagesTest, ErrorResponsesKeepTheRequestIdWhereTheRequestHasThem) {
  // The server answers these with their own responses, but never with one built from an error.
  const std::set<NetworkMessageType::Value> withoutErrorResponse = {
      NetworkMessageType::ClonePublicRoomRequest,
      NetworkMessageType::SetAutoAddNewUsersToRoomRequest,
      NetworkMessageType::SetCanUsersSelfAddToRoomRequest,
      NetworkMessageType::SetCanUsersSelfRemoveFromRoomRequest,
  };
  // ClientError is not used by any sample response, so finding it in a result means that it came
  // from this call.
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("No such room"));
  int requests = 0;
  for (const RoomChangeSample& sample : protocol_test::roomChangeSamples()) {
    if (!sample.message->isRequest()) {
      continue;
    }
    ++requests;
    // The static_cast is valid only because isRequest() was checked just before; responses, events
    // and broadcasts do not derive from Request.
    const auto& request = static_cast<const Request&>(*sample.message);
    SCOPED_TRACE(nameOf(request).toStdString());
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(request, error);
    if (withoutErrorResponse.count(request.type().value()) > 0) {
      // For these four the result is a null pointer, so a caller has to test it before use.
      EXPECT_TRUE(response.isNull());
      continue;
    }
    ASSERT_FALSE(response.isNull());
    // A response type has the number following that of its request. A pair numbered any other way
    // would fail here.
    EXPECT_EQ(response->type().value(), request.type().value() + 1);
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error(), error);
    // A response built from an error must be complete enough to be read again. The one for
    // CreatePublicRoomRequest, for example, still has to write a room id, since its reader refuses
    // a list without one.
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(response->toByteArray(false)));
    expectSameMessage(*response, read.get());
  }
  // Guards against a loop that skips too much: the samples hold 27 requests, with ids on the odd
  // numbers from 101 to 153. Raise it together with the samples.
  EXPECT_EQ(requests, 27);
}

// Each case feeds a hand-written list to the reader of one type. Two kinds of damage are kept
// apart throughout: an unknown enumeration number of the right width is accepted as the default
// value with a critical line, whereas a value of the wrong width or type makes the reader refuse
// the whole list.
TEST(RoomChangeMessagesTest, ReadingRulesOfEachFamily) {
  struct Case {
    const char* what;
    NetworkMessageType type;
    ArgList args;
    std::shared_ptr<const NetworkMessage> expected;  // null: the list is refused
    QStringList logLines;                            // critical lines expected; none at all when empty
    // For refusals that must not be reported in the usual way, such as the missing reaction, which
    // logs the unreadable index but not "Wrong args:". Empty means that nothing is checked.
    QString absentLogLine = {};
  };
  // Exactly 16 bytes make a meeting time. One byte less is refused with the length in the log, and
  // so is an empty array, although that is how a null DateTimeDuration is written.
  const QByteArray meetingBytes = QByteArray::fromHex("0068e5cf8b01000080ee360000000000");
  const ResponseError none;
  using T = NetworkMessageType;
  // Some rules depend on the number of elements. SetRoomPinnedRequest takes its flag from exactly
  // three: two or four elements give false, even if the third of four is true. Read marks may come
  // without times, but if times are present there must be as many as ids: two ids with one time
  // are refused. Sets sort and drop repeats, so 7, 3, 7 becomes 3, 7, while lists such as the
  // added rooms keep both order and repeats.
  const Case cases[] = {
      // Issues and meetings
      {"unknown issue status", T::SetIssueStatusRequest, Args().i32(5).i64(900).i8(6),
       std::make_shared<SetIssueStatusRequest>(5, 900, IssueStatus::Backlog), {"Unexpected value: 6"}},
      {"unknown issue type", T::SetIssueTypeRequest, Args().i32(5).i64(900).i8(-1),
       std::make_shared<SetIssueTypeRequest>(5, 900, IssueType::Task), {"Unexpected value: -1"}},
      {"issue type as Int16", T::SetIssueTypeRequest, Args().i32(5).i64(900).i16(3), nullptr, {"Wrong args:"}},
      {"assignees sorted", T::SetIssueAssigneesRequest, Args().i32(2).i64(900).ids({7, 3, 7}),
       std::make_shared<SetIssueAssigneesRequest>(2, 900, FlatSet<long long>{3, 7}), {}},
      {"no meeting bytes", T::SetMeetingDateTimeDurationRequest, Args().i32(5).i64(900).bytes({}), nullptr,
       {"Wrong args:"}},
      {"15 meeting bytes", T::SetMeetingDateTimeDurationRequest, Args().i32(5).i64(900).bytes(meetingBytes.left(15)),
       nullptr, {"Wrong serializedForm.length() 15", "Wrong args:"}},
      {"16 meeting bytes", T::SetMeetingDateTimeDurationRequest, Args().i32(5).i64(900).bytes(meetingBytes),
       std::make_shared<SetMeetingDateTimeDurationRequest>(5, 900, DateTimeDuration(1700000000000LL, 3600000)), {}},

      // Priority, type, reactions, read marks and typing
      {"type Issue", T::SetTextMessageTypeRequest, Args().i32(4).i64(77).i16(256),
       std::make_shared<SetTextMessageTypeRequest>(4, 77, TextMessageType::Issue), {}},
      {"unknown type", T::SetTextMessageTypeRequest, Args().i32(4).i64(77).i16(300),
       std::make_shared<SetTextMessageTypeRequest>(4, 77, TextMessageType::Regular), {"Unexpected value: 300"}},
      {"type as Int8", T::SetTextMessageTypeRequest, Args().i32(4).i64(77).i8(1), nullptr, {"Wrong args:"}},
      {"unknown priority", T::SetTextMessagePriorityRequest, Args().i32(4).i64(77).i8(9),
       std::make_shared<SetTextMessagePriorityRequest>(4, 77, TextMessagePriority::Normal), {"Unexpected value: 9"}},
      {"reaction removed", T::SetTextMessageUserReactionRequest, Args().i32(4).i64(77).text(QString()),
       std::make_shared<SetTextMessageUserReactionRequest>(4, 77, QString()), {}},
      {"reaction missing", T::SetTextMessageUserReactionRequest, Args().i32(4).i64(77), nullptr,
       {"Cannot read QString by index 2"}, "Wrong args:"},
      {"read marks without times", T::SetTextMessagesReadTimestampsRequest, Args().i32(1).ids({5, 6}),
       std::make_shared<SetTextMessagesReadTimestampsRequest>(1, QList<long long>{5, 6}, QList<long long>{}), {}},
      {"fewer times than ids", T::SetTextMessagesReadTimestampsRequest, Args().i32(1).ids({5, 6}).ids({1000}),
       nullptr, {"Wrong readTimestamps size"}, "Wrong args:"},
      {"read marks keep order and repeats", T::SetTextMessagesReadTimestampsRequest,
       Args().i32(1).ids({6, 5, 6}).ids({1, 2, 3}),
       std::make_shared<SetTextMessagesReadTimestampsRequest>(1, QList<long long>{6, 5, 6}, QList<long long>{1, 2, 3}),
       {}},
      {"typing a new message", T::TypingStateBroadcast, Args().i64(1).i64(2).boolean(true),
       std::make_shared<TypingStateBroadcast>(1, 2, true, -1), {}},
      {"typing while editing message 0", T::TypingStateBroadcast, Args().i64(1).i64(2).boolean(true).i64(0),
       std::make_shared<TypingStateBroadcast>(1, 2, true, 0), {}},
      {"typing with a text as edited message", T::TypingStateBroadcast,
       Args().i64(1).i64(2).boolean(true).text("x"), nullptr, {"Wrong args:"}},

      // Room creation, cloning, renaming and deletion
      {"private room id missing", T::CreatePrivateRoomResponse, Args().i32(5).bytes({}),
       std::make_shared<CreatePrivateRoomResponse>(5, none, -1), {}},
      {"private room id of another type", T::CreatePrivateRoomResponse, Args().i32(5).bytes({}).text("x"),
       std::make_shared<CreatePrivateRoomResponse>(5, none, -1), {}},
      {"public room id missing", T::CreatePublicRoomResponse, Args().i32(5).bytes({}), nullptr, {"Wrong args:"}},
      {"clone id missing", T::ClonePublicRoomResponse, Args().i32(5).bytes({}), nullptr, {"Wrong args:"}},
      {"private room id", T::CreatePrivateRoomResponse, Args().i32(5).bytes({}).i64(77),
       std::make_shared<CreatePrivateRoomResponse>(5, 77), {}},
      {"public room id", T::CreatePublicRoomResponse, Args().i32(5).bytes({}).i64(77),
       std::make_shared<CreatePublicRoomResponse>(5, 77), {}},
      {"clone id", T::ClonePublicRoomResponse, Args().i32(5).bytes({}).i64(77),
       std::make_shared<ClonePublicRoomResponse>(5, 77), {}},
      {"clone name missing", T::ClonePublicRoomRequest, Args().i32(1).i64(10), nullptr, {"Wrong args:"}},

      // Room flags and membership policies
      {"pinned flag absent", T::SetRoomPinnedRequest, Args().i32(4).i64(12),
       std::make_shared<SetRoomPinnedRequest>(4, 12, false), {}},
      {"pinned flag", T::SetRoomPinnedRequest, Args().i32(4).i64(12).boolean(true),
       std::make_shared<SetRoomPinnedRequest>(4, 12, true), {}},
      {"pinned flag in four elements", T::SetRoomPinnedRequest, Args().i32(4).i64(12).boolean(true).i32(0),
       std::make_shared<SetRoomPinnedRequest>(4, 12, false), {}},
      {"pinned flag as Int32", T::SetRoomPinnedRequest, Args().i32(4).i64(12).i32(1), nullptr, {"Wrong args:"}},
      {"pinned room as text", T::SetRoomPinnedRequest, Args().i32(4).text("x"), nullptr, {"Wrong args:"}},
      {"policy flag absent", T::SetAutoAddNewUsersToRoomRequest, Args().i32(4).i64(12), nullptr, {"Wrong args:"}},

      // Public room membership and moderators
      {"rooms sorted", T::AddUserToPublicRoomsRequest, Args().i32(1).i64(5).ids({30, 10, 30}),
       std::make_shared<AddUserToPublicRoomsRequest>(1, 5, FlatSet<long long>{10, 30}), {}},
      {"added rooms as sent", T::AddUserToPublicRoomsResponse, Args().i32(1).bytes({}).ids({30, 10, 30}),
       std::make_shared<AddUserToPublicRoomsResponse>(1, none, QList<long long>{30, 10, 30}), {}},
      {"no rooms", T::AddUserToPublicRoomsRequest, Args().i32(1).i64(5).ids({}),
       std::make_shared<AddUserToPublicRoomsRequest>(1, 5, FlatSet<long long>{}), {}},
      {"no added rooms", T::AddUserToPublicRoomsResponse, Args().i32(1).bytes({}).ids({}),
       std::make_shared<AddUserToPublicRoomsResponse>(1, none, QList<long long>{}), {}},
      {"added rooms missing", T::AddUserToPublicRoomsResponse, Args().i32(1).bytes({}), nullptr, {"Wrong args:"}},
      {"removed from no room", T::RemoveUserFromPublicRoomRequest, Args().i32(2).i64(100), nullptr, {"Wrong args:"}},

      // Invites and nudges
      {"nudged users sorted", T::SendNudgeRequest, Args().i32(7).i64(42).ids({5, 3, 5}),
       std::make_shared<SendNudgeRequest>(7, 42, FlatSet<long long>{3, 5}), {}},
      {"nobody nudged", T::SendNudgeRequest, Args().i32(7).i64(42).ids({}),
       std::make_shared<SendNudgeRequest>(7, 42, FlatSet<long long>{}), {}},
      {"nudge without sender", T::NudgeEvent, Args().i64(1), nullptr, {"Wrong args:"}},
      {"accept with a text as sender", T::AcceptInviteRequest, Args().i32(3).i64(10).text("x"), nullptr,
       {"Wrong args:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const std::unique_ptr<NetworkMessage> read = readThroughFactory(c.type, c.args);
    // A null pointer in the table stands for refusal, so a case without an expected message cannot
    // pass by reading something.
    if (c.expected == nullptr) {
      EXPECT_EQ(read, nullptr);
    } else {
      expectSameMessage(*c.expected, read.get());
    }
    // The expected lines only have to be among those logged; further lines, such as the factory's
    // own on refusal, do not fail the case.
    for (const QString& line : c.logLines) {
      EXPECT_TRUE(log.contains(QtCriticalMsg, line)) << line.toStdString();
    }
    // A case without expected lines must be entirely quiet, which separates a tolerated list from
    // one that is accepted with a complaint.
    if (c.logLines.isEmpty()) {
      EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
    }
    if (!c.absentLogLine.isEmpty()) {
      // Searches without a severity, so the line must not appear at any level.
      EXPECT_FALSE(log.contains(c.absentLogLine));
    }
  }
}

// Compares the written elements with lists spelled out here. A round trip cannot replace this: if
// writer and reader changed in the same way, it would still succeed, while messages from another
// build would no longer be understood.
TEST(RoomChangeMessagesTest, WireFormsOfEachFamily) {
  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("Room is locked"));
  struct Case {
    std::shared_ptr<const NetworkMessage> message;
    ArgList args;
  };
  // The cases show where a value shapes the list. Typing with edited message -1 writes three
  // elements, with 0 it writes four, so 0 is a real id and -1 is expressed by absence. Failed
  // responses keep their full shape, with room id -1 or an empty list after the error. Widths
  // matter as well: an issue status is an Int8, a message type an Int16.
  const Case cases[] = {
      {std::make_shared<SetIssueAssigneesRequest>(2, 900, FlatSet<long long>{7, 3, 7}),
       Args().i32(2).i64(900).ids({3, 7})},
      {std::make_shared<SetIssueStatusRequest>(2, 900, IssueStatus::Declined), Args().i32(2).i64(900).i8(7)},
      // The start, then the length, each eight bytes with the least significant first.
      {std::make_shared<SetMeetingDateTimeDurationRequest>(5, 900, DateTimeDuration(1700000000000LL, 3600000)),
       Args().i32(5).i64(900).bytes(QByteArray::fromHex("0068e5cf8b01000080ee360000000000"))},
      {std::make_shared<SetMeetingDateTimeDurationRequest>(5, 900, DateTimeDuration()),
       Args().i32(5).i64(900).bytes({})},
      {std::make_shared<SetTextMessageTypeRequest>(4, 77, TextMessageType::Meeting), Args().i32(4).i64(77).i16(512)},
      {std::make_shared<SetTextMessageUserReactionRequest>(4, 77, QString()), Args().i32(4).i64(77).text({})},
      {std::make_shared<TypingStateBroadcast>(1, 2, true, -1), Args().i64(1).i64(2).boolean(true)},
      {std::make_shared<TypingStateBroadcast>(1, 2, false, 0), Args().i64(1).i64(2).boolean(false).i64(0)},
      {std::make_shared<CreatePublicRoomResponse>(5, 77), Args().i32(5).bytes({}).i64(77)},
      {std::make_shared<CreatePrivateRoomResponse>(5, error), Args().i32(5).bytes(error.toByteArray()).i64(-1)},
      {std::make_shared<DeleteRoomRequest>(9, 42), Args().i32(9).i64(42)},
      {std::make_shared<SetRoomArchivedRequest>(3, 7, true), Args().i32(3).i64(7).boolean(true)},
      {std::make_shared<AddUserToPublicRoomRequest>(6, 100, 200), Args().i32(6).i64(100).i64(200)},
      {std::make_shared<SetPublicRoomModeratorRequest>(6, 200, 100, true),
       Args().i32(6).i64(200).i64(100).boolean(true)},
      {std::make_shared<AddUserToPublicRoomsResponse>(1, error), Args().i32(1).bytes(error.toByteArray()).ids({})},
      {std::make_shared<SendNudgeRequest>(7, 42, FlatSet<long long>{5, 3, 5}), Args().i32(7).i64(42).ids({3, 5})},
  };
  for (const Case& c : cases) {
    // The cases have no label of their own, so the debug text identifies the one that failed.
    SCOPED_TRACE(c.message->toString().toStdString());
    EXPECT_EQ(c.message->toArgs(), c.args) << c.message->toArgs().toString().toStdString();
  }
  // The same numbers under two types: only the type and the field's name tell them apart.
  const InviteReceivedEvent received(402, 24);
  // The second number is the sender in the event above and the recipient in this one. Reading the
  // elements under the wrong type would therefore succeed without any log line and swap the roles.
  const InviteAcceptedEvent accepted(402, 24);
  EXPECT_EQ(received.toArgs(), accepted.toArgs());
  // The numbers are written out so that inserting a type into the enumeration, which would shift
  // them, fails here.
  EXPECT_EQ(received.type().value(), 250);
  EXPECT_EQ(accepted.type().value(), 253);
}

TEST(RoomChangeMessagesTest, ResponsesWithoutARoomCarryMinusOne) {
  const ResponseError error(QStringLiteral("Not allowed"));
  // A default-constructed response is null and already carries -1, so the id alone does not tell a
  // null message from a failed request.
  EXPECT_EQ(CreatePrivateRoomResponse().createdRoomId(), -1);
  EXPECT_EQ(CreatePublicRoomResponse().createdRoomId(), -1);
  EXPECT_EQ(ClonePublicRoomResponse().createdRoomId(), -1);
  EXPECT_EQ(ClonePublicRoomResponse().toString(), QStringLiteral("ClonePublicRoomResponse[Null]"));

  // The constructor that takes an error sets the room id to -1, but the message is not null: it
  // has a request id and an error to deliver.
  const CreatePublicRoomResponse failed(5, error);
  EXPECT_FALSE(failed.isNull());
  EXPECT_EQ(failed.createdRoomId(), -1);
  EXPECT_EQ(failed.error(), error);
  // The overload that takes a room id implies success, so the error stays empty.
  const ClonePublicRoomResponse cloned(5, 78);
  EXPECT_FALSE(cloned.error().hasError());
  EXPECT_EQ(cloned.createdRoomId(), 78);

  // The defaults of null messages are not uniform: the message id is 0 here but -1 in
  // SetIssueTypeRequest. Use isNull() to recognise a null message rather than comparing ids.
  EXPECT_EQ(SetIssueAssigneesRequest().textMessageId(), 0);
  EXPECT_EQ(SetIssueTypeRequest().textMessageId(), -1);
  // 0 and not NewTextMessageId, which is -1. A default-constructed broadcast therefore does not
  // stand for typing a new message.
  EXPECT_EQ(TypingStateBroadcast().editingTextMessageId(), 0);
  // On failure the list of rooms is empty, so callers can loop over it without looking at the
  // error first.
  EXPECT_TRUE(AddUserToPublicRoomsResponse(1, error).userAddedToRoomIds().isEmpty());
}

// Writes a seed input per sample into the fuzz corpus of the message factory. Run it with
// --gtest_also_run_disabled_tests after adding message classes to the samples.
TEST(RoomChangeMessagesTest, DISABLED_WriteFuzzSeeds) { protocol_test::writeFuzzSeedsOf(protocol_test::roomChangeSamples()); }
