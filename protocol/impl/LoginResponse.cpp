#include "protocol/LoginResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/SecretText.h"

#include <QDebug>

namespace {
constexpr long long kUserIdNotSent = -1;
}  // namespace

LoginResponse::LoginResponse() : Response(NetworkMessageType::LoginResponse) {}

LoginResponse::LoginResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::LoginResponse, requestId, error) {}

LoginResponse::LoginResponse(int requestId, const LoginResponseStatus& status, const QByteArray& userSessionId,
                             long long userId, bool isCloudModeEnabled)
    : Response(NetworkMessageType::LoginResponse, requestId, ResponseError()),
      m_status(status),
      m_userSessionId(userSessionId),
      m_userId(userId),
      m_isCloudModeEnabled(isCloudModeEnabled) {}

ArgList LoginResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_status.value());
  args.appendByteArray(m_userSessionId);
  args.appendInt64(m_userId);
  args.appendBool(m_isCloudModeEnabled);
  return args;
}

LoginResponse LoginResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const signed char statusValue = reader.nextInt8();
  const QByteArray userSessionId = reader.nextByteArray();
  long long userId = kUserIdNotSent;
  if (reader.hasNext()) {
    userId = reader.nextInt64();
  }
  bool isCloudModeEnabled = false;
  if (reader.hasNext()) {
    isCloudModeEnabled = reader.nextBool();
  }
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LoginResponse();
  }
  return LoginResponse(requestId, LoginResponseStatus::fromInt(statusValue), userSessionId, userId,
                       isCloudModeEnabled);
}

QString LoginResponse::toString() const {
  ToStringHelper helper(QStringLiteral("LoginResponse"), Response::toString());
  helper.append(QStringLiteral("m_status.name()"), m_status.name());
  helper.append(QStringLiteral("m_userSessionId"), protocol_impl::SecretText::maskedBytes(m_userSessionId));
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_isCloudModeEnabled"), m_isCloudModeEnabled);
  return helper.toString();
}
