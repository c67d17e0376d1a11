#include "protocol/SetUserProfileFieldsRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserProfileFieldsRequest::SetUserProfileFieldsRequest() : Request(NetworkMessageType::SetUserProfileFieldsRequest) {}

SetUserProfileFieldsRequest::SetUserProfileFieldsRequest(int requestId, long long userId,
                                                         const UserProperties& userProfileFields)
    : Request(NetworkMessageType::SetUserProfileFieldsRequest, requestId),
      m_userId(userId),
      m_userProfileFields(userProfileFields) {}

ArgList SetUserProfileFieldsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendByteArray(m_userProfileFields.toByteArray());
  return args;
}

SetUserProfileFieldsRequest SetUserProfileFieldsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  QByteArray profileBytes;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getByteArray(2, &profileBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserProfileFieldsRequest();
  }
  return SetUserProfileFieldsRequest(requestId, userId, UserProperties::fromByteArray(profileBytes));
}

QString SetUserProfileFieldsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserProfileFieldsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userProfileFields.toString()"), m_userProfileFields.toString());
  return helper.toString();
}
