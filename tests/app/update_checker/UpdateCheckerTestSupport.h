#pragma once
// A small HTTPS site on 127.0.0.1 that serves fixed answers, a recorder of the pages the client
// asks the system browser to open, and a fixture with a main window, its application context and
// the application configuration over an emptied settings store.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "app/update_checker/UpdateCheckerConfig.h"
#include "app/update_checker/impl/UpdateCheckerImpl.h"
#include "app/update_checker/impl/UpdateDialog.h"
#include "config/ApplicationConfig.h"
#include "core/internationalization/Tr.h"
#include "look/MPalette.h"
#include "tests/peer/PeerCertificates.h"
#include "view_util/AppContext.h"

namespace update_checker_test {

// Answers every GET with the status and body set for its path (404 for other paths) and closes.
class HttpsTestSite : public QObject {
  Q_OBJECT

 public:
  explicit HttpsTestSite(PeerCertificateKind kind) {
    const PeerCredential& credential = PeerCertificates::forTestRun().credential(kind);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(credential.certificate);
    configuration.setPrivateKey(credential.privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // the site asks no client certificate
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpsTestSite::onPendingConnections);
    m_server.listen(QHostAddress::LocalHost, 0);
  }

  quint16 port() const { return m_server.serverPort(); }
  QString address() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }

  void serve(const QString& path, const QByteArray& body, int status = 200) { m_pages[path] = {status, body}; }
  // The paths asked for, in order.
  QStringList requests;

 private:
  struct Page {
    int status = 404;
    QByteArray body;
  };

  void onPendingConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      if (socket->bytesAvailable() > 0) onReadyRead(socket);
    }
  }

  void onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    m_buffers.remove(socket);
    const QString path = requestLine.value(1).isEmpty() ? QString() : QString::fromUtf8(requestLine.value(1));
    requests.append(path);
    const Page page = m_pages.value(path);
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(page.status) + (page.status == 200 ? " OK" : " Not Found") +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(page.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + page.body;
    socket->write(answer);
    socket->flush();
    socket->disconnectFromHost();
  }

  QSslServer m_server;
  QMap<QString, Page> m_pages;
  QMap<QTcpSocket*, QByteArray> m_buffers;
};

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void openUrl(const QUrl& url) { urls.append(url); }
};

class UpdateCheckerTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Tr::setDisplayLanguage(Tr::English);
    QSettings().clear();
    m_previousVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.9"));
    config = std::make_unique<ApplicationConfig>();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
  }

  void TearDown() override {
    window.reset();
    flush();
    config.reset();
    flush();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCoreApplication::setApplicationVersion(m_previousVersion);
    QSettings().clear();
  }

  void saveSettings(const QString& site, bool autoCheck = true, const Version& skipped = Version()) {
    // As the checker does when it is made; saving needs the section registered.
    config->registerCommonConfigSection(UpdateCheckerConfig());
    UpdateCheckerConfig section;
    section.m_webSite = site;
    section.m_isAutoCheckForUpdatesEnabled = autoCheck;
    section.m_skipedAppVersion = skipped;
    section.saveTo(config.get());
    flush();
  }

  // A shown main window with its context and a checker that trusts the test authority.
  update_checker_impl::UpdateCheckerImpl* makeChecker(bool isWebBuild = true, bool dark = false) {
    palette = std::make_unique<MPalette>();
    if (dark) palette->setDarkColors(QColor(0x808080));
    window = std::make_unique<QMainWindow>();
    palette->setInstanceOn(window.get());
    window->setPalette(palette->qpalette());  // as the application sets it from the scheme
    window->resize(640, 480);
    window->show();
    QApplication::setActiveWindow(window.get());
    ctx = new AppContext(window.get());
    auto* checker = new update_checker_impl::UpdateCheckerImpl(ctx, isWebBuild);
    QSslConfiguration ssl = checker->sslConfiguration();
    ssl.addCaCertificate(PeerCertificates::forTestRun().authorityCertificate());
    checker->setSslConfiguration(ssl);
    return checker;
  }

  QList<update_checker_impl::UpdateDialog*> dialogs() const {
    return window ? window->findChildren<update_checker_impl::UpdateDialog*>() : QList<update_checker_impl::UpdateDialog*>();
  }

  // Deletions and posted events, a few rounds, as the event loop would deliver them.
  static void flush() {
    for (int round = 0; round < 4; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Fires the hourly timer as if the hour had passed.
  static void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

  std::unique_ptr<ApplicationConfig> config;
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<QMainWindow> window;
  AppContext* ctx = nullptr;
  UrlRecorder browser;

 private:
  QString m_previousVersion;
};

}  // namespace update_checker_test
