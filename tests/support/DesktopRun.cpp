#include "DesktopRun.h"

#include "ChildOnlyCases.h"
#include "SealedEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <dlfcn.h>
#include <link.h>

#include <vector>

namespace desktop_test {

bool isDesktopChild() { return !qEnvironmentVariableIsEmpty(kDesktopChildVariable); }

QProcessEnvironment desktopEnvironment(const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A plain X11 session: no desktop environment whose platform theme would choose fonts and style.
  for (const char* name : {"FONTCONFIG_FILE", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                           "QT_STYLE_OVERRIDE", "DISPLAY", "WAYLAND_DISPLAY",
                           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                           "GNOME_DESKTOP_SESSION_ID"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QString::fromLatin1(kDesktopChildVariable), QStringLiteral("1"));
  // No session bus, rather than none named: without an address, and with dbus-launch installed,
  // the bus library would start a bus of its own for the X display, one that starts the machine's
  // desktop services on demand.
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QString::fromLatin1(sealed_environment::kNoSessionBus));
  if (display.isEmpty()) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
  }
  // The machine's shared runtime folder would let a client running there answer for this one.
  const QString runtime = QDir::homePath() + QStringLiteral("/desktop-runtime");
  if (QDir().mkpath(runtime)) {
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  }
  return environment;
}

ChildRun runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  int timeoutMs) {
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(program, arguments);
  ChildRun run;
  run.finished = child.waitForFinished(timeoutMs);
  if (!run.finished) {
    child.kill();
    child.waitForFinished(timeoutMs);
  }
  run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  run.output = QString::fromLocal8Bit(child.readAll());
  return run;
}

void expectCasesPassOnDesktop(const QString& gtestFilter, const QString& display) {
  expectChildCasesPass(kDesktopChildVariable, gtestFilter, desktopEnvironment(display));
}

void keepGraphicsDriversLoaded() {
  std::vector<QByteArray> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const QByteArray path(info->dlpi_name);
        if (path.contains("/dri/")) static_cast<std::vector<QByteArray>*>(found)->push_back(path);
        return 0;
      },
      &drivers);
  // Outside the iteration, which holds the loader's lock; RTLD_NOLOAD only changes how a loaded
  // object is held.
  for (const QByteArray& driver : drivers) dlopen(driver.constData(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace desktop_test
