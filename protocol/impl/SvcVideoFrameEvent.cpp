/*
 * Carries one SVC video frame with an event id and the sender's user id. SvcVideoFrameSerializer
 * turns the frame into a nested byte array that becomes the third element. fromArgs decodes that
 * array as part of its own check, so an unreadable frame turns the whole message into the
 * default-constructed event instead of an event with a null frame.
 */
#include "protocol/SvcVideoFrameEvent.h"

#include "protocol/impl/SvcVideoFrameSerializer.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

using protocol_impl::SvcVideoFrameSerializer;

SvcVideoFrameEvent::SvcVideoFrameEvent() : NetworkMessage(NetworkMessageType::SvcVideoFrameEvent, true) {}

SvcVideoFrameEvent::SvcVideoFrameEvent(long long svcVideoFrameEventId, long long senderUserId,
                                       const SvcVideoFrame& svcVideoFrame)
    : NetworkMessage(NetworkMessageType::SvcVideoFrameEvent, false),
      m_svcVideoFrameEventId(svcVideoFrameEventId),
      m_senderUserId(senderUserId),
      m_svcVideoFrame(svcVideoFrame) {}

ArgList SvcVideoFrameEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_svcVideoFrameEventId);
  args.appendInt64(m_senderUserId);
  args.appendByteArray(SvcVideoFrameSerializer::toByteArray(m_svcVideoFrame));
  return args;
}

SvcVideoFrameEvent SvcVideoFrameEvent::fromArgs(const ArgList& args) {
  long long svcVideoFrameEventId = 0;
  long long senderUserId = 0;
  QByteArray frameBytes;
  SvcVideoFrame svcVideoFrame;
  // The order matters: || runs left to right, so frameBytes is filled before the serializer reads
  // it. Empty bytes decode to a null frame and count as success, so the event is still built with
  // its two ids.
  if (!args.getInt64(0, &svcVideoFrameEventId) || !args.getInt64(1, &senderUserId) ||
      !args.getByteArray(2, &frameBytes) || !SvcVideoFrameSerializer::fromByteArray(frameBytes, &svcVideoFrame)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SvcVideoFrameEvent();
  }
  return SvcVideoFrameEvent(svcVideoFrameEventId, senderUserId, svcVideoFrame);
}

QString SvcVideoFrameEvent::toString() const {
  ToStringHelper helper(QStringLiteral("SvcVideoFrameEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_svcVideoFrameEventId"), m_svcVideoFrameEventId);
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  helper.append(QStringLiteral("m_svcVideoFrame.toString()"), m_svcVideoFrame.toString());
  return helper.toString();
}
