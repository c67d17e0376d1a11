#pragma once
// The self-signed certificate and its private key that the server made for its TLS listener. The
// key is a secret: the debug text shows the byte counts of both and never their contents.
#include <QByteArray>
#include <QString>

class SelfSignedSslCertificateOptions {
 public:
  // The null record.
  SelfSignedSslCertificateOptions() = default;
  SelfSignedSslCertificateOptions(const QByteArray& caCertificateInPem, const QByteArray& privateKeyInPem);

  bool isNull() const { return m_isNull; }
  const QByteArray& caCertificateInPem() const { return m_caCertificateInPem; }
  const QByteArray& privateKeyInPem() const { return m_privateKeyInPem; }

  // A positional argument list; the null record is written as empty bytes.
  QByteArray toByteArray() const;
  // Empty bytes give the null record silently; unreadable bytes are logged and give it too.
  static SelfSignedSslCertificateOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const SelfSignedSslCertificateOptions& other) const;
  bool operator!=(const SelfSignedSslCertificateOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QByteArray m_caCertificateInPem;
  QByteArray m_privateKeyInPem;
};
