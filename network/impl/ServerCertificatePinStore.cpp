/*
 * Keeps one SHA-256 certificate fingerprint per server as hex text in QSettings, under a key made
 * from host and port. Both methods that accept a certificate first compare the refusal with the
 * pin stored now, then share store(), which writes, syncs and announces the change. A stored value
 * that is not a full fingerprint reads as no pin.
 */
#include "network/ServerCertificatePinStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QUrl>

#include "core/misc/HostPort.h"
#include "network/ServerCertificateRefusal.h"

namespace {
// Part of every stored key: with another value here, the pins already saved are no longer found.
const QString kGroup = QStringLiteral("common_configs/server_certificate_pins");
// Outside the pins' group, so that no version takes it for the pin of a server.
const QString kEarlierPinsHandedToProfilesKey =
    QStringLiteral("common_configs/server_certificate_pins_handed_to_profiles");
}  // namespace

ServerCertificatePinStore* ServerCertificatePinStore::instance() {
  static ServerCertificatePinStore* store =
      new ServerCertificatePinStore(std::make_unique<QSettings>(), QCoreApplication::instance());
  return store;
}

ServerCertificatePinStore::ServerCertificatePinStore(const QString& settingsFilePath, QObject* parent)
    : ServerCertificatePinStore(std::make_unique<QSettings>(settingsFilePath, QSettings::IniFormat), parent) {}

ServerCertificatePinStore::ServerCertificatePinStore(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)) {}

ServerCertificatePinStore::~ServerCertificatePinStore() = default;

// Trimming and lower-casing give one key to all spellings of a host: " Mail.Example.com" with port
// 443 ends in "/mail.example.com_443". The port is part of the key, so two services on one host
// have separate pins.
QString ServerCertificatePinStore::keyOf(const HostPort& hostPort) {
  // Percent-encoded, so that no host text can reach into another settings group.
  const QByteArray host = QUrl::toPercentEncoding(hostPort.host().trimmed().toLower());
  return kGroup + QLatin1Char('/') + QString::fromLatin1(host) + QLatin1Char('_') + QString::number(hostPort.port());
}

QByteArray ServerCertificatePinStore::pinnedFingerprint(const HostPort& hostPort) const {
  if (!hostPort.isValid()) return QByteArray();
  // fromHex() skips characters that are not hex digits instead of failing, so it is the size check
  // below that catches a damaged value.
  const QByteArray fingerprint = QByteArray::fromHex(m_settings->value(keyOf(hostPort)).toString().toLatin1());
  return fingerprint.size() == ServerCertificateRefusal::Sha256Size ? fingerprint : QByteArray();
}

bool ServerCertificatePinStore::pinAcceptedCertificate(const ServerCertificateRefusal& acceptedRefusal) {
  if (!acceptedRefusal.canBeTrustedByUser() || !acceptedRefusal.hostPort().isValid() ||
      acceptedRefusal.sha256Fingerprint().size() != ServerCertificateRefusal::Sha256Size) {
    qWarning() << "Certificate not pinned:" << acceptedRefusal.toString();
    return false;
  }
  // Any existing pin stops this path, even an equal one; only replacePinByChangedCertificate()
  // overwrites.
  if (!pinnedFingerprint(acceptedRefusal.hostPort()).isEmpty()) {
    qWarning() << "Certificate not pinned; the server has a pin already:" << acceptedRefusal.toString();
    return false;
  }
  store(acceptedRefusal);
  qInfo() << "Certificate pinned:" << acceptedRefusal.toString();
  return true;
}

bool ServerCertificatePinStore::replacePinByChangedCertificate(const ServerCertificateRefusal& acceptedRefusal) {
  // This check also covers the validity of the host and the size of both fingerprints, so store()
  // gets a complete refusal.
  if (!acceptedRefusal.canReplaceThePinOnRequest()) {
    qWarning() << "Pin not replaced:" << acceptedRefusal.toString();
    return false;
  }
  // The user agreed to replace one particular pin. If the refusal was against A and the store has
  // B by now, or nothing, the answer is out of date and the store stays as it is.
  if (pinnedFingerprint(acceptedRefusal.hostPort()) != acceptedRefusal.pinnedSha256Fingerprint()) {
    qWarning() << "Pin not replaced; the server's pin is no longer the one refused against:"
               << acceptedRefusal.toString();
    return false;
  }
  store(acceptedRefusal);
  qInfo() << "Pin replaced by the changed certificate:" << acceptedRefusal.toString();
  return true;
}

void ServerCertificatePinStore::store(const ServerCertificateRefusal& acceptedRefusal) {
  m_settings->setValue(keyOf(acceptedRefusal.hostPort()),
                       QString::fromLatin1(acceptedRefusal.sha256Fingerprint().toHex()));
  m_settings->sync();
  // Emitted after the write, so a receiver that reads the pin gets the new one.
  emit pinsChanged();
}

// False means that nothing was stored for the server; no signal is emitted then.
bool ServerCertificatePinStore::removePin(const HostPort& hostPort) {
  if (!hostPort.isValid() || !m_settings->contains(keyOf(hostPort))) return false;
  m_settings->remove(keyOf(hostPort));
  m_settings->sync();
  qInfo() << "Certificate pin removed:" << hostPort.toString();
  emit pinsChanged();
  return true;
}

// A missing key reads as false, so the hand-over counts as not done until the setter below has
// run.
bool ServerCertificatePinStore::wereEarlierPinsHandedToProfiles() const {
  return m_settings->value(kEarlierPinsHandedToProfilesKey).toBool();
}

void ServerCertificatePinStore::setEarlierPinsHandedToProfiles() {
  m_settings->setValue(kEarlierPinsHandedToProfilesKey, true);
  m_settings->sync();
}

#include "network/moc_ServerCertificatePinStore.cpp"
