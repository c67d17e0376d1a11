#include "protocol/BasicGlobalPermissionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicGlobalPermissionsChangedEvent::BasicGlobalPermissionsChangedEvent()
    : NetworkMessage(NetworkMessageType::BasicGlobalPermissionsChangedEvent, true) {}

BasicGlobalPermissionsChangedEvent::BasicGlobalPermissionsChangedEvent(const GlobalPermissions& basicGlobalPermissions)
    : NetworkMessage(NetworkMessageType::BasicGlobalPermissionsChangedEvent, false),
      m_basicGlobalPermissions(basicGlobalPermissions) {}

ArgList BasicGlobalPermissionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_basicGlobalPermissions.toByteArray());
  return args;
}

BasicGlobalPermissionsChangedEvent BasicGlobalPermissionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray basicGlobalPermissionsBytes = reader.nextByteArray();
  GlobalPermissions basicGlobalPermissions;
  if (reader.hasError() || !GlobalPermissions::fromByteArray(basicGlobalPermissionsBytes, &basicGlobalPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicGlobalPermissionsChangedEvent();
  }
  return BasicGlobalPermissionsChangedEvent(basicGlobalPermissions);
}

QString BasicGlobalPermissionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("BasicGlobalPermissionsChangedEvent"));
  helper.append(QStringLiteral("m_basicGlobalPermissions.toString()"), m_basicGlobalPermissions.toString());
  return helper.toString();
}
