// The certificates of the test run as a TLS client meets them at the peer: the authority-signed one
// verifies, every other kind fails with its own error, and a pin accepts exactly one certificate.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>

#include "PeerTestFixture.h"
#include "tests/peer/PeerCertificates.h"

namespace {

// Lets a probe client and a peer shake hands over TLS and compares what each end reports. A test
// picks the peer's certificate with setServerCertificate, then connects a probe, since a change
// does not reach connections already made. The client's outcome comes from waitForEncrypted and
// its error list, which errorCodes brings into a form that can be compared whole; the peer's
// outcome comes from signals. Those may fire before or after the client is done, so spies are
// created before connecting and a wait starts only when nothing has been counted yet.
QList<QSslError::SslError> errorCodes(const QList<QSslError>& errors) {
  QList<QSslError::SslError> codes;
  for (const QSslError& error : errors) {
    // OpenSSL can report one code several times in a handshake, so repeats are dropped: A, B, A
    // becomes A, B.
    if (!codes.contains(error.error())) {
      codes.append(error.error());
    }
  }
  // The order follows the enum values, so expected lists have to be written in ascending enum
  // order as well.
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace

class PeerTlsTest : public PeerTestFixture {};

TEST_F(PeerTlsTest, TheCertificatesOfTheRunAreP256WithSha256AndDistinct) {
  const PeerCertificates& certificates = PeerCertificates::forTestRun();
  ASSERT_TRUE(certificates.isValid());
  QSet<QByteArray> fingerprints;
  const QList<PeerCertificateKind> kinds = {PeerCertificateKind::AuthoritySigned, PeerCertificateKind::SelfSigned,
                                            PeerCertificateKind::ChangedSelfSigned, PeerCertificateKind::Expired,
                                            PeerCertificateKind::OtherHost, PeerCertificateKind::NotYetValid};
  for (const PeerCertificateKind kind : kinds) {
    const PeerCredential& credential = certificates.credential(kind);
    ASSERT_FALSE(credential.isNull());
    EXPECT_EQ(credential.privateKey.algorithm(), QSsl::Ec);
    EXPECT_EQ(credential.privateKey.length(), 256);
    EXPECT_EQ(credential.certificate.publicKey().algorithm(), QSsl::Ec);
    // QSslCertificate has no getter for the signature algorithm, so the text dump is searched for
    // it.
    EXPECT_TRUE(credential.certificate.toText().contains(QStringLiteral("ecdsa-with-SHA256")));
    fingerprints.insert(PeerCertificates::sha256Fingerprint(credential.certificate));
  }
  fingerprints.insert(PeerCertificates::sha256Fingerprint(certificates.authorityCertificate()));
  // Six kinds and the authority make 7. Two equal certificates would fall together in the set and
  // leave it at 6.
  EXPECT_EQ(fingerprints.size(), kinds.size() + 1);
  EXPECT_EQ(PeerCertificates::sha256Fingerprint(certificates.authorityCertificate()).size(), 32);
  // Made once per run; a new set is another authority.
  EXPECT_EQ(&PeerCertificates::forTestRun(), &certificates);
  EXPECT_NE(PeerCertificates::create()->authorityCertificate(), certificates.authorityCertificate());
}

TEST_F(PeerTlsTest, EachKindMeetsTheVerificationItWasMadeFor) {
  struct Case {
    const char* name;
    PeerCertificateKind kind;
    bool useLocalhostName;
    bool trustAuthority;
    QList<QSslError::SslError> expectedErrors;
  };
  const QList<Case> cases = {
      {"authority-signed at 127.0.0.1", PeerCertificateKind::AuthoritySigned, false, true, {}},
      {"authority-signed at localhost", PeerCertificateKind::AuthoritySigned, true, true, {}},
      {"authority not trusted", PeerCertificateKind::AuthoritySigned, false, false,
       {QSslError::UnableToGetLocalIssuerCertificate, QSslError::UnableToVerifyFirstCertificate}},
      {"self-signed", PeerCertificateKind::SelfSigned, false, true, {QSslError::SelfSignedCertificate}},
      {"changed self-signed", PeerCertificateKind::ChangedSelfSigned, false, true, {QSslError::SelfSignedCertificate}},
      {"expired", PeerCertificateKind::Expired, false, true, {QSslError::CertificateExpired}},
      {"other host", PeerCertificateKind::OtherHost, false, true, {QSslError::HostNameMismatch}},
      {"not yet valid", PeerCertificateKind::NotYetValid, false, true, {QSslError::CertificateNotYetValid}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // One peer serves all rounds, so the kind is set before the probe of the round connects.
    peer->setServerCertificate(testCase.kind);
    // A new spy each round keeps a failure of an earlier round from counting for this one.
    QSignalSpy tlsFailures(peer.get(), &ProtocolPeer::tlsHandshakeFailed);
    PeerProbeClient probe;
    // Left without the authority, the probe cannot find the issuer of the signed certificate,
    // which gives the two issuer errors of the third case.
    if (testCase.trustAuthority) {
      probe.setTrustedAuthorities({peer->caCertificate()});
    }
    probe.connectToPeer(testCase.useLocalhostName ? peer->localhostAddress() : peer->serverAddress());
    const bool encrypted = probe.waitForEncrypted();

    EXPECT_EQ(errorCodes(probe.sslErrors()), testCase.expectedErrors);
    EXPECT_EQ(encrypted, testCase.expectedErrors.isEmpty());
    if (encrypted) {
      EXPECT_EQ(probe.socket()->peerCertificate(), peer->serverCertificate());
    } else {
      // The peer learns that the client went away before TLS was up.
      EXPECT_TRUE(tlsFailures.count() > 0 || tlsFailures.wait());
    }
  }
}

TEST_F(PeerTlsTest, APinAcceptsItsCertificateAndNoChangedOne) {
  // Taken once from the self-signed kind and used in both rounds, so the certificate of the peer
  // is all that changes.
  const QByteArray pin = PeerCertificates::sha256Fingerprint(
      PeerCertificates::forTestRun().credential(PeerCertificateKind::SelfSigned).certificate);
  struct Case {
    const char* name;
    PeerCertificateKind kind;
    bool expectEncrypted;
  };
  const QList<Case> cases = {
      {"pinned self-signed", PeerCertificateKind::SelfSigned, true},
      {"changed certificate", PeerCertificateKind::ChangedSelfSigned, false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    peer->setServerCertificate(testCase.kind);
    QSignalSpy peerEncrypted(peer.get(), &ProtocolPeer::connectionEncrypted);
    QSignalSpy peerFailed(peer.get(), &ProtocolPeer::tlsHandshakeFailed);
    PeerProbeClient probe;
    // No authority is set here: the pin alone makes the self-signed certificate acceptable.
    probe.setPinnedFingerprint(pin);
    probe.connectToPeer(peer->serverAddress());
    EXPECT_EQ(probe.waitForEncrypted(), testCase.expectEncrypted);
    // The peer's side ends its handshake a moment after the client's.
    QSignalSpy& outcome = testCase.expectEncrypted ? peerEncrypted : peerFailed;
    EXPECT_TRUE(outcome.count() > 0 || outcome.wait());
  }
  // One round succeeded and one failed on a peer made for this test, so each total is 1.
  EXPECT_EQ(peer->encryptedConnectionCount(), 1);
  EXPECT_EQ(peer->tlsFailureCount(), 1);
}

// The peer sends each answer as it writes it: with Nagle's algorithm an answer written behind one
// not yet acknowledged would wait for the client's delayed acknowledgement.
TEST_F(PeerTlsTest, TheConnectionsOfThePeerSendWithoutDelay) {
  // The spy must exist before the probe connects, or a signal sent while connectedProbe waits
  // would be missed.
  QSignalSpy peerEncrypted(peer.get(), &ProtocolPeer::connectionEncrypted);
  connectedProbe();
  ASSERT_TRUE(peerEncrypted.count() > 0 || peerEncrypted.wait());
  const QList<QSslSocket*> sockets = peer->findChildren<QSslSocket*>();
  // Without this check the loop would pass with nothing tested if the sockets were not children of
  // the peer.
  ASSERT_FALSE(sockets.isEmpty());
  for (QSslSocket* socket : sockets)
    EXPECT_EQ(socket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}

TEST_F(PeerTlsTest, ACertificateChangeTakesEffectForNewConnectionsOnly) {
  PeerProbeClient* before = connectedProbe();
  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  EXPECT_EQ(peer->serverCertificate(),
            PeerCertificates::forTestRun().credential(PeerCertificateKind::ChangedSelfSigned).certificate);

  // This probe trusts the authority, so its failure shows that the self-signed certificate was
  // served.
  PeerProbeClient after;
  after.setTrustedAuthorities({peer->caCertificate()});
  after.connectToPeer(peer->serverAddress());
  EXPECT_FALSE(after.waitForEncrypted());
  EXPECT_TRUE(before->isEncrypted());
}

// A set that an earlier peer kept in its folder lacks the kinds added since: they are made by its
// own authority beside it, and the certificates a client may have pinned stay as they were.
TEST_F(PeerTlsTest, AKeptSetGetsTheKindsAddedSinceAndKeepsItsCertificates) {
  QTemporaryDir dir;
  const std::unique_ptr<PeerCertificates> made = PeerCertificates::loadOrCreateIn(dir.path());
  ASSERT_NE(made, nullptr);
  // The number of the kind is part of its file names, and the loop below uses it as the bound for
  // the kinds before it.
  const int added = int(PeerCertificateKind::NotYetValid);
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("server-%1.pem").arg(added))));
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("server-%1.key").arg(added))));

  const std::unique_ptr<PeerCertificates> kept = PeerCertificates::loadOrCreateIn(dir.path());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->authorityCertificate(), made->authorityCertificate());
  for (int kind = 0; kind < added; ++kind)
    EXPECT_EQ(kept->credential(PeerCertificateKind(kind)).certificate,
              made->credential(PeerCertificateKind(kind)).certificate);
  const QSslCertificate notYetValid = kept->credential(PeerCertificateKind::NotYetValid).certificate;
  EXPECT_EQ(notYetValid.issuerDisplayName(), kept->authorityCertificate().subjectDisplayName());
  EXPECT_GT(notYetValid.effectiveDate(), QDateTime::currentDateTimeUtc());
  // The kind made anew is written back, so the next load finds it.
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("server-%1.pem").arg(added))));
}
