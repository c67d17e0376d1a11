#include "protocol/SendTestEmailRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendTestEmailRequest::SendTestEmailRequest() : Request(NetworkMessageType::SendTestEmailRequest) {}

SendTestEmailRequest::SendTestEmailRequest(int requestId, const QString& recipientEmailAddress)
    : Request(NetworkMessageType::SendTestEmailRequest, requestId), m_recipientEmailAddress(recipientEmailAddress) {}

ArgList SendTestEmailRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_recipientEmailAddress);
  return args;
}

SendTestEmailRequest SendTestEmailRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QString recipientEmailAddress = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendTestEmailRequest();
  }
  return SendTestEmailRequest(requestId, recipientEmailAddress);
}

QString SendTestEmailRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SendTestEmailRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_recipientEmailAddress"), m_recipientEmailAddress);
  return helper.toString();
}
