#include "protocol/InitConnectionResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

InitConnectionResponse::InitConnectionResponse() : Response(NetworkMessageType::InitConnectionResponse) {}

InitConnectionResponse::InitConnectionResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::InitConnectionResponse, requestId, error) {}

InitConnectionResponse::InitConnectionResponse(int requestId, Status status)
    : Response(NetworkMessageType::InitConnectionResponse, requestId, ResponseError()), m_status(status) {}

InitConnectionResponse::Status InitConnectionResponse::castToStatus(qint8 value) {
  switch (value) {
    case StatusIsLoggedIn:
    case StatusLoginRequired:
    case StatusUnknownError:
      return Status(value);
    default:
      qCritical() << "Unexpected statusValue:" << value;
      return StatusUnknownError;
  }
}

QString InitConnectionResponse::statusName(Status status) {
  switch (status) {
    case StatusIsLoggedIn:
      return QStringLiteral("StatusIsLoggedIn");
    case StatusLoginRequired:
      return QStringLiteral("StatusLoginRequired");
    case StatusUnknownError:
      return QStringLiteral("StatusUnknownError");
  }
  qCritical() << "Unexpected status:" << int(status);
  return QString::number(int(status));
}

ArgList InitConnectionResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_status);
  return args;
}

InitConnectionResponse InitConnectionResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  signed char statusValue = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt8(1, &statusValue)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return InitConnectionResponse();
  }
  return InitConnectionResponse(requestId, castToStatus(statusValue));
}

QString InitConnectionResponse::toString() const {
  ToStringHelper helper(QStringLiteral("InitConnectionResponse"), Response::toString());
  helper.append(QStringLiteral("m_status"), int(m_status));
  return helper.toString();
}
