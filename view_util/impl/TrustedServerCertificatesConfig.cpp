/*
 * Keeps the SHA-256 certificate fingerprints that a profile trusts, in a map from a host-and-port
 * key to the 32 raw bytes, and converts that map to and from a string list in the options. Lookups
 * and inserts build their key through the same helper, so the case of a host name makes no
 * difference. A one-time step also copies pins from the pin store into the profiles that log in to
 * the pinned servers, then marks the store as done.
 */
#include "view_util/TrustedServerCertificatesConfig.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>

#include "core/misc/HostPort.h"
#include "network/ServerCertificatePinStore.h"
#include "view_util/LoginConfig.h"

namespace {
const QString kEntriesKey = QStringLiteral("m_fingerprints");
constexpr int kSha256Size = 32;

// Percent-encoding leaves neither a space nor a colon in the host part, so an entry can be cut at
// its first space and an IPv6 host cannot run into the port. "Chat.Example.org" with port 443
// gives "chat.example.org:443", and "::1" gives "%3A%3A1:443".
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

// Replaces the whole map. fromHex skips characters that are not hex digits, so the length check is
// what rejects a damaged entry; such entries are dropped silently. If a key occurs twice, the
// later entry wins.
void TrustedServerCertificatesConfig::fromOpts(const Opts& opts) {
  m_fingerprints.clear();
  for (const QString& entry : opts.getStringList(kEntriesKey, QStringList())) {
    const QString key = entry.section(QLatin1Char(' '), 0, 0);
    const QByteArray fingerprint = QByteArray::fromHex(entry.section(QLatin1Char(' '), 1).toLatin1());
    if (!key.isEmpty() && fingerprint.size() == kSha256Size) m_fingerprints.insert(key, fingerprint);
  }
}

// The cast checks nothing: the caller has to pass a section of this same class.
bool TrustedServerCertificatesConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const TrustedServerCertificatesConfig&>(other);
}

QByteArray TrustedServerCertificatesConfig::fingerprintFor(const HostPort& hostPort) const {
  return hostPort.isValid() ? m_fingerprints.value(keyOf(hostPort)) : QByteArray();
}

void TrustedServerCertificatesConfig::setFingerprintFor(const HostPort& hostPort, const QByteArray& sha256Fingerprint) {
  // A fingerprint of another length would be written by toOpts but dropped by the next fromOpts,
  // so it is refused here.
  if (!hostPort.isValid() || sha256Fingerprint.size() != kSha256Size) return;
  m_fingerprints.insert(keyOf(hostPort), sha256Fingerprint);
}

void TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(const QList<Profile*>& profiles,
                                                                        ServerCertificatePinStore* pins) {
  if (pins->wereEarlierPinsHandedToProfiles()) return;
  struct Recording {
    Profile* profile;
    HostPort server;
    QByteArray pin;
  };
  // Decided over the records as they were, before any of them changes.
  QList<Recording> recordings;
  for (Profile* profile : profiles) {
    const LoginConfig& login = LoginConfig::getFrom(profile);
    const HostPort server(login.queldaServerHost(), login.queldaServerPort());
    const QByteArray pin = pins->pinnedFingerprint(server);
    if (pin.isEmpty() || !getFrom(profile).fingerprintFor(server).isEmpty()) continue;
    // A pin that some profile already holds for this server is not spread to the others. Two
    // profiles that both lack it do both get it, because nothing is saved until this loop has
    // ended.
    const bool isRecordedByAProfile = std::any_of(profiles.cbegin(), profiles.cend(), [&](const Profile* other) {
      return getFrom(other).fingerprintFor(server) == pin;
    });
    if (!isRecordedByAProfile) recordings.append({profile, server, pin});
  }
  for (const Recording& recording : recordings) {
    // This is a copy, so the new fingerprint reaches the profile only through saveTo.
    TrustedServerCertificatesConfig trusted = getFrom(recording.profile);
    trusted.setFingerprintFor(recording.server, recording.pin);
    trusted.saveTo(recording.profile);
    qInfo().noquote() << "Certificate pin of an earlier version recorded as trusted by the profile"
                      << recording.profile->profileName() << "for" << recording.server.toHostPortString();
  }
  // Set even if nothing was recorded, as the step is meant to run once and not once per pin.
  pins->setEarlierPinsHandedToProfiles();
}
