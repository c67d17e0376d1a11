#include "protocol/ServerSslOptionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ServerSslOptionsChangedEvent::ServerSslOptionsChangedEvent()
    : NetworkMessage(NetworkMessageType::ServerSslOptionsChangedEvent, true) {}

ServerSslOptionsChangedEvent::ServerSslOptionsChangedEvent(const ServerSslOptions& serverSslOptions)
    : NetworkMessage(NetworkMessageType::ServerSslOptionsChangedEvent, false), m_serverSslOptions(serverSslOptions) {}

ArgList ServerSslOptionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_serverSslOptions.toByteArray());
  return args;
}

ServerSslOptionsChangedEvent ServerSslOptionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray serverSslOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerSslOptionsChangedEvent();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return ServerSslOptionsChangedEvent(ServerSslOptions::fromByteArray(serverSslOptionsBytes));
}

QString ServerSslOptionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("ServerSslOptionsChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_serverSslOptions.toString()"), m_serverSslOptions.toString());
  return helper.toString();
}
