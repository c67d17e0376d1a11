#include "tests/peer/PeerCertificates.h"

#include <QCryptographicHash>
#include <QDebug>

#include "tests/peer/PeerLog.h"
#include "tests/peer/impl/CertificateMaker.h"

using peer_impl::CertificateMaker;
using peer_impl::CertificateRequest;
using peer_impl::PemCredential;

namespace {

constexpr long kDaySeconds = 24L * 3600;

const QStringList kLoopbackNames = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};

PeerCredential toCredential(const PemCredential& pem) {
  PeerCredential credential;
  if (pem.isNull()) {
    return credential;
  }
  credential.certificate = QSslCertificate(pem.certificatePem, QSsl::Pem);
  credential.privateKey = QSslKey(pem.privateKeyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
  credential.chain = {credential.certificate};
  if (credential.isNull()) {
    qCCritical(peerLog) << "Test certificate: Qt cannot read the PEM made by OpenSSL";
  }
  return credential;
}

CertificateRequest serverRequest(const QString& commonName, const QStringList& names) {
  CertificateRequest request;
  request.commonName = commonName;
  request.alternativeNames = names;
  return request;
}

}  // namespace

const PeerCertificates& PeerCertificates::forTestRun() {
  static const std::unique_ptr<PeerCertificates> certificates = create();
  return *certificates;
}

std::unique_ptr<PeerCertificates> PeerCertificates::create() {
  std::unique_ptr<PeerCertificates> set(new PeerCertificates());

  CertificateRequest authorityRequest;
  authorityRequest.commonName = QStringLiteral("Quelda Test Peer Authority");
  authorityRequest.isAuthority = true;
  const PemCredential authority = CertificateMaker::makeSelfSigned(authorityRequest);
  set->m_authority = toCredential(authority);
  if (authority.isNull()) {
    return set;
  }

  CertificateRequest expired = serverRequest(QStringLiteral("127.0.0.1"), kLoopbackNames);
  expired.notBeforeOffsetSeconds = -30 * kDaySeconds;
  expired.notAfterOffsetSeconds = -kDaySeconds;

  // In the order of PeerCertificateKind.
  set->m_servers = {
      toCredential(CertificateMaker::makeSigned(serverRequest(QStringLiteral("127.0.0.1"), kLoopbackNames), authority)),
      toCredential(CertificateMaker::makeSelfSigned(serverRequest(QStringLiteral("127.0.0.1"), kLoopbackNames))),
      toCredential(CertificateMaker::makeSelfSigned(serverRequest(QStringLiteral("127.0.0.1"), kLoopbackNames))),
      toCredential(CertificateMaker::makeSigned(expired, authority)),
      toCredential(CertificateMaker::makeSigned(
          serverRequest(QStringLiteral("other.invalid"), {QStringLiteral("DNS:other.invalid")}), authority)),
  };
  return set;
}

PeerCertificates::~PeerCertificates() = default;

bool PeerCertificates::isValid() const {
  if (m_authority.isNull() || m_servers.size() != int(PeerCertificateKind::OtherHost) + 1) {
    return false;
  }
  for (const PeerCredential& credential : m_servers) {
    if (credential.isNull()) {
      return false;
    }
  }
  return true;
}

const PeerCredential& PeerCertificates::credential(PeerCertificateKind kind) const {
  static const PeerCredential kNull;
  const int index = int(kind);
  return index >= 0 && index < m_servers.size() ? m_servers.at(index) : kNull;
}

QByteArray PeerCertificates::sha256Fingerprint(const QSslCertificate& certificate) {
  return certificate.digest(QCryptographicHash::Sha256);
}
