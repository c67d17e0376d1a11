#include "protocol/SendTestEmailResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendTestEmailResponse::SendTestEmailResponse() : Response(NetworkMessageType::SendTestEmailResponse) {}

SendTestEmailResponse::SendTestEmailResponse(int requestId, const QString& errorText)
    : Response(NetworkMessageType::SendTestEmailResponse, requestId, ResponseError()), m_errorText(errorText) {}

ArgList SendTestEmailResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_errorText);
  return args;
}

SendTestEmailResponse SendTestEmailResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QString errorText = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendTestEmailResponse();
  }
  return SendTestEmailResponse(requestId, errorText);
}

QString SendTestEmailResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SendTestEmailResponse"), Response::toString());
  helper.append(QStringLiteral("m_errorText"), m_errorText);
  return helper.toString();
}
