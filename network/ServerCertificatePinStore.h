#pragma once
// The fingerprints of server certificates that the user chose to trust although they do not
// verify, one per server address, for the whole application (every profile and the sender of
// requests made before login share it). Kept in the application's settings. GUI thread only:
// connections receive the pin of their server by value when they are made.
#include <QByteArray>
#include <QObject>

#include <memory>

class HostPort;
class QSettings;
class ServerCertificateRefusal;

class ServerCertificatePinStore : public QObject {
  Q_OBJECT

 public:
  // The application's store, in its settings; made on first use and kept to the end.
  static ServerCertificatePinStore* instance();
  // A store of its own in the given settings file.
  explicit ServerCertificatePinStore(const QString& settingsFilePath, QObject* parent = nullptr);
  ~ServerCertificatePinStore() override;

  // The SHA-256 fingerprint pinned for the address (host compared without case); empty when none.
  QByteArray pinnedFingerprint(const HostPort& hostPort) const;

  // Pins the certificate of a refusal after the user was shown its fingerprint and accepted it.
  // Only a certificate refused for want of a pin is pinned, and only while its server still has
  // none: a changed certificate never replaces a pin this way. Returns whether it was pinned.
  bool pinAcceptedCertificate(const ServerCertificateRefusal& acceptedRefusal);
  // Pins the changed certificate of a refusal in place of the pin it was refused against, after
  // the user asked to trust it and accepted it with both fingerprints shown. Only while that pin
  // is still the server's: an answer about a pin that has changed meanwhile replaces nothing.
  // Returns whether it was pinned.
  bool replacePinByChangedCertificate(const ServerCertificateRefusal& acceptedRefusal);
  // Forgets the pin of the address, so that its next certificate is asked about again.
  bool removePin(const HostPort& hostPort);

  // Pins made before each profile recorded the certificates its user trusted do not tell whose
  // they are. They are handed to the profiles once; the store keeps beside the pins that it was done.
  bool wereEarlierPinsHandedToProfiles() const;
  void setEarlierPinsHandedToProfiles();

 signals:
  void pinsChanged();

 private:
  ServerCertificatePinStore(std::unique_ptr<QSettings> settings, QObject* parent);
  static QString keyOf(const HostPort& hostPort);
  void store(const ServerCertificateRefusal& acceptedRefusal);

  std::unique_ptr<QSettings> m_settings;
};
