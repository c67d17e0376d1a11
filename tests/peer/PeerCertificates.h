#pragma once
// Throw-away certificates for one test run: a certificate authority and the server certificates a
// test can make the peer present. Every key is a fresh P-256 key and every signature SHA-256, which
// Debian's OpenSSL accepts at its default security level. Nothing here is ever written to disk
// unless a caller does so.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>

#include <memory>

enum class PeerCertificateKind {
  // Signed by the test authority, for 127.0.0.1 and localhost: verifies once the CA is trusted.
  AuthoritySigned,
  // Self-signed, for 127.0.0.1 and localhost: fails verification with SelfSignedCertificate only.
  SelfSigned,
  // Another self-signed certificate with the same names and a new key: a server whose certificate
  // changed since it was pinned.
  ChangedSelfSigned,
  // Signed by the test authority, but its validity ended yesterday.
  Expired,
  // Signed by the test authority for "other.invalid" only: a host-name mismatch at 127.0.0.1.
  OtherHost,
  // Signed by the test authority, but valid only from tomorrow on: a client whose clock is far
  // behind the server's.
  NotYetValid,
};

// A certificate with its private key and the chain the server sends (the certificate alone).
struct PeerCredential {
  QSslCertificate certificate;
  QSslKey privateKey;
  QList<QSslCertificate> chain;

  bool isNull() const { return certificate.isNull() || privateKey.isNull(); }
};

class PeerCertificates {
 public:
  // The set of the test run: made on first use, then shared by every peer of the process.
  static const PeerCertificates& forTestRun();
  // A new independent set (another "company"), for tests that need a second authority.
  static std::unique_ptr<PeerCertificates> create();
  // The set kept in the folder (made there, owner-only, when the folder holds none), so that a
  // certificate a client pinned stays the same over restarts of a peer run by hand. Null when the
  // folder holds an unreadable set or cannot be written.
  static std::unique_ptr<PeerCertificates> loadOrCreateIn(const QString& folderPath);

  ~PeerCertificates();
  PeerCertificates(const PeerCertificates&) = delete;
  PeerCertificates& operator=(const PeerCertificates&) = delete;

  // False when OpenSSL failed to make any of them (logged).
  bool isValid() const;
  // The authority a client is told to trust.
  const QSslCertificate& authorityCertificate() const { return m_authority.certificate; }
  const PeerCredential& credential(PeerCertificateKind kind) const;

  // The SHA-256 digest of the certificate's DER form: what a client pins.
  static QByteArray sha256Fingerprint(const QSslCertificate& certificate);

 private:
  PeerCertificates() = default;

  PeerCredential m_authority;
  QList<PeerCredential> m_servers;
};
