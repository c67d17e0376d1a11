/*
 * Answers permission questions from the state of the desktop, without prompting the user. Screen
 * capture is worked out by first choosing the display server from the environment, then probing
 * that server: a trial X connection, or a D-Bus query to the portal. The preflight and the request
 * both reduce to that one denial result, so they cannot disagree on the rules. The X probe is
 * repeated on each call, while the portal's answer is cached under a mutex.
 */
#include "platform/permissions/LinuxPermissionsBackend.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <xcb/xcb.h>

namespace {

// The portal lists the kinds of sources it can cast; none (or no portal) means no screen cast.
bool desktopOffersScreenCast() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return false;
  }
  QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                    QStringLiteral("/org/freedesktop/portal/desktop"),
                                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.portal.ScreenCast") << QStringLiteral("AvailableSourceTypes");
  constexpr int kTimeoutMs = 1000;
  // Blocks the calling thread for up to a second; a timeout gives an error reply, which counts as
  // no screen cast.
  const QDBusMessage reply = bus.call(get, QDBus::Block, kTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt() != 0;
}

// The session's variables may name a display that is gone (a closed remote session, a stopped
// server): only a connection tells.
bool xServerAnswers() {
  // A null name means the display in DISPLAY. xcb returns a connection object even on failure, so
  // it must be disconnected either way.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace

LinuxPermissionsBackend::DisplayServer LinuxPermissionsBackend::displayServer() {
  // An explicit wayland or x11 wins; other values fall through, so "tty" with only DISPLAY set
  // gives X11.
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
  // Runs before this method returns, on the caller's thread, so the caller must not hold a lock
  // that the completion takes.
  if (completion) {
    completion(true);
  }
}

void LinuxPermissionsBackend::setScreenCastAvailable(std::optional<bool> available) {
  std::lock_guard lock(m_screenCastMutex);
  // An empty optional clears the cache, so the next check queries the portal again.
  m_screenCastAvailable = available;
}

bool LinuxPermissionsBackend::screenCastAvailable() {
  std::lock_guard lock(m_screenCastMutex);
  if (!m_screenCastAvailable) {
    // The lock is held during the query, so concurrent first callers wait for one answer. A failed
    // query is cached as false too.
    m_screenCastAvailable = desktopOffersScreenCast();
  }
  return *m_screenCastAvailable;
}

ScreenCaptureDenial LinuxPermissionsBackend::screenCaptureDenial() {
  switch (displayServer()) {
    case DisplayServer::X11:
      return xServerAnswers() ? ScreenCaptureDenial::None : ScreenCaptureDenial::NoXServer;
    case DisplayServer::Wayland:
      return screenCastAvailable() ? ScreenCaptureDenial::None : ScreenCaptureDenial::NoScreenCastPortal;
    case DisplayServer::None:
      break;
  }
  return ScreenCaptureDenial::NoXServer;
}

bool LinuxPermissionsBackend::preflightScreenCaptureAccess() {
  return screenCaptureDenial() == ScreenCaptureDenial::None;
}

bool LinuxPermissionsBackend::requestScreenCaptureAccess() {
  return preflightScreenCaptureAccess();
}

bool LinuxPermissionsBackend::preflightPostEventAccess() {
  return true;
}

bool LinuxPermissionsBackend::requestPostEventAccess() {
  return preflightPostEventAccess();
}

bool LinuxPermissionsBackend::isRemoteInputEnabled() {
  // Both flags start false, so input stays off until both are set.
  return m_inputBackendAvailable && m_remoteInputEnabledByUser;
}
