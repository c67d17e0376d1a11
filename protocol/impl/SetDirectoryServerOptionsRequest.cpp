/*
 * Carries a full DirectoryServerOptions record together with a flag about changing the admin
 * password. The record is flattened to one byte array, so the message has three arguments however
 * many options the record holds. Reading happens in two stages: first the argument list, where an
 * error discards the message, then the record, where an error does not.
 */
#include "protocol/SetDirectoryServerOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetDirectoryServerOptionsRequest::SetDirectoryServerOptionsRequest()
    : Request(NetworkMessageType::SetDirectoryServerOptionsRequest) {}

SetDirectoryServerOptionsRequest::SetDirectoryServerOptionsRequest(int requestId,
                                                                   const DirectoryServerOptions& directoryServerOptions,
                                                                   bool changeAdminPassword)
    : Request(NetworkMessageType::SetDirectoryServerOptionsRequest, requestId),
      m_directoryServerOptions(directoryServerOptions),
      m_changeAdminPassword(changeAdminPassword) {}

ArgList SetDirectoryServerOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_directoryServerOptions.toByteArray());
  // The flag travels beside the record and not inside it, so it is still delivered when the
  // record's bytes cannot be decoded.
  args.appendBool(m_changeAdminPassword);
  return args;
}

SetDirectoryServerOptionsRequest SetDirectoryServerOptionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray directoryServerOptionsBytes = reader.nextByteArray();
  const bool changeAdminPassword = reader.nextBool();
  // A failure here means the request id itself may be unusable, hence the default-constructed
  // request; past this point the id and the flag are kept whatever the record turns out to be.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetDirectoryServerOptionsRequest();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SetDirectoryServerOptionsRequest(requestId, DirectoryServerOptions::fromByteArray(directoryServerOptionsBytes),
                                          changeAdminPassword);
}

QString SetDirectoryServerOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetDirectoryServerOptionsRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_directoryServerOptions.toString()"), m_directoryServerOptions.toString());
  helper.append(QStringLiteral("m_changeAdminPassword"), m_changeAdminPassword);
  return helper.toString();
}
