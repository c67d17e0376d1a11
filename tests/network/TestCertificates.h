#pragma once
// Certificates made for the test run only: a throw-away certificate authority with a server
// certificate it signed, and self-signed server certificates (one as the server's own, one that
// replaces it, one long expired). All P-256 with SHA-256, for 127.0.0.1 and localhost unless said.
#include <QSslCertificate>
#include <QSslKey>

struct TestIdentity {
  QSslCertificate certificate;
  QSslKey key;
};

class TestCertificates {
 public:
  // Made once per test executable, on first use.
  static const TestCertificates& instance();

  QSslCertificate authority;
  TestIdentity signedByAuthority;
  // Signed by the authority, but for chat.example.org only.
  TestIdentity signedByAuthorityForOtherHost;
  TestIdentity selfSigned;
  TestIdentity changedSelfSigned;
  TestIdentity selfSignedForOtherHost;
  TestIdentity expiredSelfSigned;
};
