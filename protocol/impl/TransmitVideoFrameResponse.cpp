/*
 * Acknowledges a video frame request: the request id is the sole content, and the base class holds
 * all the state.
 */
#include "protocol/TransmitVideoFrameResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

TransmitVideoFrameResponse::TransmitVideoFrameResponse() : Response(NetworkMessageType::TransmitVideoFrameResponse) {}

// The default ResponseError is not part of the arguments, so a received response gets it from here
// and not from the sender.
TransmitVideoFrameResponse::TransmitVideoFrameResponse(int requestId)
    : Response(NetworkMessageType::TransmitVideoFrameResponse, requestId, ResponseError()) {}

ArgList TransmitVideoFrameResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

TransmitVideoFrameResponse TransmitVideoFrameResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  // The id is the one thing that can fail to read; extra arguments after it are ignored.
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TransmitVideoFrameResponse();
  }
  return TransmitVideoFrameResponse(requestId);
}

QString TransmitVideoFrameResponse::toString() const {
  ToStringHelper helper(QStringLiteral("TransmitVideoFrameResponse"), Response::toString());
  return helper.toString();
}
