#pragma once
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <optional>

#include "app/update_checker/UpdateChecker.h"
#include "core/prime/Version.h"

class ConfigUpdatedEvent;
class QNetworkAccessManager;
class QNetworkReply;

namespace update_checker_impl {

class CheckForUpdatesAction;

class UpdateCheckerImpl : public UpdateChecker {
  Q_OBJECT

 public:
  // Checks only in the web build.
  explicit UpdateCheckerImpl(AppContext* ctx);
  UpdateCheckerImpl(AppContext* ctx, bool isWebBuild);
  ~UpdateCheckerImpl() override;

  static UpdateCheckerImpl* instance(AppContext* ctx);

  QAction* checkForUpdatesAction() override;
  void startBackgroundCheck() override;
  void stopBackgroundCheck();
  // On demand: opens the dialog, which asks at once; nothing while a dialog is open.
  void checkForUpdates();
  // Asks the update site for the latest version; the answer comes as latestAppVersionReceived or
  // error. Without a usable https site the answer is error, on the next turn of the event loop.
  void getAvailableApplicationVersion();

  AppContext* appContext() const { return m_ctx; }
  bool isWebBuild() const { return m_isWebBuild; }
  // The hourly timer of the background check.
  QTimer* backgroundTimer() { return &m_timer; }
  // Every request goes out with this configuration, which verifies the site's certificate
  // against the system's authorities; whoever adds an authority adds it here. Until one is set it
  // is the process's default one, which a request takes once the application's authorities are
  // loaded into it.
  QSslConfiguration sslConfiguration() const;
  void setSslConfiguration(const QSslConfiguration& configuration) { m_sslConfiguration = configuration; }

 signals:
  void latestAppVersionReceived(const Version& version);
  void error();

 private:
  void onBackgroundTimer();
  void sendVersionRequest(const QUrl& url);
  void onHttpFinished(QNetworkReply* reply);
  void onVersionText(const QByteArray& body);
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void releasePendingReply();

  AppContext* m_ctx;
  bool m_isWebBuild;
  QNetworkAccessManager* m_networkAccessManager;
  QPointer<QNetworkReply> m_pendingReply;
  QTimer m_timer;
  CheckForUpdatesAction* m_checkForUpdatesAction;
  std::optional<QSslConfiguration> m_sslConfiguration;
  // Counts the asks for the version; an ask waiting for the authorities goes out only as the latest.
  quint64 m_lastAsk = 0;
};

}  // namespace update_checker_impl
