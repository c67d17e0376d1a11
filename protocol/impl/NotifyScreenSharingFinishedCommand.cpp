#include "protocol/NotifyScreenSharingFinishedCommand.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

NotifyScreenSharingFinishedCommand::NotifyScreenSharingFinishedCommand()
    : NetworkMessage(NetworkMessageType::NotifyScreenSharingFinishedCommand, true) {}

NotifyScreenSharingFinishedCommand::NotifyScreenSharingFinishedCommand(long long roomId)
    : NetworkMessage(NetworkMessageType::NotifyScreenSharingFinishedCommand, false), m_roomId(roomId) {}

ArgList NotifyScreenSharingFinishedCommand::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  return args;
}

NotifyScreenSharingFinishedCommand NotifyScreenSharingFinishedCommand::fromArgs(const ArgList& args) {
  long long roomId = 0;
  if (!args.getInt64(0, &roomId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return NotifyScreenSharingFinishedCommand();
  }
  return NotifyScreenSharingFinishedCommand(roomId);
}

QString NotifyScreenSharingFinishedCommand::toString() const {
  ToStringHelper helper(QStringLiteral("NotifyScreenSharingFinishedCommand"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}
