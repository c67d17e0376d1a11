#include "protocol/SetSmtpServerOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetSmtpServerOptionsRequest::SetSmtpServerOptionsRequest() : Request(NetworkMessageType::SetSmtpServerOptionsRequest) {}

SetSmtpServerOptionsRequest::SetSmtpServerOptionsRequest(int requestId, const SmtpServerOptions& smtpServerOptions)
    : Request(NetworkMessageType::SetSmtpServerOptionsRequest, requestId), m_smtpServerOptions(smtpServerOptions) {}

ArgList SetSmtpServerOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_smtpServerOptions.toByteArray());
  return args;
}

SetSmtpServerOptionsRequest SetSmtpServerOptionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray smtpServerOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetSmtpServerOptionsRequest();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SetSmtpServerOptionsRequest(requestId, SmtpServerOptions::fromByteArray(smtpServerOptionsBytes));
}

QString SetSmtpServerOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetSmtpServerOptionsRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_smtpServerOptions.toString()"), m_smtpServerOptions.toString());
  return helper.toString();
}
