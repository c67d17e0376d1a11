#include "protocol/ServerErrorEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

const ServerErrorEvent ServerErrorEvent::PermissionDenied(QStringLiteral("Permission denied."));

ServerErrorEvent::ServerErrorEvent() : NetworkMessage(NetworkMessageType::ServerErrorEvent, true) {}

ServerErrorEvent::ServerErrorEvent(const QString& explanation)
    : NetworkMessage(NetworkMessageType::ServerErrorEvent, false), m_explanation(explanation) {}

ArgList ServerErrorEvent::toArgs() const {
  ArgList args;
  args.appendString(m_explanation);
  return args;
}

ServerErrorEvent ServerErrorEvent::fromArgs(const ArgList& args) {
  QString explanation;
  if (!args.getString(0, &explanation)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerErrorEvent();
  }
  return ServerErrorEvent(explanation);
}

QString ServerErrorEvent::toString() const {
  ToStringHelper helper(QStringLiteral("ServerErrorEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_explanation"), m_explanation);
  return helper.toString();
}
