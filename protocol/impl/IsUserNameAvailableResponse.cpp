#include "protocol/IsUserNameAvailableResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

IsUserNameAvailableResponse::IsUserNameAvailableResponse()
    : Response(NetworkMessageType::IsUserNameAvailableResponse) {}

IsUserNameAvailableResponse::IsUserNameAvailableResponse(int requestId, bool isUserNameAvailable)
    : Response(NetworkMessageType::IsUserNameAvailableResponse, requestId, ResponseError()),
      m_isUserNameAvailable(isUserNameAvailable) {}

ArgList IsUserNameAvailableResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendBool(m_isUserNameAvailable);
  return args;
}

IsUserNameAvailableResponse IsUserNameAvailableResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const bool isUserNameAvailable = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return IsUserNameAvailableResponse();
  }
  return IsUserNameAvailableResponse(requestId, isUserNameAvailable);
}

QString IsUserNameAvailableResponse::toString() const {
  ToStringHelper helper(QStringLiteral("IsUserNameAvailableResponse"), Response::toString());
  helper.append(QStringLiteral("m_isUserNameAvailable"), m_isUserNameAvailable);
  return helper.toString();
}
