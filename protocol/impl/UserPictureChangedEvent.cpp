/*
 * Carries a changed user picture as one serialized byte array. UserPictureSerializer does the
 * conversion in both directions, and the event has no request id. Callers of fromArgs can tell a
 * failure by the null event it returns.
 */
#include "protocol/UserPictureChangedEvent.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserPictureSerializer.h"

using protocol_impl::UserPictureSerializer;

UserPictureChangedEvent::UserPictureChangedEvent()
    : NetworkMessage(NetworkMessageType::UserPictureChangedEvent, true) {}

UserPictureChangedEvent::UserPictureChangedEvent(const UserPicture& userPicture)
    : NetworkMessage(NetworkMessageType::UserPictureChangedEvent, false), m_userPicture(userPicture) {}

ArgList UserPictureChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(UserPictureSerializer::toByteArray(m_userPicture));
  return args;
}

UserPictureChangedEvent UserPictureChangedEvent::fromArgs(const ArgList& args) {
  QByteArray pictureBytes;
  UserPicture userPicture;
  // Two different failures end here: no readable byte array at position 0, or bytes the serializer
  // refuses. The short-circuit keeps the serializer from running in the first case.
  if (!args.getByteArray(0, &pictureBytes) || !UserPictureSerializer::fromByteArray(pictureBytes, &userPicture)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserPictureChangedEvent();
  }
  // Reached only with a fully parsed picture, so the event is marked as not null.
  return UserPictureChangedEvent(userPicture);
}

QString UserPictureChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserPictureChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userPicture.toString()"), m_userPicture.toString());
  return helper.toString();
}
