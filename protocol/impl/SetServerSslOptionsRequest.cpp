#include "protocol/SetServerSslOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetServerSslOptionsRequest::SetServerSslOptionsRequest() : Request(NetworkMessageType::SetServerSslOptionsRequest) {}

SetServerSslOptionsRequest::SetServerSslOptionsRequest(int requestId, const ServerSslOptions& serverSslOptions,
                                                       bool changePrivateKeyPassword)
    : Request(NetworkMessageType::SetServerSslOptionsRequest, requestId),
      m_serverSslOptions(serverSslOptions),
      m_changePrivateKeyPassword(changePrivateKeyPassword) {}

ArgList SetServerSslOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_serverSslOptions.toByteArray());
  args.appendBool(m_changePrivateKeyPassword);
  return args;
}

SetServerSslOptionsRequest SetServerSslOptionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray serverSslOptionsBytes = reader.nextByteArray();
  const bool changePrivateKeyPassword = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetServerSslOptionsRequest();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SetServerSslOptionsRequest(requestId, ServerSslOptions::fromByteArray(serverSslOptionsBytes),
                                    changePrivateKeyPassword);
}

QString SetServerSslOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetServerSslOptionsRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_serverSslOptions.toString()"), m_serverSslOptions.toString());
  helper.append(QStringLiteral("m_changePrivateKeyPassword"), m_changePrivateKeyPassword);
  return helper.toString();
}
