/*
 * Carries one QueldaVideoFrame with a request id, using VideoFrameSerializer for both directions.
 * The serialized frame travels as a single byte array behind the id, so changes to the frame's own
 * layout stay inside the serializer. Reading gives either a complete request or, after a logged
 * error, a default-constructed one.
 */
#include "protocol/TransmitVideoFrameRequest.h"

#include "protocol/impl/VideoFrameSerializer.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

using protocol_impl::VideoFrameSerializer;

TransmitVideoFrameRequest::TransmitVideoFrameRequest() : Request(NetworkMessageType::TransmitVideoFrameRequest) {}

TransmitVideoFrameRequest::TransmitVideoFrameRequest(int requestId, const QueldaVideoFrame& videoFrame)
    : Request(NetworkMessageType::TransmitVideoFrameRequest, requestId), m_videoFrame(videoFrame) {}

ArgList TransmitVideoFrameRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(VideoFrameSerializer::toByteArray(m_videoFrame));
  return args;
}

TransmitVideoFrameRequest TransmitVideoFrameRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray frameBytes;
  QueldaVideoFrame videoFrame;
  // The id is at position 0 and the frame at position 1, as toArgs appended them. Parsing comes
  // last because it needs the bytes fetched just before it.
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &frameBytes) ||
      !VideoFrameSerializer::fromByteArray(frameBytes, &videoFrame)) {
    // The same message is logged for a missing argument and for a frame the serializer refuses;
    // the printed argument list is the only hint as to which it was.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TransmitVideoFrameRequest();
  }
  return TransmitVideoFrameRequest(requestId, videoFrame);
}

QString TransmitVideoFrameRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TransmitVideoFrameRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_videoFrame.toString()"), m_videoFrame.toString());
  return helper.toString();
}
