#include "protocol/RenewWebApiAccessTokenResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RenewWebApiAccessTokenResponse::RenewWebApiAccessTokenResponse()
    : Response(NetworkMessageType::RenewWebApiAccessTokenResponse) {}

RenewWebApiAccessTokenResponse::RenewWebApiAccessTokenResponse(int requestId, const QByteArray& webApiAccessToken)
    : Response(NetworkMessageType::RenewWebApiAccessTokenResponse, requestId, ResponseError()),
      m_webApiAccessToken(webApiAccessToken) {}

ArgList RenewWebApiAccessTokenResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_webApiAccessToken);
  return args;
}

RenewWebApiAccessTokenResponse RenewWebApiAccessTokenResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray webApiAccessToken = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenewWebApiAccessTokenResponse();
  }
  return RenewWebApiAccessTokenResponse(requestId, webApiAccessToken);
}

QString RenewWebApiAccessTokenResponse::toString() const {
  ToStringHelper helper(QStringLiteral("RenewWebApiAccessTokenResponse"), Response::toString());
  return helper.toString();
}
