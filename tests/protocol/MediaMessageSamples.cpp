#include "MediaMessageSamples.h"

#include <QPoint>
#include <memory>

#include "core/serialization/ArgList.h"
#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "model_types/UserIntercomSummary.h"
#include "protocol/AcceptCallRequest.h"
#include "protocol/AcceptCallResponse.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/CallAcceptedEvent.h"
#include "protocol/CallEndedEvent.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/EndCallRequest.h"
#include "protocol/EndCallResponse.h"
#include "protocol/IncomingCallEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/KeyFrameForScreenSharingRequiredResponse.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "protocol/SetRemoteControlEnabledResponse.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SetUserIntercomSummaryResponse.h"
#include "protocol/SetVoIPDeviceTokenRequest.h"
#include "protocol/SetVoIPDeviceTokenResponse.h"
#include "protocol/StartCallRequest.h"
#include "protocol/StartCallResponse.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"
#include "protocol/TransmitAudioFrameCommand.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "protocol/TransmitVideoFrameResponse.h"
#include "protocol/UdpCryptKeyChangedEvent.h"
#include "protocol/UserIntercomSummariesRequest.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "protocol/VideoFrameEvent.h"

namespace protocol_test {

namespace {

// A serialised audio frame as the voice channel makes it: the 23-byte header (format version 1)
// and some coded audio.
QByteArray serializedAudioFrame() {
  QByteArray bytes = QByteArray::fromHex(
      "01"
      "02"
      "80bb"
      "01"
      "14"
      "01"
      "1027000000000000"
      "2a00000000000000");
  bytes.append(QByteArray("opus-packet-bytes"));
  return bytes;
}

}  // namespace

QByteArray MediaSecrets::udpCryptKey() {
  return QByteArray::fromHex("7a3f9c1e5b8d2a40c6e19f73b5d8024ae17c39f6a0b4d28e53c1f79a6e0d4b82");
}

QString MediaSecrets::voIPDeviceToken() { return QStringLiteral("voip-token-5e1f0c9a7b3d"); }

QStringList MediaSecrets::forms() {
  const QByteArray key = udpCryptKey();
  const QByteArray token = voIPDeviceToken().toUtf8();
  return {voIPDeviceToken(), QString::fromLatin1(token.toHex()), QString::fromLatin1(token.toBase64()),
          QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toBase64()),
          // A key printed through QDebug's escaping of raw bytes would start like this.
          QString::fromLatin1(key.left(6).toHex(' '))};
}

QByteArray MediaSampleValues::callId() { return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0"); }

QueldaVideoFrame MediaSampleValues::videoFrame() {
  return QueldaVideoFrame(VideoCodingFormat::VP9, QByteArray("vp9-packet-bytes"), 2, true, 3000, 90000, 87000,
                          QSize(1, 90000), QByteArray("side-data"));
}

SvcVideoFrame MediaSampleValues::svcVideoFrame() {
  return SvcVideoFrame(7, true,
                       {SvcVideoFrameLayer(QSize(320, 180), 250, QByteArray("abc")),
                        SvcVideoFrameLayer(QSize(640, 360), 800, QByteArray("defg"))},
                       QSize(1280, 720));
}

QByteArray MediaSampleValues::mouseEventData(long long viewerUserId) {
  ArgList args;
  args.appendInt64(viewerUserId);
  args.appendPoint(QPoint(100, 200));
  args.appendUInt32(1);
  return QByteArray(1, '\x01') + args.data();
}

std::vector<MessageSample> mediaMessageSamples() {
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("Not allowed"));
  const QByteArray callId = MediaSampleValues::callId();
  const UserIntercomSummary first(5, {3, 9}, {3}, {}, {12});
  const UserIntercomSummary second(8, {}, {4, 6}, {6}, {});
  const QByteArray screenFrame = QByteArray("screen-frame-in-its-own-form");
  return {
      // Calls.
      sample<StartCallRequest>(4, 7, callId, 42, 9),
      sample<StartCallResponse>(2, 8, error),
      sample<EndCallRequest>(2, 9, callId),
      sample<EndCallResponse>(2, 10, error),
      sample<AcceptCallRequest>(2, 11, callId),
      sample<AcceptCallResponse>(2, 12, error),
      sample<IncomingCallEvent>(3, callId, 42, 17),
      sample<CallAcceptedEvent>(1, callId),
      sample<CallEndedEvent>(2, callId, CallEndReason::AnsweredElsewhere),
      sample<SetVoIPDeviceTokenRequest>(2, 13, MediaSecrets::voIPDeviceToken()),
      sample<SetVoIPDeviceTokenResponse>(2, 14, error),
      // Audio frames and the voice key.
      sample<TransmitAudioFrameCommand>(1, serializedAudioFrame()),
      sample<AudioFrameEvent>(3, 23, 4, serializedAudioFrame()),
      sample<UdpCryptKeyChangedEvent>(1, MediaSecrets::udpCryptKey()),
      // Intercom.
      sample<UserIntercomSummaryUpdatedEvent>(5, first),
      sample<UserIntercomSummariesRequest>(1, 15),
      sample<UserIntercomSummariesResponse>(1, 16, QList<UserIntercomSummary>{first, second}),
      sample<SetUserIntercomSummaryRequest>(5, 17, FlatSet<long long>{3, 9}, FlatSet<long long>{3},
                                            FlatSet<long long>{}, FlatSet<long long>{12}),
      sample<SetUserIntercomSummaryResponse>(2, 18, error),
      // Camera video.
      sample<TransmitVideoFrameRequest>(2, 19, MediaSampleValues::videoFrame()),
      sample<TransmitVideoFrameResponse>(1, 20),
      sample<VideoFrameEvent>(2, 23, MediaSampleValues::videoFrame()),
      sample<TransmitSvcVideoFrameRequest>(2, 21, MediaSampleValues::svcVideoFrame()),
      sample<TransmitSvcVideoFrameResponse>(2, 22, 1700000000123LL),
      sample<SvcVideoFrameEvent>(3, 901, 23, MediaSampleValues::svcVideoFrame()),
      sample<SvcVideoFrameEventConfirmationCommand>(2, 901, 1700000000456LL),
      sample<CameraSnapshotBroadcast>(2, 23, QByteArray("\xff\xd8\xff\xe0 jpeg", 9)),
      // Screen sharing.
      sample<SendScreenVideoFrameRequest>(3, 24, 42, screenFrame),
      sample<SendScreenVideoFrameResponse>(2, 25, error),
      sample<ScreenVideoFrameEvent>(3, 42, 23, screenFrame),
      sample<NotifyScreenSharingFinishedCommand>(1, 42),
      sample<ScreenSharingFinishedEvent>(2, 42, 23),
      sample<KeyFrameForScreenSharingRequiredRequest>(3, 26, 42, 23),
      sample<KeyFrameForScreenSharingRequiredResponse>(2, 27, error),
      sample<KeyFrameForScreenSharingRequiredEvent>(1, 42),
      // Remote control.
      sample<SetRemoteControlEnabledRequest>(3, 28, 42, FlatSet<long long>{17, 31}),
      sample<SetRemoteControlEnabledResponse>(2, 29, error),
      sample<RemoteControlEnabledEvent>(0, 23, 42, FlatSet<long long>{17, 31}),
      sample<RemoteUserInputEvent>(4, 42, 17, 23, MediaSampleValues::mouseEventData(17)),
  };
}

}  // namespace protocol_test
