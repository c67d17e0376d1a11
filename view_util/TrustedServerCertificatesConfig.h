#pragma once
// The fingerprints of the server certificates that the user of a profile trusted, one per server
// address. The pins that connections check are the application's (ServerCertificatePinStore) and
// shared by every profile; this only tells whether it was this profile that trusted a pin, so that
// a changed certificate is worded for what the profile did. Per-profile section
// "trusted-server-certificates".
#include <QByteArray>
#include <QMap>

#include "config/ConfigSectionBase.h"

class HostPort;

class TrustedServerCertificatesConfig : public ConfigSectionBase<TrustedServerCertificatesConfig> {
 public:
  static const QString ClassName;

  TrustedServerCertificatesConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const TrustedServerCertificatesConfig& other) const {
    return m_fingerprints == other.m_fingerprints;
  }

  // The SHA-256 fingerprint trusted for the address (host compared without case); empty when none.
  QByteArray fingerprintFor(const HostPort& hostPort) const;
  // Replaces the address's fingerprint; an invalid address or a fingerprint of another size is
  // not kept.
  void setFingerprintFor(const HostPort& hostPort, const QByteArray& sha256Fingerprint);

 private:
  // By the address's key: the host percent-encoded in lower case, ':' and the port.
  QMap<QString, QByteArray> m_fingerprints;
};
