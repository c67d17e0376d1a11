#pragma once
#include <QByteArray>
#include <QList>

#include "network/ServerCertificateRefusal.h"

class HostPort;
class QSslCertificate;
class QSslError;

namespace network_impl {

// Decides about the verification errors of a server certificate. A certificate that verifies is
// always accepted. One that fails only for being self-signed or for naming another host (servers
// may run on a certificate of their own) is accepted only when its SHA-256 fingerprint is the one
// pinned for the server; every other error refuses it.
class ServerCertificateVerifier {
 public:
  ServerCertificateVerifier() = delete;

  // A null refusal means: accept, and ignore exactly these errors.
  static ServerCertificateRefusal check(const HostPort& hostPort, const QSslCertificate& serverCertificate,
                                        const QList<QSslError>& errors, const QByteArray& pinnedSha256Fingerprint);

  static QByteArray sha256Fingerprint(const QSslCertificate& certificate);
};

}  // namespace network_impl
