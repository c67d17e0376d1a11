#include "protocol/UserSelfRegistrationOptionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UserSelfRegistrationOptionsChangedEvent::UserSelfRegistrationOptionsChangedEvent()
    : NetworkMessage(NetworkMessageType::UserSelfRegistrationOptionsChangedEvent, true) {}

UserSelfRegistrationOptionsChangedEvent::UserSelfRegistrationOptionsChangedEvent(
    const UserSelfRegistrationOptions& userSelfRegistrationOptions)
    : NetworkMessage(NetworkMessageType::UserSelfRegistrationOptionsChangedEvent, false),
      m_userSelfRegistrationOptions(userSelfRegistrationOptions) {}

ArgList UserSelfRegistrationOptionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_userSelfRegistrationOptions.toByteArray());
  return args;
}

UserSelfRegistrationOptionsChangedEvent UserSelfRegistrationOptionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray userSelfRegistrationOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationOptionsChangedEvent();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return UserSelfRegistrationOptionsChangedEvent(
      UserSelfRegistrationOptions::fromByteArray(userSelfRegistrationOptionsBytes));
}

QString UserSelfRegistrationOptionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationOptionsChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userSelfRegistrationOptions.toString()"), m_userSelfRegistrationOptions.toString());
  return helper.toString();
}
