/*
 * Extends Qt's default SSL configuration with CA certificates from the application bundle and a
 * system bundle file, once per process. The once-flag runs the load, then the atomic flag is set,
 * then the loaded() signal goes out; callers may block on the load, start it on a pool thread, or
 * register a callback. The lists are joined and duplicates dropped before the result is installed
 * as the new default.
 */
#include "network_util/CaCertificateLoader.h"

#include "core/misc/FileUtil.h"
#include "network_util/OpenSslUtil.h"
#include "network_util/impl/CaCertificatesLoadedSignal.h"
#include "network_util/impl/OrderedSet.h"
#include "network_util/impl/Resources.h"

#include <QDebug>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThreadPool>

#include <atomic>
#include <mutex>

using network_util_impl::CaCertificatesLoadedSignal;
using network_util_impl::OrderedSet;
using network_util_impl::Resources;

namespace {

std::once_flag g_extraCaCertificatesOnce;
std::atomic<bool> g_areExtraCaCertificatesLoaded{false};

}  // namespace

namespace network_util_impl {

CaCertificatesLoadedSignal& CaCertificatesLoadedSignal::global() {
  static auto* const instance = new CaCertificatesLoadedSignal;
  return *instance;
}

}  // namespace network_util_impl

void CaCertificateLoader::ensureExtraCaCertificatesLoaded() {
  // A second thread arriving during the load blocks here until it has finished, so on return the
  // certificates are installed for every caller.
  std::call_once(g_extraCaCertificatesOnce, [] {
    loadExtraCaCertificates();
    // Set before the signal goes out: a waiter that connects too late for the signal then finds
    // the flag set. In the reverse order it could miss both and wait forever, since the once-flag
    // allows no second load.
    g_areExtraCaCertificatesLoaded = true;
    emit CaCertificatesLoadedSignal::global().loaded();
  });
}

void CaCertificateLoader::startLoadingExtraCaCertificatesInBackground() {
  if (g_areExtraCaCertificatesLoaded) return;
  QThreadPool::globalInstance()->start([] { ensureExtraCaCertificatesLoaded(); });
}

// Once loaded, the callback runs synchronously on the calling thread, before this method returns.
// Otherwise it is queued to the event loop of the context's thread, and dropped if the context is
// destroyed first.
void CaCertificateLoader::whenExtraCaCertificatesLoaded(QObject* context, std::function<void()> then) {
  if (g_areExtraCaCertificatesLoaded) {
    then();
    return;
  }
  CaCertificatesLoadedSignal& announcer = CaCertificatesLoadedSignal::global();
  QObject::connect(&announcer, &CaCertificatesLoadedSignal::loaded, context, std::move(then),
                   Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  // Loaded meanwhile, perhaps announced before the connection was made: announced again, to
  // whoever waits now, each once.
  if (g_areExtraCaCertificatesLoaded) {
    emit announcer.loaded();
    return;
  }
  startLoadingExtraCaCertificatesInBackground();
}

bool CaCertificateLoader::areExtraCaCertificatesLoaded() { return g_areExtraCaCertificatesLoaded; }

void CaCertificateLoader::loadExtraCaCertificates() {
  loadExtraCaCertificates(systemBundlePaths());
}

// Neither sets the flag nor emits the signal; ensureExtraCaCertificatesLoaded() does both.
void CaCertificateLoader::loadExtraCaCertificates(const QStringList& systemBundlePaths) {
  OpenSslUtil::loadDefaultProvider();
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();

  QList<QSslCertificate> certificates = configuration.caCertificates();
  // setCaCertificates() below ends Qt's on-demand loading of the system's roots; without this
  // the configuration would trust only the application bundle from then on.
  certificates += QSslConfiguration::systemCaCertificates();
  certificates += createCaCertificatesFromApplicationBundle();
  certificates += createCaCertificatesFromSystemBundle(systemBundlePaths);

  // With 400 certificates joined and 150 distinct ones left, 250 are reported as ignored.
  const qsizetype countBefore = certificates.size();
  OrderedSet<QSslCertificate>::removeDuplicates(&certificates);
  if (certificates.size() < countBefore) {
    qDebug() << (countBefore - certificates.size()) << "duplicated ca-certificates ignored.";
  }

  // The configuration is a copy, so nothing changes for new connections until it is set as the
  // default.
  configuration.setCaCertificates(certificates);
  QSslConfiguration::setDefaultConfiguration(configuration);
  qDebug() << QSslConfiguration::defaultConfiguration().caCertificates().size()
           << "ca-certificates are currently in the default SSL configuration.";
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromApplicationBundle() {
  const QList<QSslCertificate> certificates =
      createCaCertificatesFromBundleData(Resources::global().caCertificatesBundle());
  if (certificates.isEmpty()) {
    qCritical() << "No ca-certificates created from bundle in app resources. SSL connections may "
                   "not work properly.";
  } else {
    qDebug() << certificates.size() << "created from bundle in app resources.";
  }
  return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromSystemBundle() {
  return createCaCertificatesFromSystemBundle(systemBundlePaths());
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromSystemBundle(
    const QStringList& paths) {
  QList<QSslCertificate> certificates;
  // A path that is missing or is a directory is skipped without a message; only an existing file
  // that cannot be read gets a warning.
  for (const QString& path : paths) {
    if (QFileInfo(path).isFile()) {
      certificates += createCaCertificatesFromBundleFile(path);
    }
  }
  return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleFile(
    const QString& path) {
  QByteArray bytes;
  if (!FileUtil::readAll(path, &bytes)) {
    qWarning() << "Cannot read file:" << path;
    return {};
  }
  const QList<QSslCertificate> certificates = createCaCertificatesFromBundleData(bytes);
  if (certificates.isEmpty()) {
    qCritical() << "No ca-certificates created from bundle file:" << path;
  } else {
    qDebug() << certificates.size() << "ca-certificates created from bundle bundle file:" << path;
  }
  return certificates;
}

// Tries both encodings, so callers need not know the format; the attempt that does not match the
// data adds nothing to the list.
QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleData(
    const QByteArray& data) {
  return QSslCertificate::fromData(data, QSsl::Pem) + QSslCertificate::fromData(data, QSsl::Der);
}

QStringList CaCertificateLoader::systemBundlePaths() {
  // Debian's bundle of the ca-certificates package.
  return {QStringLiteral("/etc/ssl/certs/ca-certificates.crt")};
}

#include "network_util/impl/moc_CaCertificatesLoadedSignal.cpp"
