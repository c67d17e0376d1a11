#pragma once
// An X server of the test's own (Xvfb, no window manager, no TCP) on the first free display from
// a given number on, stopped with the object. Tests of X11 back ends run their cases again in a
// child program inside it:
//   XvfbServer server;
//   QString why;
//   if (!server.start(QStringLiteral("1920x1080x24"), 70, &why)) {
//     if (XvfbServer::isRequired()) FAIL() << why.toStdString();
//     GTEST_SKIP() << why.toStdString();
//   }
// so that without Xvfb it fails under CI and is skipped, with the reason, elsewhere.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer() { stop(); }

  // `screen` as Xvfb takes it ("1920x1080x24"). False with the reason when no server runs.
  bool start(const QString& screen, int firstDisplay, QString* why) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
      *why = QStringLiteral("Xvfb is missing (Debian package xvfb): run scripts/install-deps.sh");
      return false;
    }
    m_display = firstDisplay;
    while (QFileInfo::exists(socketPath()) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(m_display))) {
      ++m_display;
    }
    m_server.start(xvfb, {display(), QStringLiteral("-screen"), QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    if (!m_server.waitForStarted(kStartMillis)) {
      *why = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
      return false;
    }
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(socketPath()) || m_server.state() != QProcess::Running; },
                         kStartMillis) ||
        m_server.state() != QProcess::Running) {
      *why = QStringLiteral("Xvfb did not open its socket: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
      stop();
      return false;
    }
    return true;
  }

  void stop() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(kStartMillis)) {
      m_server.kill();
      m_server.waitForFinished(kStartMillis);
    }
  }

  // ":70", the DISPLAY of its clients.
  QString display() const { return QStringLiteral(":%1").arg(m_display); }

  // Under CI the server must run: the install script provides Xvfb.
  static bool isRequired() { return qEnvironmentVariableIsSet("CI"); }

 private:
  static constexpr int kStartMillis = 10000;

  QString socketPath() const { return QStringLiteral("/tmp/.X11-unix/X%1").arg(m_display); }

  QProcess m_server;
  int m_display = 0;
};
