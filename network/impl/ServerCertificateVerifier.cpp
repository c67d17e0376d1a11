/*
 * Turns the TLS errors of a certificate into a decision: a null refusal to accept it, or a refusal
 * with its reason. The pin counts only when every error is a pinnable one; no pin then means
 * untrusted, another pin means changed, and an equal pin accepts.
 */
#include "network/impl/ServerCertificateVerifier.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSslCertificate>
#include <QSslError>

#include "core/misc/HostPort.h"
#include "network_util/NetworkToStringHelper.h"

namespace network_impl {

namespace {

bool isPinnable(QSslError::SslError error) {
  return error == QSslError::SelfSignedCertificate || error == QSslError::HostNameMismatch;
}

QString firstOrEmpty(const QStringList& list) { return list.isEmpty() ? QString() : list.constFirst(); }

}  // namespace

QByteArray ServerCertificateVerifier::sha256Fingerprint(const QSslCertificate& certificate) {
  return certificate.isNull() ? QByteArray() : certificate.digest(QCryptographicHash::Sha256);
}

ServerCertificateRefusal ServerCertificateVerifier::check(const HostPort& hostPort,
                                                          const QSslCertificate& serverCertificate,
                                                          const QList<QSslError>& errors,
                                                          const QByteArray& pinnedSha256Fingerprint) {
  if (errors.isEmpty()) return ServerCertificateRefusal();

  // Without a certificate there is nothing to compare with a pin, so the result is
  // InvalidCertificate whatever the errors are.
  bool allPinnable = !serverCertificate.isNull();
  QStringList errorNames;
  for (const QSslError& error : errors) {
    errorNames.append(NetworkToStringHelper::toShortEnumValueName(NetworkToStringHelper::name(error.error())));
    // One other error decides: self-signed with a host name mismatch stays pinnable, but adding an
    // expired certificate makes it invalid even if the pin matches. The loop still runs to the
    // end, so the refusal names all errors.
    allPinnable = allPinnable && isPinnable(error.error());
  }
  const QByteArray fingerprint = sha256Fingerprint(serverCertificate);

  ServerCertificateRefusal::Reason reason = ServerCertificateRefusal::InvalidCertificate;
  if (allPinnable) {
    if (pinnedSha256Fingerprint.isEmpty()) {
      reason = ServerCertificateRefusal::UntrustedCertificate;
    } else if (pinnedSha256Fingerprint != fingerprint) {
      reason = ServerCertificateRefusal::ChangedCertificate;
    } else {
      // The pin matches and only pinnable errors occurred, so these may be ignored.
      return ServerCertificateRefusal();
    }
  }
  return ServerCertificateRefusal(
      reason, hostPort, fingerprint, pinnedSha256Fingerprint,
      firstOrEmpty(serverCertificate.subjectInfo(QSslCertificate::CommonName)),
      firstOrEmpty(serverCertificate.issuerInfo(QSslCertificate::CommonName)),
      serverCertificate.isNull() ? 0 : serverCertificate.expiryDate().toMSecsSinceEpoch(), errorNames);
}

}  // namespace network_impl
