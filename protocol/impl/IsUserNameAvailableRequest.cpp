#include "protocol/IsUserNameAvailableRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

IsUserNameAvailableRequest::IsUserNameAvailableRequest() : Request(NetworkMessageType::IsUserNameAvailableRequest) {}

IsUserNameAvailableRequest::IsUserNameAvailableRequest(int requestId, const QString& userName)
    : Request(NetworkMessageType::IsUserNameAvailableRequest, requestId), m_userName(userName) {}

ArgList IsUserNameAvailableRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  return args;
}

IsUserNameAvailableRequest IsUserNameAvailableRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QString userName = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return IsUserNameAvailableRequest();
  }
  return IsUserNameAvailableRequest(requestId, userName);
}

QString IsUserNameAvailableRequest::toString() const {
  ToStringHelper helper(QStringLiteral("IsUserNameAvailableRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userName"), m_userName);
  return helper.toString();
}
