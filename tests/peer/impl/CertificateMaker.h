#pragma once
// Makes keys and X.509 certificates with OpenSSL's C API; the results leave as PEM text so that
// no OpenSSL type crosses into the rest of the peer.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace peer_impl {

struct PemCredential {
  QByteArray certificatePem;
  QByteArray privateKeyPem;

  bool isNull() const { return certificatePem.isEmpty() || privateKeyPem.isEmpty(); }
};

struct CertificateRequest {
  QString commonName;
  // Subject alternative names in OpenSSL's form: "IP:127.0.0.1", "DNS:localhost".
  QStringList alternativeNames;
  bool isAuthority = false;
  // Validity relative to now, in seconds; negative values lie in the past.
  long notBeforeOffsetSeconds = -3600;
  long notAfterOffsetSeconds = 30L * 24 * 3600;
};

class CertificateMaker {
 public:
  CertificateMaker() = delete;

  // A certificate signed by its own new key. Null (logged) when OpenSSL fails.
  static PemCredential makeSelfSigned(const CertificateRequest& request);
  // A certificate with a new key, signed by the issuer. Null (logged) when OpenSSL fails.
  static PemCredential makeSigned(const CertificateRequest& request, const PemCredential& issuer);
};

}  // namespace peer_impl
