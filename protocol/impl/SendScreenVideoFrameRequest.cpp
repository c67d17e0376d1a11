#include "protocol/SendScreenVideoFrameRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SendScreenVideoFrameRequest::SendScreenVideoFrameRequest() : Request(NetworkMessageType::SendScreenVideoFrameRequest) {}

SendScreenVideoFrameRequest::SendScreenVideoFrameRequest(int requestId, long long roomId,
                                                         const QByteArray& screenVideoFrameData)
    : Request(NetworkMessageType::SendScreenVideoFrameRequest, requestId),
      m_roomId(roomId),
      m_screenVideoFrameData(screenVideoFrameData) {}

ArgList SendScreenVideoFrameRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendByteArray(m_screenVideoFrameData);
  return args;
}

SendScreenVideoFrameRequest SendScreenVideoFrameRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  QByteArray screenVideoFrameData;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getByteArray(2, &screenVideoFrameData)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendScreenVideoFrameRequest();
  }
  return SendScreenVideoFrameRequest(requestId, roomId, screenVideoFrameData);
}

QString SendScreenVideoFrameRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SendScreenVideoFrameRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_screenVideoFrameData.length()"), m_screenVideoFrameData.length());
  return helper.toString();
}
