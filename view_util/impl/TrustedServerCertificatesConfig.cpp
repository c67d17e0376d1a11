#include "view_util/TrustedServerCertificatesConfig.h"

#include <QUrl>

#include "core/misc/HostPort.h"

namespace {
const QString kEntriesKey = QStringLiteral("m_fingerprints");
constexpr int kSha256Size = 32;

QString keyOf(const HostPort& hostPort) {
  return QString::fromLatin1(QUrl::toPercentEncoding(hostPort.host().trimmed().toLower())) + QLatin1Char(':') +
         QString::number(hostPort.port());
}
}  // namespace

const QString TrustedServerCertificatesConfig::ClassName = QStringLiteral("TrustedServerCertificatesConfig");

TrustedServerCertificatesConfig::TrustedServerCertificatesConfig()
    : ConfigSectionBase(QStringLiteral("trusted-server-certificates")) {
  fromOpts(Opts());
}

// One entry a server: its key, a space and the fingerprint in hex.
Opts TrustedServerCertificatesConfig::toOpts() const {
  QStringList entries;
  for (auto it = m_fingerprints.cbegin(); it != m_fingerprints.cend(); ++it)
    entries.append(it.key() + QLatin1Char(' ') + QString::fromLatin1(it.value().toHex()));
  Opts opts;
  opts.putStringList(kEntriesKey, entries);
  return opts;
}

void TrustedServerCertificatesConfig::fromOpts(const Opts& opts) {
  m_fingerprints.clear();
  for (const QString& entry : opts.getStringList(kEntriesKey, QStringList())) {
    const QString key = entry.section(QLatin1Char(' '), 0, 0);
    const QByteArray fingerprint = QByteArray::fromHex(entry.section(QLatin1Char(' '), 1).toLatin1());
    if (!key.isEmpty() && fingerprint.size() == kSha256Size) m_fingerprints.insert(key, fingerprint);
  }
}

bool TrustedServerCertificatesConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const TrustedServerCertificatesConfig&>(other);
}

QByteArray TrustedServerCertificatesConfig::fingerprintFor(const HostPort& hostPort) const {
  return hostPort.isValid() ? m_fingerprints.value(keyOf(hostPort)) : QByteArray();
}

void TrustedServerCertificatesConfig::setFingerprintFor(const HostPort& hostPort, const QByteArray& sha256Fingerprint) {
  if (!hostPort.isValid() || sha256Fingerprint.size() != kSha256Size) return;
  m_fingerprints.insert(keyOf(hostPort), sha256Fingerprint);
}
