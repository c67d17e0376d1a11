/*
 * Turns permission statuses and targets into readable names, falling back to the bare number for
 * values outside the enum.
 */
#include <QDebug>

#include "core/application_permissions/ApplicationPermissionStatus.h"
#include "core/application_permissions/ApplicationPermissionTarget.h"

QString ApplicationPermissionStatus::name() const {
  switch (m_value) {
    case NotDetermined:
      return QStringLiteral("NotDetermined");
    case Denied:
      return QStringLiteral("Denied");
    case Granted:
      return QStringLiteral("Granted");
  }
  // Reached only if a number outside the enum was cast to Value; a 7 is logged and returned as
  // "7".
  qCritical() << "Unexpected m_value:" << qint32(m_value);
  return QString::number(qint32(m_value));
}

QString ApplicationPermissionTarget::name() const {
  switch (m_value) {
    case Camera:
      return QStringLiteral("Camera");
    case Microphone:
      return QStringLiteral("Microphone");
    case ScreenRecording:
      return QStringLiteral("ScreenRecording");
    case RemoteControl:
      return QStringLiteral("RemoteControl");
  }
  qCritical() << "Unexpected m_value:" << qint32(m_value);
  return QString::number(qint32(m_value));
}
