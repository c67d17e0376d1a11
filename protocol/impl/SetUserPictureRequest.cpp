#include "protocol/SetUserPictureRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserPictureRequest::SetUserPictureRequest() : Request(NetworkMessageType::SetUserPictureRequest) {}

SetUserPictureRequest::SetUserPictureRequest(int requestId, long long userId, const QByteArray& userPictureData,
                                             const UserPictureProperties& userPictureProperties)
    : Request(NetworkMessageType::SetUserPictureRequest, requestId),
      m_userId(userId),
      m_userPictureData(userPictureData),
      m_userPictureProperties(userPictureProperties) {}

ArgList SetUserPictureRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendByteArray(m_userPictureData);
  args.appendByteArray(m_userPictureProperties.toByteArray());
  return args;
}

SetUserPictureRequest SetUserPictureRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  QByteArray userPictureData;
  QByteArray propertiesBytes;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getByteArray(2, &userPictureData) ||
      !args.getByteArray(3, &propertiesBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserPictureRequest();
  }
  return SetUserPictureRequest(requestId, userId, userPictureData,
                               UserPictureProperties::fromByteArray(propertiesBytes));
}

QString SetUserPictureRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserPictureRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userPictureData.size()"), m_userPictureData.size());
  helper.append(QStringLiteral("m_userPictureProperties.toString()"), m_userPictureProperties.toString());
  return helper.toString();
}
