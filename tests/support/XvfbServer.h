#pragma once
// An X server of the test's own (Xvfb, no window manager, no TCP) on a display it picks itself,
// stopped with the object. Tests of X11 back ends run their cases again in a child program
// inside it:
//   XvfbServer server;
//   QString why;
//   if (!server.start(QStringLiteral("1920x1080x24"), &why)) {
//     if (XvfbServer::isRequired()) FAIL() << why.toStdString();
//     GTEST_SKIP() << why.toStdString();
//   }
// so that without Xvfb it fails under CI and is skipped, with the reason, elsewhere.
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer() { stop(); }

  // `screen` as Xvfb takes it ("1920x1080x24"), at `dpi` dots per inch (Xvfb's own when 0), with
  // further `options` of the X server. False with the reason when no server runs.
  bool start(const QString& screen, QString* why, int dpi = 0, const QStringList& options = {}) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
      *why = QStringLiteral("Xvfb is missing (Debian package xvfb): run scripts/install-deps.sh");
      return false;
    }
    // The server picks a free display itself and writes its number once it accepts clients: no
    // race with another server started at the same time.
    // -noreset: a server whose last client went would reset and refuse the next one for a while,
    // and a test's clients often come one after the other.
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-noreset")};
    if (dpi > 0) arguments << QStringLiteral("-dpi") << QString::number(dpi);
    arguments << options;
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(xvfb, arguments);
    if (!m_server.waitForStarted(kStartMillis)) {
      *why = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
      return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(kStartMillis);
    while (!number.contains('\n') && m_server.waitForReadyRead(int(deadline.remainingTime())))
      number += m_server.readAllStandardOutput();
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
      *why = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
      stop();
      return false;
    }
    m_display = QStringLiteral(":%1").arg(display);
    return true;
  }

  void stop() {
    m_display.clear();
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(kStartMillis)) {
      m_server.kill();
      m_server.waitForFinished(kStartMillis);
    }
  }

  bool isRunning() const { return !m_display.isEmpty(); }
  // ":70", the DISPLAY of its clients.
  const QString& display() const { return m_display; }
  // This process's environment for a client of the server: the xcb platform on its display, and no
  // Wayland display that would be tried before it.
  QProcessEnvironment clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
  }
  // After stop(), all that the server wrote to its error output (its audit trail, say).
  QString errorOutput() { return QString::fromLocal8Bit(m_server.readAllStandardError()); }

  // Under CI the server must run: the install script provides Xvfb.
  static bool isRequired() { return qEnvironmentVariableIsSet("CI"); }

 private:
  static constexpr int kStartMillis = 20'000;

  QProcess m_server;
  QString m_display;
};

// In a test body: starts `server` on `screen` at `dpi` (0: Xvfb's own), or ends the case, as a
// failure under CI and skipped elsewhere.
#define START_XVFB_OR_SKIP(server, screen, dpi)                                        \
  do {                                                                                 \
    QString xvfbFailure;                                                               \
    if (!(server).start(QStringLiteral(screen), &xvfbFailure, (dpi))) {                \
      if (XvfbServer::isRequired()) FAIL() << xvfbFailure.toStdString();               \
      GTEST_SKIP() << xvfbFailure.toStdString();                                       \
    }                                                                                  \
  } while (false)
