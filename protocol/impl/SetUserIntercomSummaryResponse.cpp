#include "protocol/SetUserIntercomSummaryResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetUserIntercomSummaryResponse::SetUserIntercomSummaryResponse()
    : Response(NetworkMessageType::SetUserIntercomSummaryResponse) {}

SetUserIntercomSummaryResponse::SetUserIntercomSummaryResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserIntercomSummaryResponse, requestId, error) {}

ArgList SetUserIntercomSummaryResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserIntercomSummaryResponse SetUserIntercomSummaryResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserIntercomSummaryResponse();
  }
  return SetUserIntercomSummaryResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserIntercomSummaryResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserIntercomSummaryResponse"), Response::toString());
  return helper.toString();
}
