/*
 * Carries the TLS settings of a server as one value that can be stored as bytes, compared and
 * printed. The writer and the reader name no fields: they agree only on the order of four values,
 * so toByteArray and fromByteArray must change together. Bytes that fail to decode are logged and
 * give a default-constructed object.
 */
#include "model_types/ServerSslOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

ServerSslOptions::ServerSslOptions(bool isUseCaCertificateForSsl, const QString& caCertificateInPem,
                                   const QString& caCertificatePrivateKey, const QString& privateKeyPassword)
    : m_isNull(false),
      m_isUseCaCertificateForSsl(isUseCaCertificateForSsl),
      m_caCertificateInPem(caCertificateInPem),
      m_caCertificatePrivateKey(caCertificatePrivateKey),
      m_privateKeyPassword(privateKeyPassword) {}

const ServerSslOptions& ServerSslOptions::defaultValue() {
  // Built once, on the first call, and returned by reference. It goes through the value
  // constructor, so m_isNull is false although the texts are empty.
  static const ServerSslOptions options(false, QString(), QString(), QString());
  return options;
}

QByteArray ServerSslOptions::toByteArray() const {
  ArgList args;
  // m_isNull is not written: bytes that decode without an error give an object with m_isNull
  // false.
  args.appendBool(m_isUseCaCertificateForSsl);
  args.appendString(m_caCertificateInPem);
  args.appendString(m_caCertificatePrivateKey);
  args.appendString(m_privateKeyPassword);
  return args.data();
}

ServerSslOptions ServerSslOptions::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  // Separate locals fix the order of the reads; as constructor arguments the calls could run in
  // any order.
  const bool isUseCaCertificateForSsl = reader.nextBool();
  const QString caCertificateInPem = reader.nextString();
  const QString caCertificatePrivateKey = reader.nextString();
  const QString privateKeyPassword = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return ServerSslOptions();
  }
  return ServerSslOptions(isUseCaCertificateForSsl, caCertificateInPem, caCertificatePrivateKey, privateKeyPassword);
}

QString ServerSslOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_isUseCaCertificateForSsl"), m_isUseCaCertificateForSsl);
  // The private key and its password are not printed, so two objects can print alike and still
  // compare unequal.
  helper.append(QStringLiteral("m_caCertificateInPem"), m_caCertificateInPem);
  return helper.toString();
}

bool ServerSslOptions::operator==(const ServerSslOptions& other) const {
  return m_isNull == other.m_isNull && m_isUseCaCertificateForSsl == other.m_isUseCaCertificateForSsl &&
         m_caCertificateInPem == other.m_caCertificateInPem &&
         m_caCertificatePrivateKey == other.m_caCertificatePrivateKey &&
         m_privateKeyPassword == other.m_privateKeyPassword;
}
