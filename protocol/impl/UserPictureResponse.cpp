#include "protocol/UserPictureResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserPictureSerializer.h"

using protocol_impl::UserPictureSerializer;

UserPictureResponse::UserPictureResponse() : Response(NetworkMessageType::UserPictureResponse) {}

UserPictureResponse::UserPictureResponse(int requestId, Status status, long long userId, const UserPicture& userPicture)
    : Response(NetworkMessageType::UserPictureResponse, requestId, ResponseError()),
      m_status(status),
      m_userId(userId),
      m_userPicture(userPicture) {}

UserPictureResponse::Status UserPictureResponse::castToStatus(qint8 statusValue) {
  switch (statusValue) {
    case StatusNotFound:
    case StatusNotModified:
    case CreatedOrUpdated:
      return Status(statusValue);
    default:
      qCritical() << "Unexpected statusValue:" << int(statusValue);
      return StatusNotModified;
  }
}

QString UserPictureResponse::displayName(Status status) {
  switch (status) {
    case StatusNotFound:
      return QStringLiteral("StatusNotFound");
    case StatusNotModified:
      return QStringLiteral("StatusNotModified");
    case CreatedOrUpdated:
      return QStringLiteral("CreatedOrUpdated");
  }
  qCritical() << "Unexpected status:" << int(status);
  return QString::number(int(status));
}

ArgList UserPictureResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_status);
  args.appendInt64(m_userId);
  args.appendByteArray(UserPictureSerializer::toByteArray(m_userPicture));
  return args;
}

UserPictureResponse UserPictureResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  signed char statusValue = 0;
  long long userId = 0;
  QByteArray pictureBytes;
  UserPicture userPicture;
  if (!args.getInt32(0, &requestId) || !args.getInt8(1, &statusValue) || !args.getInt64(2, &userId) ||
      !args.getByteArray(3, &pictureBytes) || !UserPictureSerializer::fromByteArray(pictureBytes, &userPicture)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserPictureResponse();
  }
  return UserPictureResponse(requestId, castToStatus(statusValue), userId, userPicture);
}

QString UserPictureResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserPictureResponse"), Response::toString());
  helper.append(QStringLiteral("displayName(m_status)"), displayName(m_status));
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userPicture.toString()"), m_userPicture.toString());
  return helper.toString();
}
