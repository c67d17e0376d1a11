#pragma once
// The fingerprints of the server certificates that the user of a profile trusted, one per server
// address. The pins that connections check are the application's (ServerCertificatePinStore) and
// shared by every profile; this only tells whether it was this profile that trusted a pin, so that
// a changed certificate is worded for what the profile did. Per-profile section
// "trusted-server-certificates".
#include <QByteArray>
#include <QList>
#include <QMap>

#include "config/ConfigSectionBase.h"

class HostPort;
class Profile;
class ServerCertificatePinStore;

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

  // Pins made before profiles kept these records were trusted by whoever used their server then,
  // and the wording of a changed certificate keeps that meaning for them. Once, before any profile
  // connects: each such pin is recorded for the profiles whose login server it is, unless a profile
  // records it already (it is then a later pin: whoever else uses the server did not trust it) or
  // the profile records a fingerprint of its own for that server. Profiles made afterwards are
  // told that this computer trusted the pin.
  static void recordEarlierPinsForTheirProfiles(const QList<Profile*>& profiles, ServerCertificatePinStore* pins);

 private:
  // By the address's key: the host percent-encoded in lower case, ':' and the port.
  QMap<QString, QByteArray> m_fingerprints;
};
