// The messages of calls, audio frames and the voice key, the intercom, camera video, screen
// sharing and remote control: every class through the message factory, damaged argument lists,
// debug texts without secrets, error responses, and the reading rules that depart from the common
// pattern.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSharedPointer>
#include <functional>
#include <memory>
#include <typeinfo>

#include "MediaMessageSamples.h"
#include "core/serialization/ArgList.h"
#include "fuzz/ProtocolFuzzEntries.h"
#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "model_types/UserIntercomSummary.h"
#include "protocol/AcceptCallRequest.h"
#include "protocol/CallAcceptedEvent.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/CallEndReason.h"
#include "protocol/CallEndedEvent.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/IncomingCallEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SetVoIPDeviceTokenRequest.h"
#include "protocol/StartCallRequest.h"
#include "protocol/StartCallResponse.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/TransmitAudioFrameCommand.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "protocol/TransmitVideoFrameResponse.h"
#include "protocol/UdpCryptKeyChangedEvent.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "protocol/VideoFrameEvent.h"
#include "protocol/impl/MessageRegistry.h"
#include "protocol/impl/SvcVideoFrameSerializer.h"
#include "protocol/impl/VideoFrameSerializer.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

using protocol_test::MediaSampleValues;
using protocol_test::MediaSecrets;
using protocol_test::MessageSample;

namespace {

// Every list a damaged or hostile peer could send instead of the sample's: each truncation, each
// element replaced by one of another type, and each ByteArray element replaced by bytes that are
// no argument list or by a truncated copy of itself.
QList<ArgList> damagedMediaListsOf(const ArgList& args) {
  QList<ArgList> lists;
  for (long long size = 0; size < args.size(); ++size) lists.append(leadingElements(args, size));
  for (long long index = 0; index < args.size(); ++index) {
    lists.append(withElementReplaced(args, index, Args().text(QStringLiteral("mistyped"))));
    QByteArray bytes;
    if (args.getByteArray(index, &bytes)) {
      lists.append(withElementReplaced(args, index, Args().bytes(QByteArray("\x18\xff\xff\xff\x7f", 5))));
      lists.append(withElementReplaced(args, index, Args().bytes(bytes.left(bytes.size() - 1))));
    }
  }
  return lists;
}

QString firstMediaSecretIn(const QString& text) {
  for (const QString& form : MediaSecrets::forms()) {
    if (text.contains(form, Qt::CaseInsensitive)) return form;
  }
  return QString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The whole family

TEST(MediaMessagesTest, EveryClassTripsThroughTheFactoryAndRefusesDamagedLists) {
  const std::vector<MessageSample> samples = protocol_test::mediaMessageSamples();
  EXPECT_EQ(samples.size(), 39u);
  protocol_test::checkFamily(samples);
}

TEST(MediaMessagesTest, ArgumentsAfterTheLastOneReadAreIgnored) {
  for (const MessageSample& sample : protocol_test::mediaMessageSamples()) {
    const NetworkMessage& message = *sample.message;
    // The summaries run to the end of the list: a further argument starts a record of its own.
    if (message.type() == NetworkMessageType::UserIntercomSummariesResponse) continue;
    SCOPED_TRACE(message.type().name().toStdString());
    LogCapture log;
    const std::unique_ptr<NetworkMessage> read =
        readThroughFactory(message.type(), Args().all(message.toArgs()).i32(5).text(QStringLiteral("later")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(typeid(*read), typeid(message));
    EXPECT_EQ(read->toArgs(), message.toArgs());
    EXPECT_EQ(read->toString(), message.toString());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList());
  }
}

TEST(MediaMessagesTest, NullMessagesOfEveryClass) {
  // The classes whose first entry is labelled isNull() never take the short form.
  const QMap<NetworkMessageType::Value, QString> fullNullTexts = {
      {NetworkMessageType::KeyFrameForScreenSharingRequiredEvent,
       QStringLiteral("KeyFrameForScreenSharingRequiredEvent[isNull()=true, m_roomId=-1]")},
      {NetworkMessageType::SetRemoteControlEnabledRequest,
       QStringLiteral(
           "SetRemoteControlEnabledRequest[isNull()=true, requestId()=0, m_roomId=-1, m_enabledUserIds=[]]")},
      {NetworkMessageType::RemoteControlEnabledEvent,
       QStringLiteral(
           "RemoteControlEnabledEvent[isNull()=true, m_allowerUserId=-1, m_roomId=-1, m_enabledUserIds=[]]")},
  };
  for (const MessageSample& sample : protocol_test::mediaMessageSamples()) {
    const NetworkMessageType type = sample.message->type();
    SCOPED_TRACE(type.name().toStdString());
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(type);
    ASSERT_NE(messageClass, nullptr);
    const std::unique_ptr<NetworkMessage> null(messageClass->createNull());
    EXPECT_TRUE(null->isNull());
    EXPECT_EQ(typeid(*null), typeid(*sample.message));
    if (null->isRequest()) {
      EXPECT_EQ(static_cast<const Request&>(*null).requestId(), 0);
    }
    if (null->isResponse()) {
      EXPECT_EQ(static_cast<const Response&>(*null).requestId(), 0);
      EXPECT_FALSE(static_cast<const Response&>(*null).error().hasError());
      EXPECT_TRUE(null->toString().startsWith(type.name() + QStringLiteral("[Null"))) << null->toString().toStdString();
    } else if (fullNullTexts.contains(type.value())) {
      EXPECT_EQ(null->toString(), fullNullTexts.value(type.value()));
    } else {
      EXPECT_EQ(null->toString(), type.name() + QStringLiteral("[Null]"));
    }
  }
}

TEST(MediaMessagesTest, NullMessagesHoldTheirOwnDefaults) {
  EXPECT_EQ(CallEndedEvent().reason(), CallEndReason::Failed);
  EXPECT_TRUE(CallEndedEvent().callId().isEmpty());
  EXPECT_EQ(AudioFrameEvent().audioChannelId(), 0);
  EXPECT_TRUE(UserIntercomSummaryUpdatedEvent().userIntercomSummary().isNull());
  EXPECT_TRUE(UserIntercomSummariesResponse().userIntercomSummaries().isEmpty());
  EXPECT_TRUE(TransmitVideoFrameRequest().videoFrame().isNull());
  EXPECT_TRUE(VideoFrameEvent().videoFrame().isNull());
  EXPECT_TRUE(SvcVideoFrameEvent().svcVideoFrame().isNull());
  EXPECT_EQ(TransmitSvcVideoFrameResponse().serverUtcTimestampInMillis(), 0);
  // The screen sharing and remote control messages use -1 for "no room" and "no user".
  EXPECT_EQ(SendScreenVideoFrameRequest().roomId(), -1);
  EXPECT_EQ(KeyFrameForScreenSharingRequiredRequest().roomId(), -1);
  EXPECT_EQ(KeyFrameForScreenSharingRequiredRequest().screenPublisherUserId(), -1);
  EXPECT_EQ(KeyFrameForScreenSharingRequiredEvent().roomId(), -1);
  EXPECT_EQ(SetRemoteControlEnabledRequest().roomId(), -1);
  EXPECT_EQ(RemoteControlEnabledEvent().allowerUserId(), -1);
  EXPECT_EQ(RemoteControlEnabledEvent().roomId(), -1);
  const RemoteUserInputEvent input;
  EXPECT_EQ(input.roomId(), -1);
  EXPECT_EQ(input.masterUserId(), -1);
  EXPECT_EQ(input.slaveUserId(), -1);
}

TEST(MediaMessagesTest, ErrorResponsesExistOnlyForPairedRequestsAndKeepTheRequestId) {
  const QMap<NetworkMessageType::Value, bool> hasErrorResponse = {
      {NetworkMessageType::StartCallRequest, true},
      {NetworkMessageType::EndCallRequest, true},
      {NetworkMessageType::AcceptCallRequest, true},
      {NetworkMessageType::SetVoIPDeviceTokenRequest, true},
      {NetworkMessageType::SetUserIntercomSummaryRequest, true},
      {NetworkMessageType::SendScreenVideoFrameRequest, true},
      {NetworkMessageType::SetRemoteControlEnabledRequest, true},
      // Their responses carry no error on the wire, or are never looked at.
      {NetworkMessageType::UserIntercomSummariesRequest, false},
      {NetworkMessageType::TransmitVideoFrameRequest, false},
      {NetworkMessageType::TransmitSvcVideoFrameRequest, false},
      {NetworkMessageType::KeyFrameForScreenSharingRequiredRequest, false},
  };
  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("Database is down"));
  int requestCount = 0;
  for (const MessageSample& sample : protocol_test::mediaMessageSamples()) {
    if (!sample.message->isRequest()) continue;
    ++requestCount;
    const auto& request = static_cast<const Request&>(*sample.message);
    SCOPED_TRACE(request.type().name().toStdString());
    ASSERT_TRUE(hasErrorResponse.contains(request.type().value()));
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(request, error);
    ASSERT_EQ(!response.isNull(), hasErrorResponse.value(request.type().value()));
    if (response.isNull()) continue;
    EXPECT_EQ(response->type().value(), request.type().value() + 1);
    EXPECT_FALSE(response->isNull());
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error(), error);
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(response->toByteArray(false)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<const Response&>(*read).error(), error);
  }
  EXPECT_EQ(requestCount, hasErrorResponse.size());
}

TEST(MediaMessagesTest, DebugTexts) {
  const QByteArray callId = MediaSampleValues::callId();
  const QueldaVideoFrame frame = MediaSampleValues::videoFrame();
  const SvcVideoFrame svcFrame = MediaSampleValues::svcVideoFrame();
  const UserIntercomSummary summary(5, {3, 9}, {3}, {}, {12});
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("Not allowed"));
  struct Case {
    std::shared_ptr<const NetworkMessage> message;
    QString expectedText;
  };
  const Case cases[] = {
      {std::make_shared<StartCallRequest>(7, callId, 42, 9),
       QStringLiteral("StartCallRequest[requestId()=7, m_callId=0f1e2d3c4b5a69788796a5b4c3d2e1f0, m_roomId=42, "
                      "m_calleeUserId=9]")},
      {std::make_shared<AcceptCallRequest>(3, QByteArray::fromHex("A0B1C2D3E4F5061728394A5B6C7D8E9F")),
       QStringLiteral("AcceptCallRequest[requestId()=3, m_callId=a0b1c2d3e4f5061728394a5b6c7d8e9f]")},
      {std::make_shared<IncomingCallEvent>(callId, 42, 17),
       QStringLiteral("IncomingCallEvent[m_callId=0f1e2d3c4b5a69788796a5b4c3d2e1f0, m_roomId=42, m_callerUserId=17]")},
      {std::make_shared<CallEndedEvent>(callId, CallEndReason::Declined),
       QStringLiteral("CallEndedEvent[m_callId=0f1e2d3c4b5a69788796a5b4c3d2e1f0, m_reason=Declined]")},
      {std::make_shared<SetVoIPDeviceTokenRequest>(13, MediaSecrets::voIPDeviceToken()),
       QStringLiteral("SetVoIPDeviceTokenRequest[requestId()=13, m_voIPDeviceToken.length()=23]")},
      {std::make_shared<StartCallResponse>(8, error),
       QStringLiteral("StartCallResponse[m_requestId=8, m_error=") + error.toString() + QStringLiteral("]")},
      {std::make_shared<TransmitAudioFrameCommand>(QByteArray(40, 'a')),
       QStringLiteral("TransmitAudioFrameCommand[m_serializedAudioFrame.size()=40]")},
      {std::make_shared<AudioFrameEvent>(5, 3, QByteArray(30, 'a')),
       QStringLiteral("AudioFrameEvent[m_senderUserId=5, m_audioChannelId=3, m_serializedAudioFrame.size()=30]")},
      {std::make_shared<UdpCryptKeyChangedEvent>(MediaSecrets::udpCryptKey()),
       QStringLiteral("UdpCryptKeyChangedEvent[m_udpCryptKey.size()=32]")},
      {std::make_shared<SetUserIntercomSummaryRequest>(1, FlatSet<long long>{3, 5}, FlatSet<long long>{},
                                                       FlatSet<long long>{5}, FlatSet<long long>{}),
       QStringLiteral("SetUserIntercomSummaryRequest[requestId()=1, m_listenInRoomIds={3,5}, m_talkToRoomIds={}, "
                      "m_watchVideoInRoomIds={5}, m_streamVideoToRoomIds={}]")},
      {std::make_shared<UserIntercomSummaryUpdatedEvent>(summary),
       QStringLiteral("UserIntercomSummaryUpdatedEvent[m_userIntercomSummary=") + summary.toString() +
           QStringLiteral("]")},
      {std::make_shared<UserIntercomSummariesResponse>(16, QList<UserIntercomSummary>{summary, UserIntercomSummary()}),
       QStringLiteral("UserIntercomSummariesResponse[m_requestId=16, m_error=") + ResponseError().toString() +
           QStringLiteral(", m_userIntercomSummaries={") + summary.toString() + QStringLiteral(", ") +
           UserIntercomSummary().toString() + QStringLiteral("}]")},
      {std::make_shared<TransmitVideoFrameRequest>(19, frame),
       QStringLiteral("TransmitVideoFrameRequest[requestId()=19, m_videoFrame=") + frame.toString() +
           QStringLiteral("]")},
      {std::make_shared<TransmitVideoFrameResponse>(20),
       QStringLiteral("TransmitVideoFrameResponse[m_requestId=20, m_error=") + ResponseError().toString() +
           QStringLiteral("]")},
      {std::make_shared<VideoFrameEvent>(23, frame),
       QStringLiteral("VideoFrameEvent[m_senderUserId=23, m_videoFrame=") + frame.toString() + QStringLiteral("]")},
      {std::make_shared<TransmitSvcVideoFrameResponse>(22, 1700000000123LL),
       QStringLiteral("TransmitSvcVideoFrameResponse[m_requestId=22, m_error=") + ResponseError().toString() +
           QStringLiteral(", m_serverUtcTimestampInMillis=1700000000123]")},
      {std::make_shared<SvcVideoFrameEvent>(901, 23, svcFrame),
       QStringLiteral("SvcVideoFrameEvent[m_svcVideoFrameEventId=901, m_senderUserId=23, m_svcVideoFrame=") +
           svcFrame.toString() + QStringLiteral("]")},
      {std::make_shared<CameraSnapshotBroadcast>(23, QByteArray(9, 'j')),
       QStringLiteral("CameraSnapshotBroadcast[m_userId=23, m_cameraSnapshotImageData.size()=9]")},
      {std::make_shared<CameraSnapshotBroadcast>(), QStringLiteral("CameraSnapshotBroadcast[Null]")},
      {std::make_shared<SendScreenVideoFrameRequest>(24, 42, QByteArray(28, 's')),
       QStringLiteral("SendScreenVideoFrameRequest[requestId()=24, m_roomId=42, m_screenVideoFrameData.length()=28]")},
      {std::make_shared<KeyFrameForScreenSharingRequiredEvent>(42),
       QStringLiteral("KeyFrameForScreenSharingRequiredEvent[isNull()=false, m_roomId=42]")},
      {std::make_shared<SetRemoteControlEnabledRequest>(1, 42, FlatSet<long long>{5, 3, 5}),
       QStringLiteral("SetRemoteControlEnabledRequest[isNull()=false, requestId()=1, m_roomId=42, "
                      "m_enabledUserIds=[3,5]]")},
      {std::make_shared<RemoteControlEnabledEvent>(23, 42, FlatSet<long long>{17}),
       QStringLiteral("RemoteControlEnabledEvent[isNull()=false, m_allowerUserId=23, m_roomId=42, "
                      "m_enabledUserIds=[17]]")},
      {std::make_shared<RemoteUserInputEvent>(42, 17, 23, QByteArray(12, 'e')),
       QStringLiteral("RemoteUserInputEvent[m_roomId=42, m_masterUserId=17, m_slaveUserId=23, "
                      "m_eventData=QByteArray[size=12]]")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message->toString(), c.expectedText);
  }
}

// Every message, well-formed and damaged, through toString() and through the readers' logging:
// neither the voice key nor the VoIP device token shows, as text, hexadecimal or Base64.
TEST(MediaMessagesTest, NoSecretInAnyDebugTextOrLogLine) {
  int damagedListCount = 0;
  for (const MessageSample& sample : protocol_test::mediaMessageSamples()) {
    const NetworkMessage& message = *sample.message;
    SCOPED_TRACE(message.type().name().toStdString());
    LogCapture log;
    QStringList texts{message.toString()};
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(message.toByteArray(true)));
    ASSERT_NE(read, nullptr);
    texts << read->toString();
    for (const ArgList& damaged : damagedMediaListsOf(message.toArgs())) {
      ++damagedListCount;
      const std::unique_ptr<NetworkMessage> result = readThroughFactory(message.type(), damaged);
      if (result != nullptr) texts << result->toString();
    }
    texts << log.messages();
    for (const QString& text : texts) {
      EXPECT_EQ(firstMediaSecretIn(text), QString()) << text.toStdString();
    }
  }
  EXPECT_GT(damagedListCount, 200);
}

TEST(MediaMessagesTest, SamplesPassTheFuzzChecks) {
  for (const MessageSample& sample : protocol_test::mediaMessageSamples()) {
    for (const bool allowCompression : {false, true}) {
      const QString error = protocol_fuzz::checkNetworkMessageInput(sample.message->toByteArray(allowCompression));
      EXPECT_TRUE(error.isEmpty()) << sample.message->toString().toStdString() << ": " << error.toStdString();
    }
  }
}

// Writes the seed inputs of the factory's fuzz corpus for these classes, in both envelope forms.
// Run it with --gtest_also_run_disabled_tests after adding samples.
TEST(MediaMessagesTest, DISABLED_WriteFuzzSeeds) { protocol_test::writeFuzzSeedsOf(protocol_test::mediaMessageSamples()); }

// ---------------------------------------------------------------------------------------------
// Calls

TEST(MediaMessagesTest, StartCallRequestWritesItsFourArgumentsInWireOrder) {
  const QByteArray callId = MediaSampleValues::callId();
  const ArgList args = StartCallRequest(7, callId, 42, 9).toArgs();
  EXPECT_EQ(args, Args().i32(7).bytes(callId).i64(42).i64(9).list());
  const StartCallRequest read = StartCallRequest::fromArgs(args);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 7);
  EXPECT_EQ(read.callId(), callId);
  EXPECT_EQ(read.roomId(), 42);
  EXPECT_EQ(read.calleeUserId(), 9);
}

TEST(MediaMessagesTest, CallIdsTravelAsReceivedWhateverTheirLength) {
  // The messages keep the bytes; turning them into a UUID is the call service's business.
  for (const QByteArray& callId : {QByteArray(), QByteArray(3, 'x'), QByteArray(16, '\0'), QByteArray(40, 'y')}) {
    const std::unique_ptr<NetworkMessage> read =
        readThroughFactory(NetworkMessageType::CallAcceptedEvent, Args().bytes(callId));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<const CallAcceptedEvent&>(*read).callId(), callId);
  }
}

TEST(MediaMessagesTest, CallEndReasonsByNumber) {
  const char* const names[] = {
      "Failed", "RemoteEnded", "Canceled", "Declined", "AnsweredElsewhere", "DeclinedElsewhere", "Unanswered"};
  for (int number = 0; number < 7; ++number) {
    SCOPED_TRACE(number);
    LogCapture log;
    const CallEndedEvent read = CallEndedEvent::fromArgs(Args().bytes(MediaSampleValues::callId()).i8(number));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.reason().value(), number);
    EXPECT_EQ(read.reason().name(), QLatin1String(names[number]));
    EXPECT_EQ(log.count(), 0);
  }
  // A reason from a newer server is a failed call, not a broken message.
  for (const int number : {7, -1, 127, -128}) {
    SCOPED_TRACE(number);
    LogCapture log;
    const CallEndedEvent read = CallEndedEvent::fromArgs(Args().bytes(MediaSampleValues::callId()).i8(number));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.reason(), CallEndReason::Failed);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected CallEndReason value: %1").arg(number)));
  }
  LogCapture log;
  EXPECT_EQ(CallEndReason(CallEndReason::Value(4)).name(), QStringLiteral("AnsweredElsewhere"));
  EXPECT_EQ(CallEndReason(CallEndReason::Value(9)).name(), QStringLiteral("9"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unhandled m_value: 9")));
}

TEST(MediaMessagesTest, ResponsesWithEmptyErrorBytesHaveNoError) {
  const StartCallResponse read = StartCallResponse::fromArgs(Args().i32(8).bytes(QByteArray()));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 8);
  EXPECT_FALSE(read.error().hasError());
}

// ---------------------------------------------------------------------------------------------
// Audio frames and the voice key

TEST(MediaMessagesTest, AudioFrameMessagesKeepTheirFrameBytesOpaque) {
  const QByteArray frame = QByteArray::fromHex("01020304");
  EXPECT_EQ(AudioFrameEvent(5, 3, frame).toArgs(), Args().i64(5).i32(3).bytes(frame).list());
  const AudioFrameEvent read = AudioFrameEvent::fromArgs(Args().i64(5).i32(3).bytes(frame));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.senderUserId(), 5);
  EXPECT_EQ(read.audioChannelId(), 3);
  EXPECT_EQ(read.serializedAudioFrame(), frame);

  // No widening between integer types: a 64-bit channel id is a broken message.
  LogCapture log;
  EXPECT_TRUE(AudioFrameEvent::fromArgs(Args().i64(5).i64(3).bytes(frame)).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));

  // An empty frame is still a command; the voice channel decides what to do with it.
  EXPECT_TRUE(TransmitAudioFrameCommand::fromArgs(ArgList()).isNull());
  const std::unique_ptr<NetworkMessage> empty =
      readThroughFactory(NetworkMessageType::TransmitAudioFrameCommand, Args().bytes(QByteArray()));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(static_cast<const TransmitAudioFrameCommand&>(*empty).serializedAudioFrame().isEmpty());
  EXPECT_FALSE(TransmitAudioFrameCommand(QByteArray()).isNull());
}

TEST(MediaMessagesTest, VoiceKeyOfAnyLengthIsKeptAsReceived) {
  for (const QByteArray& key : {MediaSecrets::udpCryptKey(), QByteArray(16, 'k'), QByteArray()}) {
    const std::unique_ptr<NetworkMessage> read =
        readThroughFactory(NetworkMessageType::UdpCryptKeyChangedEvent, Args().bytes(key));
    ASSERT_NE(read, nullptr);
    const auto& event = static_cast<const UdpCryptKeyChangedEvent&>(*read);
    EXPECT_EQ(event.udpCryptKey(), key);
    EXPECT_EQ(event.toString(), QStringLiteral("UdpCryptKeyChangedEvent[m_udpCryptKey.size()=%1]").arg(key.size()));
  }
}

// ---------------------------------------------------------------------------------------------
// Intercom

TEST(MediaMessagesTest, IntercomRoutesAreWrittenAsListsAndReadAsSets) {
  EXPECT_EQ(SetUserIntercomSummaryRequest(1, {3, 5}, {}, {5}, {}).toArgs(),
            Args().i32(1).ids({3, 5}).ids({}).ids({5}).ids({}).list());

  const UserIntercomSummaryUpdatedEvent event =
      UserIntercomSummaryUpdatedEvent::fromArgs(Args().i64(4).ids({9, 2, 9}).ids({}).ids({7, 7}).ids({1}));
  ASSERT_FALSE(event.isNull());
  const UserIntercomSummary& summary = event.userIntercomSummary();
  EXPECT_FALSE(summary.isNull());
  EXPECT_EQ(summary.userId(), 4);
  EXPECT_EQ(summary.roomIdsToReceiveAudioFrom(), FlatSet<long long>({2, 9}));
  EXPECT_EQ(summary.roomIdsToStreamAudioTo(), FlatSet<long long>());
  EXPECT_EQ(summary.roomIdsToReceiveCameraFrom(), FlatSet<long long>({7}));
  EXPECT_EQ(summary.roomIdsToStreamCameraTo(), FlatSet<long long>({1}));

  const SetUserIntercomSummaryRequest request =
      SetUserIntercomSummaryRequest::fromArgs(Args().i32(1).ids({5, 3, 5}).ids({}).ids({}).ids({8, 1}));
  ASSERT_FALSE(request.isNull());
  EXPECT_EQ(request.listenInRoomIds(), FlatSet<long long>({3, 5}));
  EXPECT_EQ(request.streamVideoToRoomIds(), FlatSet<long long>({1, 8}));
}

TEST(MediaMessagesTest, IntercomSummariesReadOnlyAsWholeRecords) {
  const UserIntercomSummary first(5, {3, 9}, {3}, {}, {12});
  const UserIntercomSummary second(8, {}, {4, 6}, {6}, {});
  const ArgList full = UserIntercomSummariesResponse(16, {first, second}).toArgs();
  ASSERT_EQ(full.size(), 11);
  // Records of five arguments follow the request id; any other count leaves a record incomplete.
  for (long long size = 0; size <= full.size(); ++size) {
    SCOPED_TRACE(size);
    LogCapture log;
    const UserIntercomSummariesResponse read = UserIntercomSummariesResponse::fromArgs(leadingElements(full, size));
    const bool wholeRecords = size >= 1 && (size - 1) % 5 == 0;
    EXPECT_EQ(read.isNull(), !wholeRecords);
    EXPECT_EQ(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")), !wholeRecords);
    if (!wholeRecords) {
      EXPECT_TRUE(read.userIntercomSummaries().isEmpty());
      continue;
    }
    EXPECT_EQ(read.requestId(), 16);
    EXPECT_FALSE(read.error().hasError());
    const QList<UserIntercomSummary> expected = QList<UserIntercomSummary>{first, second}.mid(0, (size - 1) / 5);
    EXPECT_EQ(read.userIntercomSummaries(), expected);
  }
  for (long long position = 0; position < full.size(); ++position) {
    SCOPED_TRACE(position);
    LogCapture log;
    EXPECT_TRUE(
        UserIntercomSummariesResponse::fromArgs(withElementReplaced(full, position, Args().text("x"))).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));
  }
  // The response never carries an error argument: one in the usual place breaks the first record.
  LogCapture log;
  EXPECT_TRUE(UserIntercomSummariesResponse::fromArgs(Args().i32(16).bytes(QByteArray())).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));
}

// ---------------------------------------------------------------------------------------------
// Camera video

TEST(MediaMessagesTest, FrameBytesThatAreNoRecordBreakTheWholeMessage) {
  ArgList eightArgs;
  ASSERT_TRUE(ArgList::fromByteArray(protocol_impl::VideoFrameSerializer::toByteArray(MediaSampleValues::videoFrame()),
                                     &eightArgs));
  eightArgs.removeLast();
  ArgList missingLayer;
  ASSERT_TRUE(ArgList::fromByteArray(
      protocol_impl::SvcVideoFrameSerializer::toByteArray(MediaSampleValues::svcVideoFrame()), &missingLayer));
  for (int i = 0; i < 4; ++i) missingLayer.removeAt(missingLayer.size() - 2);  // one layer and a half gone
  const QByteArray notAList("\x18\xff\xff\xff\x7f", 5);
  struct Case {
    NetworkMessageType::Value type;
    ArgList leading;  // the elements in front of the frame bytes
    QByteArray frameBytes;
  };
  const Case cases[] = {
      {NetworkMessageType::TransmitVideoFrameRequest, Args().i32(1), eightArgs.data()},
      {NetworkMessageType::TransmitVideoFrameRequest, Args().i32(1), notAList},
      {NetworkMessageType::VideoFrameEvent, Args().i64(23), eightArgs.data()},
      {NetworkMessageType::VideoFrameEvent, Args().i64(23), notAList},
      {NetworkMessageType::TransmitSvcVideoFrameRequest, Args().i32(1), missingLayer.data()},
      {NetworkMessageType::TransmitSvcVideoFrameRequest, Args().i32(1), notAList},
      {NetworkMessageType::SvcVideoFrameEvent, Args().i64(901).i64(23), missingLayer.data()},
      {NetworkMessageType::SvcVideoFrameEvent, Args().i64(901).i64(23), notAList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NetworkMessageType(c.type).name().toStdString());
    LogCapture log;
    EXPECT_EQ(readThroughFactory(c.type, Args().all(c.leading).bytes(c.frameBytes)), nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot create")));
  }
}

TEST(MediaMessagesTest, EmptyFrameBytesGiveAMessageWithANullFrame) {
  const std::unique_ptr<NetworkMessage> video =
      readThroughFactory(NetworkMessageType::VideoFrameEvent, Args().i64(23).bytes(QByteArray()));
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(static_cast<const VideoFrameEvent&>(*video).videoFrame().isNull());
  EXPECT_EQ(static_cast<const VideoFrameEvent&>(*video).videoFrame().videoCodingFormat(), VideoCodingFormat::Undefined);
  const std::unique_ptr<NetworkMessage> transmit =
      readThroughFactory(NetworkMessageType::TransmitVideoFrameRequest, Args().i32(1).bytes(QByteArray()));
  ASSERT_NE(transmit, nullptr);
  EXPECT_TRUE(static_cast<const TransmitVideoFrameRequest&>(*transmit).videoFrame().isNull());
  const std::unique_ptr<NetworkMessage> svc =
      readThroughFactory(NetworkMessageType::SvcVideoFrameEvent, Args().i64(901).i64(23).bytes(QByteArray()));
  ASSERT_NE(svc, nullptr);
  EXPECT_TRUE(static_cast<const SvcVideoFrameEvent&>(*svc).svcVideoFrame().isNull());
  const std::unique_ptr<NetworkMessage> svcTransmit =
      readThroughFactory(NetworkMessageType::TransmitSvcVideoFrameRequest, Args().i32(1).bytes(QByteArray()));
  ASSERT_NE(svcTransmit, nullptr);
  EXPECT_TRUE(static_cast<const TransmitSvcVideoFrameRequest&>(*svcTransmit).svcVideoFrame().isNull());
}

TEST(MediaMessagesTest, FramesSurviveTheTripWithEveryField) {
  const std::unique_ptr<NetworkMessage> read(
      NetworkMessage::createFromByteArray(VideoFrameEvent(23, MediaSampleValues::videoFrame()).toByteArray(true)));
  ASSERT_NE(read, nullptr);
  const QueldaVideoFrame& frame = static_cast<const VideoFrameEvent&>(*read).videoFrame();
  EXPECT_FALSE(frame.isNull());
  EXPECT_EQ(frame.videoCodingFormat(), VideoCodingFormat::VP9);
  EXPECT_EQ(frame.encodedData(), QByteArray("vp9-packet-bytes"));
  EXPECT_EQ(frame.streamIndex(), 2);
  EXPECT_TRUE(frame.isKeyFrame());
  EXPECT_EQ(frame.duration(), 3000);
  EXPECT_EQ(frame.presentationTimestamp(), 90000);
  EXPECT_EQ(frame.decompressionTimestamp(), 87000);
  EXPECT_EQ(frame.timestampsTimeBase(), QSize(1, 90000));
  EXPECT_EQ(frame.auxiliaryData(), QByteArray("side-data"));

  const std::unique_ptr<NetworkMessage> svcRead(NetworkMessage::createFromByteArray(
      SvcVideoFrameEvent(901, 23, MediaSampleValues::svcVideoFrame()).toByteArray(false)));
  ASSERT_NE(svcRead, nullptr);
  const auto& svcEvent = static_cast<const SvcVideoFrameEvent&>(*svcRead);
  EXPECT_EQ(svcEvent.svcVideoFrameEventId(), 901);
  EXPECT_EQ(svcEvent.senderUserId(), 23);
  const SvcVideoFrame& svc = svcEvent.svcVideoFrame();
  EXPECT_EQ(svc.sequenceNumber(), 7);
  EXPECT_TRUE(svc.isKeyFrame());
  ASSERT_EQ(svc.layers().size(), 2);
  EXPECT_EQ(svc.layers().at(1).resolution(), QSize(640, 360));
  EXPECT_EQ(svc.layers().at(1).bitrate(), 800);
  EXPECT_EQ(svc.layers().at(1).data(), QByteArray("defg"));
  EXPECT_EQ(svc.originalSize(), QSize(1280, 720));
}

TEST(MediaMessagesTest, VideoResponsesCarryNoErrorOnTheWire) {
  EXPECT_EQ(TransmitVideoFrameResponse(20).toArgs(), Args().i32(20).list());
  const TransmitVideoFrameResponse read = TransmitVideoFrameResponse::fromArgs(Args().i32(20));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 20);
  EXPECT_FALSE(read.error().hasError());
  LogCapture log;
  EXPECT_TRUE(TransmitVideoFrameResponse::fromArgs(Args().i64(20)).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));

  EXPECT_TRUE(TransmitSvcVideoFrameResponse::fromArgs(Args().i32(22)).isNull());
  const TransmitSvcVideoFrameResponse svc =
      TransmitSvcVideoFrameResponse::fromArgs(Args().i32(22).i64(1700000000123LL).bytes(QByteArray("x")));
  EXPECT_FALSE(svc.isNull());
  EXPECT_EQ(svc.serverUtcTimestampInMillis(), 1700000000123LL);
  EXPECT_FALSE(svc.error().hasError());
}

// ---------------------------------------------------------------------------------------------
// Screen sharing and remote control

TEST(MediaMessagesTest, ScreenSharingResponseOfWrongTypesIsRefused) {
  LogCapture log;
  EXPECT_TRUE(SendScreenVideoFrameResponse::fromArgs(Args().i64(25).text(QStringLiteral("error"))).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));
}

TEST(MediaMessagesTest, RemoteControlSetsAreReadInNormalForm) {
  const SetRemoteControlEnabledRequest request =
      SetRemoteControlEnabledRequest::fromArgs(Args().i32(1).i64(42).ids({5, 3, 5}));
  ASSERT_FALSE(request.isNull());
  EXPECT_EQ(request.enabledUserIds(), FlatSet<long long>({3, 5}));
  EXPECT_TRUE(request.toString().endsWith(QStringLiteral("m_enabledUserIds=[3,5]]")));
  const RemoteControlEnabledEvent event = RemoteControlEnabledEvent::fromArgs(Args().i64(23).i64(42).ids({9, 1, 9}));
  ASSERT_FALSE(event.isNull());
  EXPECT_EQ(event.allowerUserId(), 23);
  EXPECT_EQ(event.roomId(), 42);
  EXPECT_EQ(event.enabledUserIds(), FlatSet<long long>({1, 9}));
  // Withdrawing control from everyone is an empty list, not a broken one.
  EXPECT_FALSE(SetRemoteControlEnabledRequest::fromArgs(Args().i32(1).i64(42).ids({})).isNull());
}

TEST(MediaMessagesTest, RemoteControlEnabledEventLogsOnlyTheReadersError) {
  const ArgList full = RemoteControlEnabledEvent(23, 42, {17, 31}).toArgs();
  struct Case {
    ArgList args;
    QString expectedLine;
  };
  const Case cases[] = {
      {leadingElements(full, 0), QStringLiteral("Cannot read qint64 by index 0")},
      {leadingElements(full, 1), QStringLiteral("Cannot read qint64 by index 1")},
      {leadingElements(full, 2), QStringLiteral("Cannot read QList<qint64> by index 2")},
      {withElementReplaced(full, 0, Args().i32(23)), QStringLiteral("Cannot read qint64 by index 0")},
      {withElementReplaced(full, 1, Args().text("x")), QStringLiteral("Cannot read qint64 by index 1")},
      {withElementReplaced(full, 2, Args().bytes("x")), QStringLiteral("Cannot read QList<qint64> by index 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedLine.toStdString());
    LogCapture log;
    EXPECT_EQ(readThroughFactory(NetworkMessageType::RemoteControlEnabledEvent, c.args), nullptr);
    EXPECT_TRUE(log.messages(QtCriticalMsg).contains(c.expectedLine)) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Wrong args:")));
  }
  LogCapture log;
  const RemoteControlEnabledEvent null = RemoteControlEnabledEvent::fromArgs(leadingElements(full, 2));
  EXPECT_EQ(null.toString(), QStringLiteral("RemoteControlEnabledEvent[isNull()=true, m_allowerUserId=-1, m_roomId=-1, "
                                            "m_enabledUserIds=[]]"));
}

TEST(MediaMessagesTest, RemoteInputCountsOnlyFromTheGrantedViewer) {
  const auto eventData = [](signed char type, const ArgList& args) { return QByteArray(1, char(type)) + args.data(); };
  const QByteArray mouse = MediaSampleValues::mouseEventData(17);
  ArgList keyboardArgs;
  keyboardArgs.appendInt64(17);
  keyboardArgs.appendInt32(Qt::Key_A);
  keyboardArgs.appendInt32(Qt::ShiftModifier);
  keyboardArgs.appendUInt16('A');
  keyboardArgs.appendBool(true);
  const QByteArray keyboard = eventData(2, keyboardArgs);
  const QByteArray wheel = eventData(3, Args().i64(17).i32(-120).i32(0));
  struct Case {
    const char* what;
    long long masterUserId;
    QByteArray data;
    bool fromViewer17;
  };
  const Case cases[] = {
      {"mouse of the granted viewer", 17, mouse, true},
      {"keyboard of the granted viewer", 17, keyboard, true},
      {"wheel of the granted viewer", 17, wheel, true},
      {"another viewer's event sent as the granted one", 17, MediaSampleValues::mouseEventData(31), false},
      {"the granted viewer's event sent by another", 31, mouse, false},
      {"no data", 17, QByteArray(), false},
      {"type byte 0", 17, eventData(0, Args().i64(17)), false},
      {"type byte 4", 17, eventData(4, Args().i64(17)), false},
      {"type byte -1", 17, eventData(-1, Args().i64(17)), false},
      {"no argument list after the type", 17, QByteArray("\x01\x18\xff\xff\xff\x7f", 6), false},
      {"viewer id of another type", 17, eventData(1, Args().i32(17)), false},
      {"type byte alone", 17, QByteArray(1, '\x01'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const RemoteUserInputEvent event(42, c.masterUserId, 23, c.data);
    EXPECT_EQ(event.isFromGrantedViewer(17), c.fromViewer17);
    EXPECT_EQ(event.isFromGrantedViewer(FlatSet<long long>{5, 17}), c.fromViewer17);
    // Granting the other id as well changes nothing: both ids must name the same granted viewer.
    EXPECT_EQ(event.isFromGrantedViewer(FlatSet<long long>{17, 31}), c.fromViewer17);
    EXPECT_FALSE(event.isFromGrantedViewer(FlatSet<long long>{}));
    EXPECT_FALSE(event.isFromGrantedViewer(5));
    EXPECT_EQ(log.count(), 0);
  }
  // The reader of the message does not look into the data; the check does, wherever it came from.
  const std::unique_ptr<NetworkMessage> read =
      readThroughFactory(NetworkMessageType::RemoteUserInputEvent, Args().i64(42).i64(17).i64(23).bytes(mouse));
  ASSERT_NE(read, nullptr);
  const auto& readEvent = static_cast<const RemoteUserInputEvent&>(*read);
  EXPECT_EQ(readEvent.eventDataViewerUserId().value_or(-99), 17);
  EXPECT_TRUE(readEvent.isFromGrantedViewer(17));
  // The null event's ids are -1; granting -1 does not let it through.
  EXPECT_FALSE(RemoteUserInputEvent().isFromGrantedViewer(-1));
  EXPECT_FALSE(RemoteUserInputEvent().isFromGrantedViewer(FlatSet<long long>{-1}));
}

TEST(MediaMessagesTest, RemoteUserInputEventWithTextForDataIsRefused) {
  LogCapture log;
  EXPECT_EQ(readThroughFactory(NetworkMessageType::RemoteUserInputEvent,
                               Args().i64(42).i64(17).i64(23).text(QStringLiteral("mouse"))),
            nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:")));
}
