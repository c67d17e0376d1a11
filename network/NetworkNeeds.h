#pragma once
// What the host of a network supplies: each operation returns a fresh value read at the moment of
// the call. Login settings have no change signal: they are read again at each connection attempt.
#include <QByteArray>
#include <QObject>
#include <QString>

class AudioSetConfig;
class HostPort;
class ProxySettings;
class ServerCertificatePinStore;
class ServerCertificateTrustAsker;
class UserLoginSettings;
class VoipConfig;

class NetworkNeeds : public QObject {
  Q_OBJECT

 public:
  explicit NetworkNeeds(QObject* parent = nullptr) : QObject(parent) {}

  virtual UserLoginSettings userLoginSettings() const = 0;
  // The null value for no proxy.
  virtual ProxySettings proxySettings() const = 0;
  // The push-notification device token of this client; may be empty.
  virtual QString clientDeviceToken() const = 0;
  virtual VoipConfig voipConfig() const = 0;
  virtual AudioSetConfig audioSetConfig() const = 0;

  // Who asks the user about a server certificate that does not verify; null when nobody can, and
  // such a certificate then stays refused. Not owned.
  virtual ServerCertificateTrustAsker* serverCertificateTrustAsker() const { return nullptr; }
  // Where the certificates the user trusted are pinned; the application's store unless the host
  // keeps its own. Not owned.
  virtual ServerCertificatePinStore* serverCertificatePinStore() const;
  // The fingerprint of the certificate that the user of this profile trusted for the address (the
  // first time or in place of a changed one); empty when none is known. The pins are shared by the
  // whole application, so this only decides how a changed certificate is worded.
  virtual QByteArray certificateTrustedByThisProfile(const HostPort& hostPort) const;
  virtual void rememberCertificateTrustedByThisProfile(const HostPort& hostPort, const QByteArray& sha256Fingerprint);

 signals:
  void voipConfigChanged();
  void audioSetConfigChanged();
  void proxySettingsChanged();
};
