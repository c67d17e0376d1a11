#include "protocol/DirectoryServerOptionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DirectoryServerOptionsChangedEvent::DirectoryServerOptionsChangedEvent()
    : NetworkMessage(NetworkMessageType::DirectoryServerOptionsChangedEvent, true) {}

DirectoryServerOptionsChangedEvent::DirectoryServerOptionsChangedEvent(
    const DirectoryServerOptions& directoryServerOptions)
    : NetworkMessage(NetworkMessageType::DirectoryServerOptionsChangedEvent, false),
      m_directoryServerOptions(directoryServerOptions) {}

ArgList DirectoryServerOptionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_directoryServerOptions.toByteArray());
  return args;
}

DirectoryServerOptionsChangedEvent DirectoryServerOptionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray directoryServerOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DirectoryServerOptionsChangedEvent();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return DirectoryServerOptionsChangedEvent(DirectoryServerOptions::fromByteArray(directoryServerOptionsBytes));
}

QString DirectoryServerOptionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("DirectoryServerOptionsChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_directoryServerOptions.toString()"), m_directoryServerOptions.toString());
  return helper.toString();
}
