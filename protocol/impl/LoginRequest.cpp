#include "protocol/LoginRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/SecretText.h"

#include <QDebug>

namespace {
constexpr long long kSizeWithClientTypeAndToken = 5;
constexpr long long kSizeWithProductionFlag = 6;
}  // namespace

LoginRequest::LoginRequest() : Request(NetworkMessageType::LoginRequest) {}

LoginRequest::LoginRequest(int requestId, const QString& userName, const QString& password,
                           const ClientType& clientType, const QString& clientDeviceToken,
                           bool isClientSignedByProductionCertificate)
    : Request(NetworkMessageType::LoginRequest, requestId),
      m_userName(userName),
      m_password(password),
      m_clientType(clientType),
      m_clientDeviceToken(clientDeviceToken),
      m_isClientSignedByProductionCertificate(isClientSignedByProductionCertificate) {}

ArgList LoginRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  args.appendString(m_password);
  args.appendInt8(m_clientType.value());
  args.appendString(m_clientDeviceToken);
  args.appendBool(m_isClientSignedByProductionCertificate);
  return args;
}

LoginRequest LoginRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString userName;
  QString password;
  signed char clientTypeValue = ClientType::Unknown;
  QString clientDeviceToken;
  bool isClientSignedByProductionCertificate = true;
  bool ok = args.getInt32(0, &requestId) && args.getString(1, &userName) && args.getString(2, &password);
  if (ok && args.size() >= kSizeWithClientTypeAndToken) {
    ok = args.getInt8(3, &clientTypeValue) && args.getString(4, &clientDeviceToken);
  }
  if (ok && args.size() >= kSizeWithProductionFlag) {
    ok = args.getBool(5, &isClientSignedByProductionCertificate);
  }
  if (!ok) {
    // The list's text names a text's type, never its content, so the password stays out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LoginRequest();
  }
  return LoginRequest(requestId, userName, password, ClientType::fromInt(clientTypeValue), clientDeviceToken,
                      isClientSignedByProductionCertificate);
}

QString LoginRequest::toString() const {
  ToStringHelper helper(QStringLiteral("LoginRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_clientType.name()"), m_clientType.name());
  helper.append(QStringLiteral("m_clientDeviceToken"), protocol_impl::SecretText::maskedCharacters(m_clientDeviceToken));
  helper.append(QStringLiteral("m_isClientSignedByProductionCertificate"), m_isClientSignedByProductionCertificate);
  return helper.toString();
}
