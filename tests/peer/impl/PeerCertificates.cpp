/*
 * Makes the test certificates: one authority and one server credential for each
 * PeerCertificateKind, either in memory or kept in a folder. CertificateMaker delivers PEM text,
 * which toCredential turns into Qt objects. A server credential's position in m_servers is the
 * numeric value of its kind, so creating, storing and loading must keep that order. Failures
 * travel as null credentials until isValid finds them.
 */
#include "tests/peer/PeerCertificates.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

#include "tests/peer/PeerLog.h"
#include "tests/peer/impl/CertificateMaker.h"

using peer_impl::CertificateMaker;
using peer_impl::CertificateRequest;
using peer_impl::PemCredential;

namespace {

constexpr long kDaySeconds = 24L * 3600;

// Both forms are listed so that a client may connect by address or by name without a host
// mismatch.
const QStringList kLoopbackNames = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};

// A null input gives a null credential without a further log line; only PEM that Qt cannot read is
// logged here. The key is read as an elliptic-curve key, so CertificateMaker has to produce that
// kind.
PeerCredential toCredential(const PemCredential& pem) {
  PeerCredential credential;
  if (pem.isNull()) {
    return credential;
  }
  credential.certificate = QSslCertificate(pem.certificatePem, QSsl::Pem);
  credential.privateKey = QSslKey(pem.privateKeyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
  // The chain holds the server's own certificate only, so a client must already know the authority
  // to verify it.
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

// Relies on NotYetValid being the last kind and on the values running from 0 without gaps. A kind
// added after it would not be made until this line names the new last one.
constexpr int kServerCount = int(PeerCertificateKind::NotYetValid) + 1;

PemCredential makeServer(PeerCertificateKind kind, const PemCredential& authority) {
  CertificateRequest loopback = serverRequest(QStringLiteral("127.0.0.1"), kLoopbackNames);
  switch (kind) {
    case PeerCertificateKind::AuthoritySigned:
      return CertificateMaker::makeSigned(loopback, authority);
    case PeerCertificateKind::SelfSigned:
    // Both kinds make the same request, so any difference between their certificates comes from
    // the separate calls to makeSelfSigned.
    case PeerCertificateKind::ChangedSelfSigned:
      return CertificateMaker::makeSelfSigned(loopback);
    case PeerCertificateKind::Expired:
      // Valid from 30 days ago until yesterday, that is from -2592000 to -86400 seconds around
      // now. Names and signature are in order, so the date is the only fault.
      loopback.notBeforeOffsetSeconds = -30 * kDaySeconds;
      loopback.notAfterOffsetSeconds = -kDaySeconds;
      return CertificateMaker::makeSigned(loopback, authority);
    case PeerCertificateKind::OtherHost:
      // Signed by the same authority with no dates changed, so only the host name fails to match
      // the loopback address.
      return CertificateMaker::makeSigned(
          serverRequest(QStringLiteral("other.invalid"), {QStringLiteral("DNS:other.invalid")}), authority);
    case PeerCertificateKind::NotYetValid:
      loopback.notBeforeOffsetSeconds = kDaySeconds;
      loopback.notAfterOffsetSeconds = 30 * kDaySeconds;
      return CertificateMaker::makeSigned(loopback, authority);
  }
  return PemCredential();
}

}  // namespace

const PeerCertificates& PeerCertificates::forTestRun() {
  // Built at the first call and shared for the rest of the process. Creation can fail, so callers
  // still need isValid.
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
  // Nothing can be signed without the authority. The set goes back with no servers, which isValid
  // reports as false.
  if (authority.isNull()) {
    return set;
  }

  // In the order of PeerCertificateKind.
  for (int i = 0; i < kServerCount; ++i) set->m_servers.append(toCredential(makeServer(PeerCertificateKind(i), authority)));
  return set;
}

namespace {

// A negative index means the authority: -1 with ".pem" gives authority.pem, and 3 with ".key"
// gives server-3.key.
QString credentialFilePath(const QString& folderPath, int index, const char* suffix) {
  return QDir(folderPath).filePath(index < 0 ? QStringLiteral("authority") + QLatin1String(suffix)
                                             : QStringLiteral("server-%1").arg(index) + QLatin1String(suffix));
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // Set while the file is still empty, before the bytes are written.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give no bytes, which become a null certificate or key that
// isValid later catches.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PeerCredential readCredential(const QString& folderPath, int index) {
  PeerCredential credential;
  credential.certificate = QSslCertificate(readAll(credentialFilePath(folderPath, index, ".pem")), QSsl::Pem);
  credential.privateKey =
      QSslKey(readAll(credentialFilePath(folderPath, index, ".key")), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
  credential.chain = {credential.certificate};
  return credential;
}

bool writeCredential(const QString& folderPath, int index, const PeerCredential& credential) {
  return writeOwnerOnly(credentialFilePath(folderPath, index, ".pem"), credential.certificate.toPem()) &&
         writeOwnerOnly(credentialFilePath(folderPath, index, ".key"), credential.privateKey.toPem());
}

}  // namespace

// The authority's certificate file decides between loading a kept set and making a new one.
// Returns null if a file cannot be written or the set is incomplete; a damaged kept set is not
// replaced.
std::unique_ptr<PeerCertificates> PeerCertificates::loadOrCreateIn(const QString& folderPath) {
  if (QFile::exists(credentialFilePath(folderPath, -1, ".pem"))) {
    std::unique_ptr<PeerCertificates> set(new PeerCertificates());
    set->m_authority = readCredential(folderPath, -1);
    const PemCredential authority{readAll(credentialFilePath(folderPath, -1, ".pem")),
                                  readAll(credentialFilePath(folderPath, -1, ".key"))};
    for (int i = 0; i < kServerCount; ++i) {
      // A set kept by an earlier peer lacks the kinds added since: they are made beside it, by its
      // authority, so that the certificates a client pinned stay.
      if (!QFile::exists(credentialFilePath(folderPath, i, ".pem")) &&
          !writeCredential(folderPath, i, toCredential(makeServer(PeerCertificateKind(i), authority))))
        return nullptr;
      // Certificates just made are read back too, so the set matches what the folder holds.
      set->m_servers.append(readCredential(folderPath, i));
    }
    if (!set->isValid()) return nullptr;
    return set;
  }
  std::unique_ptr<PeerCertificates> set = create();
  if (!set->isValid() || !QDir().mkpath(folderPath)) return nullptr;
  QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!writeCredential(folderPath, -1, set->m_authority)) return nullptr;
  for (int i = 0; i < kServerCount; ++i) {
    if (!writeCredential(folderPath, i, set->m_servers.at(i))) return nullptr;
  }
  return set;
}

PeerCertificates::~PeerCertificates() = default;

bool PeerCertificates::isValid() const {
  if (m_authority.isNull() || m_servers.size() != kServerCount) {
    return false;
  }
  for (const PeerCredential& credential : m_servers) {
    if (credential.isNull()) {
      return false;
    }
  }
  return true;
}

// A kind without a credential, as in a set whose authority failed, yields a shared null
// credential, so the returned reference can always be used.
const PeerCredential& PeerCertificates::credential(PeerCertificateKind kind) const {
  static const PeerCredential kNull;
  const int index = int(kind);
  return index >= 0 && index < m_servers.size() ? m_servers.at(index) : kNull;
}

// Returns the 32 raw bytes of the digest, not hexadecimal text.
QByteArray PeerCertificates::sha256Fingerprint(const QSslCertificate& certificate) {
  return certificate.digest(QCryptographicHash::Sha256);
}
