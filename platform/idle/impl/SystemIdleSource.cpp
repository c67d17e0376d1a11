#include "platform/idle/impl/SystemIdleSource.h"

#include <QDebug>

namespace platform_idle_impl {

namespace {

bool onWayland() { return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

}  // namespace

SystemIdleSource::SystemIdleSource() {
  // Under Wayland an X display may exist for X clients only; its idle time would miss native input.
  if (onWayland()) {
    m_inputClock = makeDBusInputClock();
    if (!m_inputClock) m_inputClock = makeX11InputClock();
  } else {
    m_inputClock = makeX11InputClock();
    if (!m_inputClock) m_inputClock = makeDBusInputClock();
  }
  qInfo() << "Idle time source:" << name();
}

SystemIdleSource::~SystemIdleSource() = default;

qint64 SystemIdleSource::millisSinceLastInput() { return m_inputClock ? m_inputClock->millisSinceLastInput() : 0; }

bool SystemIdleSource::isScreenSaverActive() { return dbusScreenSaverActive(); }

QString SystemIdleSource::name() const { return m_inputClock ? m_inputClock->name() : QStringLiteral("none"); }

}  // namespace platform_idle_impl
