/*
 * Carries a VoIP device token, a string, together with a request id through an argument list.
 * fromArgs checks both elements by index before it builds the request, and falls back to the
 * default-constructed one after logging the list.
 */
#include "protocol/SetVoIPDeviceTokenRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetVoIPDeviceTokenRequest::SetVoIPDeviceTokenRequest() : Request(NetworkMessageType::SetVoIPDeviceTokenRequest) {}

SetVoIPDeviceTokenRequest::SetVoIPDeviceTokenRequest(int requestId, const QString& voIPDeviceToken)
    : Request(NetworkMessageType::SetVoIPDeviceTokenRequest, requestId), m_voIPDeviceToken(voIPDeviceToken) {}

ArgList SetVoIPDeviceTokenRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_voIPDeviceToken);
  return args;
}

SetVoIPDeviceTokenRequest SetVoIPDeviceTokenRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString voIPDeviceToken;
  if (!args.getInt32(0, &requestId) || !args.getString(1, &voIPDeviceToken)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetVoIPDeviceTokenRequest();
  }
  return SetVoIPDeviceTokenRequest(requestId, voIPDeviceToken);
}

QString SetVoIPDeviceTokenRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetVoIPDeviceTokenRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // The length stands in for the token, so the token's characters do not appear in this text: a
  // token of 64 characters shows as 64.
  helper.append(QStringLiteral("m_voIPDeviceToken.length()"), m_voIPDeviceToken.length());
  return helper.toString();
}
