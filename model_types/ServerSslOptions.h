#pragma once
// The certificate of the server's TLS listener: a trusted CA certificate with its private key, or
// (when not used) the server's self-signed one. The private key and its password are secrets: the
// debug text leaves them out, their lengths too.
#include <QByteArray>
#include <QString>

class ServerSslOptions {
 public:
  // The null record.
  ServerSslOptions() = default;
  ServerSslOptions(bool isUseCaCertificateForSsl, const QString& caCertificateInPem,
                   const QString& caCertificatePrivateKey, const QString& privateKeyPassword);

  bool isNull() const { return m_isNull; }
  // False: TLS uses the self-signed certificate (SelfSignedSslCertificateOptions).
  bool isUseCaCertificateForSsl() const { return m_isUseCaCertificateForSsl; }
  const QString& caCertificateInPem() const { return m_caCertificateInPem; }
  // PEM text, RSA or EC, possibly encrypted with privateKeyPassword().
  const QString& caCertificatePrivateKey() const { return m_caCertificatePrivateKey; }
  const QString& privateKeyPassword() const { return m_privateKeyPassword; }

  // The self-signed certificate, no CA certificate.
  static const ServerSslOptions& defaultValue();

  // A positional argument list of the four fields, also for the null record (its fields are
  // empty), so that the bytes read back as a record that is not null.
  QByteArray toByteArray() const;
  // Unreadable bytes, empty ones included, are logged and give the null record.
  static ServerSslOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const ServerSslOptions& other) const;
  bool operator!=(const ServerSslOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  bool m_isUseCaCertificateForSsl = false;
  QString m_caCertificateInPem;
  QString m_caCertificatePrivateKey;
  QString m_privateKeyPassword;
};
