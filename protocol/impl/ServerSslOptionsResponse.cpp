#include "protocol/ServerSslOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ServerSslOptionsResponse::ServerSslOptionsResponse() : Response(NetworkMessageType::ServerSslOptionsResponse) {}

ServerSslOptionsResponse::ServerSslOptionsResponse(int requestId, const ResponseError& error,
                                                   const ServerSslOptions& serverSslOptions)
    : Response(NetworkMessageType::ServerSslOptionsResponse, requestId, error), m_serverSslOptions(serverSslOptions) {}

ArgList ServerSslOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(m_serverSslOptions.toByteArray());
  return args;
}

ServerSslOptionsResponse ServerSslOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const QByteArray serverSslOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerSslOptionsResponse();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return ServerSslOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes),
                                  ServerSslOptions::fromByteArray(serverSslOptionsBytes));
}

QString ServerSslOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ServerSslOptionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_serverSslOptions.toString()"), m_serverSslOptions.toString());
  return helper.toString();
}
