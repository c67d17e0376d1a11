#include "protocol/EndCallResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

EndCallResponse::EndCallResponse() : Response(NetworkMessageType::EndCallResponse) {}

EndCallResponse::EndCallResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::EndCallResponse, requestId, error) {}

ArgList EndCallResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

EndCallResponse EndCallResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return EndCallResponse();
  }
  return EndCallResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString EndCallResponse::toString() const {
  ToStringHelper helper(QStringLiteral("EndCallResponse"), Response::toString());
  return helper.toString();
}
