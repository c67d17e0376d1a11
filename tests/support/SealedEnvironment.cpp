#include "SealedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace sealed_environment {

namespace {

// GStreamer loads every plugin of the machine's folder and of the user's own, and keeps what it
// found in a registry in the user's cache (or wherever the desktop points it): the plugins a
// desktop has installed would decide which cameras a test sees, what Qt's pipelines are built of
// and what leaks at the end of the program (Vulkan's device provider does on a machine without a
// GPU). A folder of the program's own with links to the listed plugins alone instead, and a
// registry beside it.
void sealFromGStreamer(const QString& home) {
  const QString gstreamer = home + QStringLiteral("/gstreamer");
  const QString plugins = gstreamer + QStringLiteral("/plugins");
  QDir().mkpath(plugins);
  for (const char* file : kGStreamerPlugins) {
    const QString name = QString::fromLatin1(file);
    const QString target = machineGStreamerPluginDir() + QLatin1Char('/') + name;
    // A plugin missing here fails the tests that need it, with this as the reason.
    if (!QFileInfo::exists(target)) {
      std::fprintf(stderr, "The GStreamer plugin %s is missing: scripts/install-deps.sh installs it.\n",
                   qPrintable(target));
    }
    QFile::link(target, plugins + QLatin1Char('/') + name);
  }
  qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(plugins));
  // Set, and empty: when it is not set, GStreamer reads GST_PLUGIN_PATH, a desktop's choice.
  qputenv("GST_PLUGIN_PATH_1_0", QByteArray(""));
  qputenv("GST_REGISTRY_1_0", QFile::encodeName(gstreamer + QStringLiteral("/registry.bin")));
  // The few plugins are read in the program itself, without starting the machine's plugin scanner
  // for them (a program's first camera list took 34 ms less).
  qputenv("GST_REGISTRY_FORK", "no");
  for (const char* name : {
           // Which plugins may load and which of their features win, whatever the folder holds.
           "GST_PLUGIN_LOADING_WHITELIST", "GST_PLUGIN_FEATURE_RANK",
           // Whether the registry is read, and whether it is brought up to date with the folder.
           "GST_REGISTRY_DISABLE", "GST_REGISTRY_UPDATE"}) {
    qunsetenv(name);
  }
}

}  // namespace

QString machineGStreamerPluginDir() { return QStringLiteral(QUELDA_GSTREAMER_PLUGIN_DIR); }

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
  sealFromGStreamer(home);
}

}  // namespace sealed_environment
