#include "protocol/DirectoryServerOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DirectoryServerOptionsResponse::DirectoryServerOptionsResponse()
    : Response(NetworkMessageType::DirectoryServerOptionsResponse) {}

DirectoryServerOptionsResponse::DirectoryServerOptionsResponse(int requestId, const ResponseError& error,
                                                               const DirectoryServerOptions& directoryServerOptions)
    : Response(NetworkMessageType::DirectoryServerOptionsResponse, requestId, error),
      m_directoryServerOptions(directoryServerOptions) {}

ArgList DirectoryServerOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(m_directoryServerOptions.toByteArray());
  return args;
}

DirectoryServerOptionsResponse DirectoryServerOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const QByteArray directoryServerOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DirectoryServerOptionsResponse();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return DirectoryServerOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes),
                                        DirectoryServerOptions::fromByteArray(directoryServerOptionsBytes));
}

QString DirectoryServerOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DirectoryServerOptionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_directoryServerOptions.toString()"), m_directoryServerOptions.toString());
  return helper.toString();
}
