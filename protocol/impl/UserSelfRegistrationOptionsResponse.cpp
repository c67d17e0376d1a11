#include "protocol/UserSelfRegistrationOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UserSelfRegistrationOptionsResponse::UserSelfRegistrationOptionsResponse()
    : Response(NetworkMessageType::UserSelfRegistrationOptionsResponse) {}

UserSelfRegistrationOptionsResponse::UserSelfRegistrationOptionsResponse(
    int requestId, const ResponseError& error, const UserSelfRegistrationOptions& userSelfRegistrationOptions)
    : Response(NetworkMessageType::UserSelfRegistrationOptionsResponse, requestId, error),
      m_userSelfRegistrationOptions(userSelfRegistrationOptions) {}

ArgList UserSelfRegistrationOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(m_userSelfRegistrationOptions.toByteArray());
  return args;
}

UserSelfRegistrationOptionsResponse UserSelfRegistrationOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const QByteArray userSelfRegistrationOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationOptionsResponse();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return UserSelfRegistrationOptionsResponse(
      requestId, ResponseError::fromByteArray(errorBytes),
      UserSelfRegistrationOptions::fromByteArray(userSelfRegistrationOptionsBytes));
}

QString UserSelfRegistrationOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationOptionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_userSelfRegistrationOptions.toString()"), m_userSelfRegistrationOptions.toString());
  return helper.toString();
}
