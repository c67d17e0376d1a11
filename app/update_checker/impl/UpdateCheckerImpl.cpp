/*
 * Fetches the latest version number from the update site, hourly or when asked, and offers it in a
 * dialog. An ask runs from getAvailableApplicationVersion() through the certificate loader to
 * sendVersionRequest(), onHttpFinished() and onVersionText(); failures end in error(). m_lastAsk
 * and m_pendingReply are shared along this path, so that a newer ask replaces an older one both
 * before and after its request is sent.
 */
#include "app/update_checker/impl/UpdateCheckerImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "app/update_checker/UpdateCheckerConfig.h"
#include "app/update_checker/impl/CheckForUpdatesAction.h"
#include "app/update_checker/impl/UpdateDialog.h"
#include "config/ApplicationConfig.h"
#include "core/misc/DistributionChannel.h"
#include "network_util/CaCertificateLoader.h"
#include "view_util/AppContext.h"

namespace {
constexpr int kBackgroundCheckIntervalMs = 60 * 60 * 1000;
// instance() finds the existing checker by this name, so it has to be set on each checker made
// there.
const QString kCheckerObjectName = QStringLiteral("UpdateCheckerImpl");
}  // namespace

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent) {}

UpdateChecker::~UpdateChecker() = default;

UpdateChecker* UpdateChecker::instance(AppContext* ctx) { return update_checker_impl::UpdateCheckerImpl::instance(ctx); }

namespace update_checker_impl {

UpdateCheckerImpl::UpdateCheckerImpl(AppContext* ctx) : UpdateCheckerImpl(ctx, DistributionChannel::isWeb()) {}

// Being a child of the context, the checker is deleted with it. The build kind is a parameter
// here, while the other constructor takes it from the distribution channel.
UpdateCheckerImpl::UpdateCheckerImpl(AppContext* ctx, bool isWebBuild)
    : UpdateChecker(ctx),
      m_ctx(ctx),
      m_isWebBuild(isWebBuild),
      m_networkAccessManager(new QNetworkAccessManager(this)),
      m_checkForUpdatesAction(new CheckForUpdatesAction(ctx, isWebBuild, this)) {
  m_timer.setInterval(kBackgroundCheckIntervalMs);
  m_timer.setSingleShot(false);
  connect(&m_timer, &QTimer::timeout, this, &UpdateCheckerImpl::onBackgroundTimer);
  connect(m_checkForUpdatesAction, &QAction::triggered, this, &UpdateCheckerImpl::checkForUpdates);

  ApplicationConfig* config = ApplicationConfig::global();
  // Registered before the section is read below.
  config->registerCommonConfigSection(UpdateCheckerConfig());
  connect(config, &ApplicationConfig::configUpdated, this, &UpdateCheckerImpl::onConfigUpdated);
  if (UpdateCheckerConfig::getFrom(config).m_isAutoCheckForUpdatesEnabled) {
    // Starting the timer does not fire it: the first background check comes one hour later.
    startBackgroundCheck();
  }
}

UpdateCheckerImpl::~UpdateCheckerImpl() {
  m_timer.stop();
  // Disconnects an unfinished reply, so its finished() cannot reach a checker that is being
  // destroyed.
  releasePendingReply();
}

UpdateCheckerImpl* UpdateCheckerImpl::instance(AppContext* ctx) {
  if (auto* found = ctx->findChild<UpdateCheckerImpl*>(kCheckerObjectName, Qt::FindDirectChildrenOnly)) {
    return found;
  }
  auto* checker = new UpdateCheckerImpl(ctx);
  checker->setObjectName(kCheckerObjectName);
  return checker;
}

QSslConfiguration UpdateCheckerImpl::sslConfiguration() const {
  // The default is looked up for each request, so authorities added to it since construction
  // count.
  return m_sslConfiguration ? *m_sslConfiguration : QSslConfiguration::defaultConfiguration();
}

QAction* UpdateCheckerImpl::checkForUpdatesAction() { return m_checkForUpdatesAction; }

void UpdateCheckerImpl::startBackgroundCheck() {
  if (m_isWebBuild) {
    // start() on a running timer begins the interval anew.
    m_timer.start();
  }
}

void UpdateCheckerImpl::stopBackgroundCheck() { m_timer.stop(); }

void UpdateCheckerImpl::checkForUpdates() {
  if (!m_isWebBuild || UpdateDialog::isNowDisplaying) {
    return;
  }
  UpdateDialog::popup(new UpdateDialog(this, m_ctx, nullptr), m_ctx);
}

void UpdateCheckerImpl::onBackgroundTimer() {
  // Until someone names the update site there is nothing to ask.
  if (UpdateCheckerConfig::getFrom(ApplicationConfig::global()).m_webSite.isEmpty()) {
    return;
  }
  getAvailableApplicationVersion();
}

void UpdateCheckerImpl::getAvailableApplicationVersion() {
  const UpdateCheckerConfig& config = UpdateCheckerConfig::getFrom(ApplicationConfig::global());
  const QUrl url = config.versionUrl();
  // Drops the request under way, even if the new ask fails below.
  releasePendingReply();
  // Counted before the address is tested, so an ask with an invalid address also cancels an older
  // one still waiting for certificates.
  const quint64 ask = ++m_lastAsk;
  if (!url.isValid()) {
    // Other invalid addresses were already logged by webSiteUrl().
    if (config.m_webSite.isEmpty()) {
      qInfo().noquote() << "No update site is set: the available application version is not checked";
    }
    // Queued, so that a dialog that asked first shows its progress and then the failure.
    QMetaObject::invokeMethod(this, &UpdateCheckerImpl::error, Qt::QueuedConnection);
    return;
  }
  // The request goes out once the application's authorities are in the default configuration;
  // they are read on a pool thread, never on the window's. Only the latest ask is sent.
  CaCertificateLoader::whenExtraCaCertificatesLoaded(this, [this, url, ask] {
    // If ask 5 is waiting when ask 6 arrives, m_lastAsk is 6: the callback of 5 does nothing and
    // that of 6 sends.
    if (ask == m_lastAsk) sendVersionRequest(url);
  });
}

void UpdateCheckerImpl::sendVersionRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setSslConfiguration(sslConfiguration());
  QNetworkReply* reply = m_networkAccessManager->get(request);
  m_pendingReply = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { onHttpFinished(reply); });
}

void UpdateCheckerImpl::onHttpFinished(QNetworkReply* reply) {
  // A replaced reply is ignored; releasePendingReply() has already arranged its deletion.
  if (reply != m_pendingReply) {
    return;
  }
  // The version file is short: it is read once, and only from a reply that succeeded, so an error
  // page never reads as a version.
  if (reply->error() != QNetworkReply::NoError) {
    qWarning().noquote() << "Can't get Quelda new client version: " + reply->errorString();
    // Released before the signal: a receiver may ask again at once, and a later release would drop
    // that new request.
    releasePendingReply();
    emit error();
    return;
  }
  // The body is taken before the reply is released, and the release comes before onVersionText()
  // for the same reason as in the error branch.
  const QByteArray body = reply->readAll();
  releasePendingReply();
  onVersionText(body);
}

void UpdateCheckerImpl::onVersionText(const QByteArray& body) {
  const Version latest = Version::fromString(QString::fromUtf8(body));
  const Version current = Version::fromString(QCoreApplication::applicationVersion());
  const Version skipped = UpdateCheckerConfig::getFrom(ApplicationConfig::global()).m_skipedAppVersion;
  // Sent for every successful reply, even when the version is old or skipped, so a dialog already
  // open can show the result.
  emit latestAppVersionReceived(latest);
  // With 2.1.0 running and 2.2.0 skipped, 2.1.0 and 2.2.0 open nothing, while 2.3.0 opens the
  // dialog. An open dialog also prevents a second one.
  if (latest > current && latest != skipped && !UpdateDialog::isNowDisplaying) {
    UpdateDialog::popup(new UpdateDialog(this, m_ctx, latest, nullptr), m_ctx);
  }
}

void UpdateCheckerImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  const UpdateCheckerConfig& oldConfig = UpdateCheckerConfig::getFrom(event.oldConfigSections());
  const UpdateCheckerConfig& newConfig = UpdateCheckerConfig::getFrom(event.newConfigSections());
  // The signal covers the whole application configuration; without this test, unrelated changes
  // would keep postponing the hourly check.
  if (oldConfig == newConfig) {
    return;
  }
  if (newConfig.m_isAutoCheckForUpdatesEnabled) {
    // A change to the site or the skipped version lands here too and restarts the hour.
    startBackgroundCheck();
  } else {
    stopBackgroundCheck();
  }
}

void UpdateCheckerImpl::releasePendingReply() {
  if (m_pendingReply) {
    // Disconnecting first keeps a late finished() away. Deletion is deferred because the reply may
    // be the sender of the signal now being handled.
    m_pendingReply->disconnect(this);
    m_pendingReply->deleteLater();
  }
  // Makes a repeated call harmless and marks that no request is pending.
  m_pendingReply = nullptr;
}

}  // namespace update_checker_impl

#include "app/update_checker/impl/moc_UpdateCheckerImpl.cpp"
#include "app/update_checker/moc_UpdateChecker.cpp"
