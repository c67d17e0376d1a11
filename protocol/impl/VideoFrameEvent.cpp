/*
 * Carries one video frame with the user id of its sender: the id is an Int64 at index 0, and
 * VideoFrameSerializer packs the frame into the byte array at index 1. A failure in the list or in
 * the frame is logged and gives the null event.
 */
#include "protocol/VideoFrameEvent.h"

#include "protocol/impl/VideoFrameSerializer.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

using protocol_impl::VideoFrameSerializer;

VideoFrameEvent::VideoFrameEvent() : NetworkMessage(NetworkMessageType::VideoFrameEvent, true) {}

VideoFrameEvent::VideoFrameEvent(long long senderUserId, const QueldaVideoFrame& videoFrame)
    : NetworkMessage(NetworkMessageType::VideoFrameEvent, false),
      m_senderUserId(senderUserId),
      m_videoFrame(videoFrame) {}

ArgList VideoFrameEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_senderUserId);
  args.appendByteArray(VideoFrameSerializer::toByteArray(m_videoFrame));
  return args;
}

VideoFrameEvent VideoFrameEvent::fromArgs(const ArgList& args) {
  long long senderUserId = 0;
  QByteArray frameBytes;
  QueldaVideoFrame videoFrame;
  // Empty frame bytes are no failure: they decode to the null frame, and the event built with it
  // is itself not null.
  if (!args.getInt64(0, &senderUserId) || !args.getByteArray(1, &frameBytes) ||
      !VideoFrameSerializer::fromByteArray(frameBytes, &videoFrame)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return VideoFrameEvent();
  }
  return VideoFrameEvent(senderUserId, videoFrame);
}

QString VideoFrameEvent::toString() const {
  ToStringHelper helper(QStringLiteral("VideoFrameEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  helper.append(QStringLiteral("m_videoFrame.toString()"), m_videoFrame.toString());
  return helper.toString();
}
