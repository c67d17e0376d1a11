/*
 * Asks for the SMTP server options; the request id is the whole payload. toArgs writes it as one
 * Int32 and fromArgs takes it from index 0, logging the list and returning the default-constructed
 * request if that fails.
 */
#include "protocol/SmtpServerOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SmtpServerOptionsRequest::SmtpServerOptionsRequest() : Request(NetworkMessageType::SmtpServerOptionsRequest) {}

SmtpServerOptionsRequest::SmtpServerOptionsRequest(int requestId)
    : Request(NetworkMessageType::SmtpServerOptionsRequest, requestId) {}

ArgList SmtpServerOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

SmtpServerOptionsRequest SmtpServerOptionsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  // Elements past index 0 are not looked at, so a longer list still parses.
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SmtpServerOptionsRequest();
  }
  return SmtpServerOptionsRequest(requestId);
}

QString SmtpServerOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SmtpServerOptionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
