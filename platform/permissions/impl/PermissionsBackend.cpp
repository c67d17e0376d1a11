/*
 * Joins name and reason into one "name: reason" text, and derives the default screen capture
 * denial from the preflight answer alone.
 */
#include "platform/permissions/PermissionsBackend.h"

PermissionsBackendException::PermissionsBackendException(const QString& name, const QString& reason)
    : m_name(name), m_reason(reason), m_what((name + QStringLiteral(": ") + reason).toStdString()) {}

ScreenCaptureDenial PermissionsBackend::screenCaptureDenial() {
  return preflightScreenCaptureAccess() ? ScreenCaptureDenial::None : ScreenCaptureDenial::NotPermitted;
}
