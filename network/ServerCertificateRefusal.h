#pragma once
// Why a connection refused the certificate its server showed, with what the user needs to see to
// decide about it. A connection never sends anything over a refused certificate.
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "core/misc/HostPort.h"

class ServerCertificateRefusal {
 public:
  enum Reason : int {
    // The certificate does not verify only because it is self-signed or names another host, and
    // no fingerprint is pinned for this server: the user may look at the fingerprint and trust it.
    UntrustedCertificate = 1,
    // Such a certificate, but the fingerprint pinned for this server is another one: somebody
    // may be in the middle, or the company renewed its certificate. Reported, and never asked about
    // by itself: only when the user asks to trust the new one, with both fingerprints shown.
    ChangedCertificate = 2,
    // Anything else is wrong (expired, not yet valid, revoked, bad signature, no certificate ...).
    InvalidCertificate = 3,
  };

  // Bytes of a SHA-256 fingerprint.
  static constexpr int Sha256Size = 32;

  ServerCertificateRefusal() = default;
  ServerCertificateRefusal(Reason reason, const HostPort& hostPort, const QByteArray& sha256Fingerprint,
                           const QByteArray& pinnedSha256Fingerprint, const QString& subjectName,
                           const QString& issuerName, qint64 expiryUtcMillis, const QStringList& errorNames);

  bool isNull() const { return m_isNull; }
  Reason reason() const { return m_reason; }
  // The server address the connection was made for; its pin is looked up under this address.
  const HostPort& hostPort() const { return m_hostPort; }
  // SHA-256 of the server's own certificate (DER), raw bytes.
  const QByteArray& sha256Fingerprint() const { return m_sha256Fingerprint; }
  // The fingerprint pinned for this server when the connection started; empty when none was.
  const QByteArray& pinnedSha256Fingerprint() const { return m_pinnedSha256Fingerprint; }
  const QString& subjectName() const { return m_subjectName; }
  const QString& issuerName() const { return m_issuerName; }
  qint64 expiryUtcMillis() const { return m_expiryUtcMillis; }
  // The TLS verification errors by name ("SelfSignedCertificate", "CertificateExpired", ...).
  const QStringList& errorNames() const { return m_errorNames; }

  // Only a certificate refused for want of a pin is one the user is asked about as it comes.
  bool canBeTrustedByUser() const { return !m_isNull && m_reason == UntrustedCertificate; }
  // A changed certificate may take the place of the pinned one, but only after the user asked
  // for it and then trusted it in a question that showed both fingerprints.
  bool canReplaceThePinOnRequest() const;

  // Whether the user of this profile trusted the pinned certificate (false when another profile
  // of this computer did, or nobody knows who): only the wording of a changed certificate
  // depends on it, so that a profile that never trusted anything is not told it did.
  bool isPinTrustedByThisProfile() const { return m_isPinTrustedByThisProfile; }
  ServerCertificateRefusal withPinTrustedByThisProfile(bool isTrustedByThisProfile) const;

  // Upper-case hex pairs joined by ':', the form certificate tools print.
  static QString fingerprintText(const QByteArray& fingerprint);
  // The explanation the user sees, in the display language; a changed certificate's shows both
  // fingerprints.
  QString displayText() const;
  // What the user is asked before trusting the certificate, in the display language.
  QString questionText() const;

  bool operator==(const ServerCertificateRefusal& other) const;
  bool operator!=(const ServerCertificateRefusal& other) const { return !(*this == other); }

  QString toString() const;

 private:
  QString serverText() const;
  QString changedCertificateText(const QString& middleSentence) const;

  bool m_isNull = true;
  Reason m_reason = InvalidCertificate;
  HostPort m_hostPort;
  QByteArray m_sha256Fingerprint;
  QByteArray m_pinnedSha256Fingerprint;
  QString m_subjectName;
  QString m_issuerName;
  qint64 m_expiryUtcMillis = 0;
  QStringList m_errorNames;
  bool m_isPinTrustedByThisProfile = false;
};

Q_DECLARE_METATYPE(ServerCertificateRefusal)
