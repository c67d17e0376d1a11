#include "DesktopRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace desktop_test {

namespace {

constexpr int kXvfbStartMs = 20'000;
constexpr int kChildCasesMs = 300'000;

}  // namespace

bool isDesktopChild() { return !qEnvironmentVariableIsEmpty(kDesktopChildVariable); }

XvfbServer::XvfbServer() {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) {
    m_failure = QStringLiteral("Xvfb is missing: run scripts/install-deps.sh");
    return;
  }
  m_process = std::make_unique<QProcess>();
  m_process->setProcessChannelMode(QProcess::SeparateChannels);
  // The server picks a free display itself and writes its number once it accepts clients.
  m_process->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-dpi"),
                          QStringLiteral("100"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!m_process->waitForStarted(kXvfbStartMs)) {
    m_failure = QStringLiteral("Xvfb did not start: ") + m_process->errorString();
    return;
  }
  QByteArray number;
  while (!number.contains('\n') && m_process->waitForReadyRead(kXvfbStartMs)) number += m_process->readAllStandardOutput();
  bool ok = false;
  const int display = number.trimmed().toInt(&ok);
  if (!ok) {
    m_failure = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_process->readAllStandardError());
    return;
  }
  m_display = QStringLiteral(":%1").arg(display);
}

XvfbServer::~XvfbServer() {
  if (!m_process || m_process->state() == QProcess::NotRunning) return;
  m_process->terminate();
  if (!m_process->waitForFinished(kXvfbStartMs)) m_process->kill();
  m_process->waitForFinished(kXvfbStartMs);
}

QProcessEnvironment desktopEnvironment(const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A plain X11 session: no desktop environment whose platform theme would choose fonts and style.
  for (const char* name : {"FONTCONFIG_FILE", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                           "QT_STYLE_OVERRIDE", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY",
                           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                           "GNOME_DESKTOP_SESSION_ID"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QString::fromLatin1(kDesktopChildVariable), QStringLiteral("1"));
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
  const ChildRun run = runChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + gtestFilter},
                                desktopEnvironment(display), kChildCasesMs);
  const std::string output = run.output.toStdString();
  EXPECT_TRUE(run.finished) << output;
  EXPECT_EQ(run.exitCode, 0) << output;
  EXPECT_FALSE(run.output.contains(QStringLiteral("[  SKIPPED ]"))) << output;
  EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ]"))) << output;
  EXPECT_FALSE(run.output.contains(QStringLiteral("[  PASSED  ] 0 tests"))) << "no case matched " << gtestFilter.toStdString();
}

}  // namespace desktop_test
