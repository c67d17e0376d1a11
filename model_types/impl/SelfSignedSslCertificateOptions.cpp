#include "model_types/SelfSignedSslCertificateOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

SelfSignedSslCertificateOptions::SelfSignedSslCertificateOptions(const QByteArray& caCertificateInPem,
                                                                 const QByteArray& privateKeyInPem)
    : m_isNull(false), m_caCertificateInPem(caCertificateInPem), m_privateKeyInPem(privateKeyInPem) {}

QByteArray SelfSignedSslCertificateOptions::toByteArray() const {
  if (m_isNull)
    return QByteArray();
  ArgList args;
  args.appendByteArray(m_caCertificateInPem);
  args.appendByteArray(m_privateKeyInPem);
  return args.data();
}

SelfSignedSslCertificateOptions SelfSignedSslCertificateOptions::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return SelfSignedSslCertificateOptions();
  ArgReader reader(bytes);
  const QByteArray caCertificateInPem = reader.nextByteArray();
  const QByteArray privateKeyInPem = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return SelfSignedSslCertificateOptions();
  }
  return SelfSignedSslCertificateOptions(caCertificateInPem, privateKeyInPem);
}

QString SelfSignedSslCertificateOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_caCertificateInPem.size()"), m_caCertificateInPem.size());
  helper.append(QStringLiteral("m_privateKeyInPem.size()"), m_privateKeyInPem.size());
  return helper.toString();
}

bool SelfSignedSslCertificateOptions::operator==(const SelfSignedSslCertificateOptions& other) const {
  return m_isNull == other.m_isNull && m_caCertificateInPem == other.m_caCertificateInPem &&
         m_privateKeyInPem == other.m_privateKeyInPem;
}
