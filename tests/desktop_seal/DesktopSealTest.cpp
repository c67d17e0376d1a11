// The test world is sealed off from the desktop it runs on, whatever that desktop has installed:
// the private bus starts none of the machine's desktop services, and a test program started inside
// a user's desktop session, as a contributor runs the suite, reaches none of the session's bus,
// display, sound server or runtime folder, and neither does a process it starts; its GStreamer
// sees only the plugins the tests list, and keeps its registry in the program's throw-away home.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <cstdio>

#include "platform/audio/LinuxQtAudioBackend.h"
#include "platform/camera/PlatformCamera.h"
#include "platform/idle/impl/SystemIdleSource.h"
#include "platform/secret_store/SecretStore.h"
#include "support/ChildOnlyCases.h"
#include "support/PrivateDBus.h"
#include "support/SealedEnvironment.h"
#include "support/XvfbServer.h"

namespace desktop_seal_test {

constexpr char kChildVariable[] = "QUELDA_DESKTOP_SEAL_CHILD";
// Run by the case that builds the user's session around it.
const ChildOnlyCases kSessionChildCases("DesktopSealChild.*", kChildVariable);

constexpr int kWaitMs = 10'000;
constexpr int kChildMs = 120'000;

// What a desktop's packages make startable on a session bus: the portals (xdg-desktop-portal and
// its GTK back end), the keyring (gnome-keyring), the accessibility bus (at-spi2-core) and GNOME's
// settings store (dconf).
const char* const kDesktopServices[] = {
    "org.freedesktop.portal.Desktop",  "org.freedesktop.impl.portal.desktop.gtk",
    "org.freedesktop.portal.Documents", "org.freedesktop.impl.portal.PermissionStore",
    "org.freedesktop.secrets",          "org.gnome.keyring",
    "org.a11y.Bus",                     "ca.desrt.dconf",
};

#define START_BUS_OR_SKIP(daemon)                                      \
  do {                                                                 \
    QString busFailure;                                                \
    if (!(daemon).start(&busFailure)) {                                \
      if (PrivateDBus::isRequired()) FAIL() << busFailure.toStdString(); \
      GTEST_SKIP() << busFailure.toStdString();                        \
    }                                                                  \
  } while (false)

TEST(PrivateBusTest, StartsOnlyTheServicesOfItsOwnFolder) {
  PrivateBusDaemon daemon;
  // A service of the test's own, so that the folder is seen to be read.
  const QString ownService = QStringLiteral("org.quelda.Test.OwnService");
  ASSERT_TRUE(QDir().mkpath(daemon.serviceDir()));
  QFile serviceFile(daemon.serviceDir() + QLatin1Char('/') + ownService + QStringLiteral(".service"));
  ASSERT_TRUE(serviceFile.open(QIODevice::WriteOnly));
  serviceFile.write("[D-BUS Service]\nName=" + ownService.toUtf8() + "\nExec=/bin/false\n");
  serviceFile.close();
  START_BUS_OR_SKIP(daemon);

  const QString connection = QStringLiteral("desktop-seal-probe");
  {
    QDBusConnection bus = QDBusConnection::connectToBus(daemon.address(), connection);
    ASSERT_TRUE(bus.isConnected());
    QStringList activatable = bus.interface()->activatableServiceNames();
    activatable.sort();
    EXPECT_EQ(activatable, (QStringList{QStringLiteral("org.freedesktop.DBus"), ownService}));
    for (const char* service : kDesktopServices) {
      SCOPED_TRACE(service);
      // As a client calls a desktop service: the bus would start the service for the call.
      const QDBusMessage reply = bus.call(
          QDBusMessage::createMethodCall(QString::fromLatin1(service), QStringLiteral("/"),
                                         QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
          QDBus::Block, kWaitMs);
      EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
          << reply.errorMessage().toStdString();
      EXPECT_FALSE(bus.interface()->isServiceRegistered(QString::fromLatin1(service)));
    }
  }
  QDBusConnection::disconnectFromBus(connection);
}

// A socket of the user's session that counts the clients that connect and hangs up on each.
class CountingSocket {
 public:
  bool listen(const QString& path) {
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* client = m_server.nextPendingConnection()) {
        ++m_connections;
        client->abort();
        client->deleteLater();
      }
    });
    return QDir().mkpath(QFileInfo(path).path()) && m_server.listen(path);
  }
  int connections() {
    // Clients whose connection waits unaccepted count too.
    m_server.waitForNewConnection(0);
    return m_connections;
  }

 private:
  QLocalServer m_server;
  int m_connections = 0;
};

// The bus names each connection anew, counting up (":1.7"): the number of connections it has
// taken so far, this one included.
int connectionsSoFar(const QString& address) {
  const QString connection = QStringLiteral("desktop-seal-counter");
  int count = -1;
  {
    const QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
    if (bus.isConnected()) count = bus.baseService().section(QLatin1Char('.'), 1).toInt() + 1;
  }
  QDBusConnection::disconnectFromBus(connection);
  return count;
}

// The processes that connected to the X server, from its audit trail.
QList<qint64> displayClients(const QString& audit) {
  static const QRegularExpression connected(QStringLiteral(R"(client \d+ connected from .* pid=(\d+))"));
  QList<qint64> pids;
  for (auto match = connected.globalMatch(audit); match.hasNext();) pids.append(match.next().captured(1).toLongLong());
  return pids;
}

// A plugin of the machine that the tests do not use: video4linux's device provider lists the
// machine's own cameras.
constexpr char kUnlistedPlugin[] = "libgstvideo4linux2.so";

// A user's desktop session as a contributor starts the suite in it: its bus (which also answers as
// the system bus), its X display, its runtime folder with the sockets of the bus, PipeWire and
// PulseAudio, each of which tells who connected, and GStreamer as a desktop has it: the machine's
// plugins, a folder of the user's own with more, and the user's registry. This program is started
// in it as the suite starts a program, and its child case below reaches for all of it.
TEST(DesktopSealTest, AProgramStartedInAUserSessionReachesNoneOfIt) {
  PrivateBusDaemon sessionBus;
  START_BUS_OR_SKIP(sessionBus);
  XvfbServer display;
  QString xvfbFailure;
  if (!display.start(QStringLiteral("640x480x24"), &xvfbFailure, 0, {QStringLiteral("-audit"), QStringLiteral("2")})) {
    if (XvfbServer::isRequired()) FAIL() << xvfbFailure.toStdString();
    GTEST_SKIP() << xvfbFailure.toStdString();
  }
  QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/quelda-user-runtime-XXXXXX"));
  ASSERT_TRUE(runtime.isValid());
  ASSERT_TRUE(QFile::link(sessionBus.socketPath(), runtime.filePath(QStringLiteral("bus"))));
  CountingSocket pulseAudio;
  CountingSocket pipeWire;
  ASSERT_TRUE(pulseAudio.listen(runtime.filePath(QStringLiteral("pulse/native"))));
  ASSERT_TRUE(pipeWire.listen(runtime.filePath(QStringLiteral("pipewire-0"))));
  const int busConnectionsBefore = connectionsSoFar(sessionBus.address());
  ASSERT_GT(busConnectionsBefore, 0);
  const QString userPlugins = runtime.filePath(QStringLiteral("gstreamer-plugins"));
  ASSERT_TRUE(QDir().mkpath(userPlugins));
  const QString unlisted = QLatin1Char('/') + QLatin1String(kUnlistedPlugin);
  const QString unlistedTarget = sealed_environment::machineGStreamerPluginDir() + unlisted;
  // A link to a missing file is made all the same, and would leave the user's folder empty.
  ASSERT_TRUE(QFileInfo::exists(unlistedTarget))
      << qPrintable(unlistedTarget) << " is missing: gstreamer1.0-plugins-good has it, and scripts/install-deps.sh "
      << "installs that";
  ASSERT_TRUE(QFile::link(unlistedTarget, userPlugins + unlisted));
  const QString userRegistry = runtime.filePath(QStringLiteral("gstreamer-registry.bin"));

  QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
  // Started as the suite starts a program, not as a child of a test, and with GStreamer as the
  // desktop has it, without what this program's own seal set.
  for (const char* name : {"QUELDA_TEST_HOME", "PULSE_SERVER", "QT_QPA_PLATFORM", "GST_PLUGIN_SYSTEM_PATH_1_0",
                           "GST_PLUGIN_PATH_1_0", "GST_REGISTRY_1_0", "GST_REGISTRY_FORK"}) {
    session.remove(QString::fromLatin1(name));
  }
  session.insert(QStringLiteral("GST_PLUGIN_PATH"), userPlugins);
  session.insert(QStringLiteral("GST_REGISTRY"), userRegistry);
  session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus.address());
  session.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), sessionBus.address());
  session.insert(QStringLiteral("DISPLAY"), display.display());
  session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  session.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
  session.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
  session.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(session);
  program.setProcessChannelMode(QProcess::MergedChannels);
  QSignalSpy finished(&program, &QProcess::finished);
  // The event loop runs meanwhile: the session's sockets hang up on whoever connects.
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DesktopSealChild.*")});
  const bool ended = finished.wait(kChildMs);
  if (!ended) program.kill();
  EXPECT_TRUE(ended) << "the program did not end";
  const std::string output = program.readAll().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(program.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

  EXPECT_EQ(connectionsSoFar(sessionBus.address()) - busConnectionsBefore - 1, 0) << "the session bus was reached";
  EXPECT_EQ(pulseAudio.connections(), 0) << "the PulseAudio server was reached";
  EXPECT_EQ(pipeWire.connections(), 0) << "the PipeWire daemon was reached";
  EXPECT_FALSE(QFileInfo::exists(userRegistry)) << "the user's GStreamer registry was written";
  // The audit trail names the clients of the display: the check's own client below, which shows
  // that the trail records them, and nobody else.
  qputenv("DISPLAY", display.display().toUtf8());
  EXPECT_TRUE(platform_idle_impl::makeX11InputClock() != nullptr);
  qunsetenv("DISPLAY");
  display.stop();
  EXPECT_EQ(displayClients(display.errorOutput()), QList<qint64>{QCoreApplication::applicationPid()})
      << "the display was reached";
}

// The plugin files this program's GStreamer has in its registry (its built-in elements have none).
QStringList gstreamerPluginFiles() {
  gst_init(nullptr, nullptr);
  QStringList files;
  GList* plugins = gst_registry_get_plugin_list(gst_registry_get());
  for (GList* item = plugins; item; item = item->next) {
    if (const gchar* file = gst_plugin_get_filename(GST_PLUGIN(item->data))) files.append(QString::fromUtf8(file));
  }
  gst_plugin_list_free(plugins);
  files.sort();
  return files;
}

// The GStreamer registries written below a folder.
QStringList registriesBelow(const QString& folder) {
  QStringList found;
  for (QDirIterator it(folder, {QStringLiteral("*.bin")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    QFile file(path);
    // A registry begins with GStreamer's magic and version.
    if (file.open(QIODevice::ReadOnly) && file.read(8).startsWith("\xc0\xde\xf0\x0d")) found.append(path);
  }
  return found;
}

// What a test program and the code it tests reach for on a desktop: the session and system bus,
// the password store, the idle time (the X display, or the desktop's idle monitor on the bus),
// the sound devices (the PulseAudio server), the cameras (PipeWire's, among others, through
// GStreamer's device providers), and a process it starts that calls the session bus. Its GStreamer
// has only the listed plugins, linked into the program's throw-away home, and its registry there.
TEST(DesktopSealChild, ReachesForTheDesktopsServices) {
  const bool sessionBus = QDBusConnection::sessionBus().isConnected();
  const bool systemBus = QDBusConnection::systemBus().isConnected();
  SecretStore passwords(QStringLiteral("Quelda Client Tests"), SecretStore::createPlatformBackend());
  passwords.read({QStringLiteral("work/login")}, kWaitMs);
  const int passwordStore = int(passwords.lastStatus());
  const QString idle = platform_idle_impl::SystemIdleSource().name();
  const qsizetype speakers = LinuxQtAudioBackend().devices(PlatformAudioDirection::Output).size();
  const qsizetype cameras = platform_camera::CameraBackend::backend()->availableCameras().size();
  QProcess caller;
  caller.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.ListNames")});
  EXPECT_TRUE(caller.waitForFinished(kWaitMs));
  // For the parent's report.
  std::printf("session bus %d, system bus %d, password store status %d, idle time from %s, %d speakers, %d cameras, "
              "dbus-send %d\n",
              sessionBus, systemBus, passwordStore, qPrintable(idle), int(speakers), int(cameras), caller.exitCode());

  const QString home = qEnvironmentVariable("QUELDA_TEST_HOME");
  ASSERT_FALSE(home.isEmpty());
  const QStringList plugins = gstreamerPluginFiles();
  QStringList names;
  QStringList outsideHome;
  for (const QString& file : plugins) {
    names.append(QFileInfo(file).fileName());
    if (!file.startsWith(home + QLatin1Char('/'))) outsideHome.append(file);
  }
  QStringList listed;
  for (const char* file : sealed_environment::kGStreamerPlugins) listed.append(QString::fromLatin1(file));
  listed.sort();
  EXPECT_EQ(names, listed);
  EXPECT_EQ(outsideHome, QStringList()) << "plugins from outside " << home.toStdString();
  EXPECT_EQ(registriesBelow(home).size(), 1) << "GStreamer's registries in " << home.toStdString();
}

// A program whose throw-away home cannot be made (a full or unusable temporary folder) says where it
// tried and why on its standard error, before it ends with status 2: the suite's start check shows
// that text as the reason. A file named as the temporary folder fails for every user, root too.
TEST(TestHomeTest, AProgramWhoseHomeCannotBeMadeSaysWhereAndWhy) {
  QTemporaryDir parent;
  ASSERT_TRUE(parent.isValid());
  const QString notAFolder = parent.path() + QStringLiteral("/file");
  QFile file(notAFolder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QUELDA_TEST_HOME"));
  environment.insert(QStringLiteral("TMPDIR"), notAFolder);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitCode(), 2) << errors.toStdString();
  EXPECT_TRUE(errors.contains(notAFolder + QStringLiteral("/quelda-test-home-XXXXXX"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("Not a directory"))) << errors.toStdString();
}

}  // namespace desktop_seal_test
