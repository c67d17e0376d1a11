#include "platform/permissions/LinuxPermissionsBackend.h"

LinuxPermissionsBackend::DisplayServer LinuxPermissionsBackend::displayServer() {
  const QString sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toLower();
  if (sessionType == QLatin1String("wayland")) {
    return DisplayServer::Wayland;
  }
  if (sessionType == QLatin1String("x11")) {
    return DisplayServer::X11;
  }
  // Under Wayland, DISPLAY may be set for XWayland too; the session is still Wayland.
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return DisplayServer::Wayland;
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    return DisplayServer::X11;
  }
  return DisplayServer::None;
}

CaptureAuthorization LinuxPermissionsBackend::captureAuthorizationStatus(CaptureMediaType) {
  return CaptureAuthorization::Authorized;
}

void LinuxPermissionsBackend::requestCaptureAccess(CaptureMediaType, CaptureCompletion completion) {
  if (completion) {
    completion(true);
  }
}

bool LinuxPermissionsBackend::preflightScreenCaptureAccess() {
  return displayServer() == DisplayServer::X11;
}

bool LinuxPermissionsBackend::requestScreenCaptureAccess() {
  return preflightScreenCaptureAccess();
}

bool LinuxPermissionsBackend::preflightPostEventAccess() {
  return m_inputBackendAvailable && m_remoteInputEnabledByUser;
}

bool LinuxPermissionsBackend::requestPostEventAccess() {
  return preflightPostEventAccess();
}
