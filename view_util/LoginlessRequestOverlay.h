#pragma once
// Runs one request before login (self-registration) over a connection of its own on behalf of a
// page, dimming the page with a spinner meanwhile. A response ends it at once; a failure turns it
// into an error panel whose Ok ends it. Either way the page learns through finished(), once, and
// the overlay deletes itself. A server certificate that does not verify goes to the certificate
// trust, which may ask the user; once the user trusts it, the request is started once more.
#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

#include "core/misc/HostPort.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateRefusal.h"

class Request;
class Response;
class ServerCertificatePinStore;
class ServerCertificateTrust;

class LoginlessRequestOverlay : public QWidget {
  Q_OBJECT

 public:
  // The parent is the page to cover and must not be null. Without a certificate trust a refused
  // certificate ends in the error panel; the pins are those of the application's store unless
  // another is given. Neither is owned.
  LoginlessRequestOverlay(const Request& request, const HostPort& hostPort, const ProxySettings& proxySettings,
                          QWidget* parent, ServerCertificateTrust* certificateTrust = nullptr,
                          ServerCertificatePinStore* pinStore = nullptr);
  ~LoginlessRequestOverlay() override;

  const QColor& backgroundColor() const { return m_backgroundColor; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The response (valid only during the emission) and an empty text, or no response and the
  // error text after the user acknowledged it.
  void finished(const Response* responseOrNullptr, const QString& errorString);

 public slots:
  void onFinished(const Response* responseOrNullptr, const QString& errorString);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class TrustQuestion { None, Open, Pinned, Distrusted };

  void startRequest();
  void restartRequest();
  void onServerCertificateRefused(const ServerCertificateRefusal& refusal);
  void onCertificateAnswered(const ServerCertificateRefusal& refusal, bool isPinned);
  void setProgressView();
  void setErrorView(const QString& errorString);
  void adjustGeometry();
  void clenupView();

  std::shared_ptr<const Request> m_request;
  HostPort m_hostPort;
  ProxySettings m_proxySettings;
  ServerCertificateTrust* m_certificateTrust;
  ServerCertificatePinStore* m_pinStore;
  QColor m_backgroundColor;
  ServerCertificateRefusal m_askedRefusal;
  TrustQuestion m_trustQuestion = TrustQuestion::None;
  // The sender reported a failure while the user was still being asked about the certificate.
  bool m_isFailureHeld = false;
  QString m_heldErrorString;
  bool m_isRestarted = false;
};
