#pragma once
#include <QObject>
#include <QString>

class Network;

namespace call_actions_impl {

// Hands the device's VoIP push token to the server, at once when logged in, else at every login.
class VoIpDeviceTokenHandler : public QObject {
  Q_OBJECT

 public:
  VoIpDeviceTokenHandler(Network* network, QObject* parent);

  const QString& storedToken() const { return m_token; }

 public slots:
  void onVoIpDeviceTokenReceived(const QString& token);

 private:
  void onLoginStatusChanged(bool isLoggedIn);
  void send(const QString& token);

  Network* m_network;
  QString m_token;
};

}  // namespace call_actions_impl
