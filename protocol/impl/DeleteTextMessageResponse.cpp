#include "protocol/DeleteTextMessageResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteTextMessageResponse::DeleteTextMessageResponse() : Response(NetworkMessageType::DeleteTextMessageResponse) {}

DeleteTextMessageResponse::DeleteTextMessageResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeleteTextMessageResponse, requestId, error) {}

ArgList DeleteTextMessageResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeleteTextMessageResponse DeleteTextMessageResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteTextMessageResponse();
  }
  return DeleteTextMessageResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeleteTextMessageResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteTextMessageResponse"), Response::toString());
  return helper.toString();
}
