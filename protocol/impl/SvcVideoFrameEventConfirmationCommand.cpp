/*
 * Confirms a video frame event by its id and adds a client timestamp in milliseconds.
 * SvcVideoFrameEvent carries an id of the same name and width, which is what links the two
 * messages. Both values travel as Int64, id first, and no request id is sent.
 */
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

// The result of a failed parse; the true flag sets it apart from a command built with values,
// which passes false.
SvcVideoFrameEventConfirmationCommand::SvcVideoFrameEventConfirmationCommand()
    : NetworkMessage(NetworkMessageType::SvcVideoFrameEventConfirmationCommand, true) {}

SvcVideoFrameEventConfirmationCommand::SvcVideoFrameEventConfirmationCommand(long long svcVideoFrameEventId,
                                                                             long long clientUtcTimestampInMillis)
    : NetworkMessage(NetworkMessageType::SvcVideoFrameEventConfirmationCommand, false),
      m_svcVideoFrameEventId(svcVideoFrameEventId),
      m_clientUtcTimestampInMillis(clientUtcTimestampInMillis) {}

ArgList SvcVideoFrameEventConfirmationCommand::toArgs() const {
  ArgList args;
  args.appendInt64(m_svcVideoFrameEventId);
  // Milliseconds need the 64-bit element: an Int32 count would overflow after about 24.8 days
  // (2147483647 / 86400000).
  args.appendInt64(m_clientUtcTimestampInMillis);
  return args;
}

SvcVideoFrameEventConfirmationCommand SvcVideoFrameEventConfirmationCommand::fromArgs(const ArgList& args) {
  long long svcVideoFrameEventId = 0;
  long long clientUtcTimestampInMillis = 0;
  if (!args.getInt64(0, &svcVideoFrameEventId) || !args.getInt64(1, &clientUtcTimestampInMillis)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SvcVideoFrameEventConfirmationCommand();
  }
  return SvcVideoFrameEventConfirmationCommand(svcVideoFrameEventId, clientUtcTimestampInMillis);
}

QString SvcVideoFrameEventConfirmationCommand::toString() const {
  ToStringHelper helper(QStringLiteral("SvcVideoFrameEventConfirmationCommand"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_svcVideoFrameEventId"), m_svcVideoFrameEventId);
  helper.append(QStringLiteral("m_clientUtcTimestampInMillis"), m_clientUtcTimestampInMillis);
  return helper.toString();
}
