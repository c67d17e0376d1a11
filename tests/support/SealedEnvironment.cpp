#include "SealedEnvironment.h"

#include <QDir>
#include <QFile>

namespace sealed_environment {

void sealFromDesktop(const QString& home) {
  qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", kNoSystemBus);
  qputenv("PULSE_SERVER", kNoSoundServer);
  // The user's runtime folder holds the sockets of the session bus, PipeWire, PulseAudio, the
  // keyring and the Wayland compositor: an empty one of the test's own instead, for its owner
  // alone, as the clients of such a folder expect.
  const QString runtime = home + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  // No display: GUI tests draw offscreen, and X11 tests start an X server of their own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // GTK's accessibility bridge would ask the session bus for the accessibility bus.
  qputenv("NO_AT_BRIDGE", "1");
  for (const char* name : {
           // The display and how to log in to it.
           "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY",
           // A bus that started this process.
           "DBUS_STARTER_ADDRESS", "DBUS_STARTER_BUS_TYPE",
           // The accessibility bus, and Qt's bridge to it switched on whatever the desktop says.
           "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
           // The sound servers' sockets elsewhere than in the runtime folder.
           "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR",
           // The keyring's control socket, and GTK's file dialogs through the desktop's portal.
           "GNOME_KEYRING_CONTROL", "GTK_USE_PORTAL",
           // Which desktop this is: it steers the password store's choice (KWallet on KDE), the
           // screen capture's (the portal on Wayland) and the platform theme, so the same tests
           // would take other paths on another desktop.
           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION",
           "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID"}) {
    qunsetenv(name);
  }
}

}  // namespace sealed_environment
