#include "protocol/UserPicturesChecksumRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserPicturesChecksumRequest::UserPicturesChecksumRequest() : Request(NetworkMessageType::UserPicturesChecksumRequest) {}

UserPicturesChecksumRequest::UserPicturesChecksumRequest(int requestId)
    : Request(NetworkMessageType::UserPicturesChecksumRequest, requestId) {}

ArgList UserPicturesChecksumRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

UserPicturesChecksumRequest UserPicturesChecksumRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserPicturesChecksumRequest();
  }
  return UserPicturesChecksumRequest(requestId);
}

QString UserPicturesChecksumRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserPicturesChecksumRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
