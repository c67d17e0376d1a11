/*
 * Carries one SvcVideoFrame together with a request id. SvcVideoFrameSerializer turns the frame
 * into a byte array that becomes the second argument, and the same serializer restores it on
 * receipt. A list that cannot be read, or a frame that cannot be parsed, is logged and replaced by
 * a default-constructed request.
 */
#include "protocol/TransmitSvcVideoFrameRequest.h"

#include "protocol/impl/SvcVideoFrameSerializer.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

using protocol_impl::SvcVideoFrameSerializer;

TransmitSvcVideoFrameRequest::TransmitSvcVideoFrameRequest()
    : Request(NetworkMessageType::TransmitSvcVideoFrameRequest) {}

TransmitSvcVideoFrameRequest::TransmitSvcVideoFrameRequest(int requestId, const SvcVideoFrame& svcVideoFrame)
    : Request(NetworkMessageType::TransmitSvcVideoFrameRequest, requestId), m_svcVideoFrame(svcVideoFrame) {}

ArgList TransmitSvcVideoFrameRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(SvcVideoFrameSerializer::toByteArray(m_svcVideoFrame));
  return args;
}

TransmitSvcVideoFrameRequest TransmitSvcVideoFrameRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray frameBytes;
  SvcVideoFrame svcVideoFrame;
  // Evaluated left to right with short-circuiting, so frameBytes is filled before the serializer
  // sees it. Reordering the conditions would parse an empty array.
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &frameBytes) ||
      !SvcVideoFrameSerializer::fromByteArray(frameBytes, &svcVideoFrame)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    // Even if the request id was read, it is dropped here, so the caller cannot answer by id after
    // a bad frame.
    return TransmitSvcVideoFrameRequest();
  }
  return TransmitSvcVideoFrameRequest(requestId, svcVideoFrame);
}

QString TransmitSvcVideoFrameRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TransmitSvcVideoFrameRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // The frame describes itself, so its text is decided by SvcVideoFrame.
  helper.append(QStringLiteral("m_svcVideoFrame.toString()"), m_svcVideoFrame.toString());
  return helper.toString();
}
