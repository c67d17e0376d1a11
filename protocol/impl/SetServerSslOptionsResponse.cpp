#include "protocol/SetServerSslOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetServerSslOptionsResponse::SetServerSslOptionsResponse()
    : Response(NetworkMessageType::SetServerSslOptionsResponse) {}

SetServerSslOptionsResponse::SetServerSslOptionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetServerSslOptionsResponse, requestId, error) {}

ArgList SetServerSslOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetServerSslOptionsResponse SetServerSslOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetServerSslOptionsResponse();
  }
  return SetServerSslOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetServerSslOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetServerSslOptionsResponse"), Response::toString());
  return helper.toString();
}
