// Starts like the client (logger, crash callback, application object), stores an active profile
// with a login and a proxy password, crashes a worker thread, and closes the fatal error window
// as soon as it shows, so the process ends the way a user's click would end it.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/error_report/CrashReportDialog.h"
#include "config/Profile.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "logger/ApplicationLogger.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"

int main(int argc, char** argv) {
  ApplicationLogger::global();
  ExecutionMonitor::setCrashReportCallbackFunction(&CrashReportDialog::show);
  QApplication application(argc, argv);
  // As the client: closing the fatal error window must not end the event loop, or the main thread
  // could return from main with status 0 before the crashed thread aborts the process.
  QApplication::setQuitOnLastWindowClosed(false);
  QCoreApplication::setOrganizationName(QStringLiteral("Quelda"));
  QCoreApplication::setApplicationName(QStringLiteral("Quelda Crash Child"));
  QCoreApplication::setApplicationVersion(QStringLiteral("2.6.1.7"));

  Config config(nullptr, std::make_unique<VirtualSecretStoreBackend>());
  Profile* profile = config.getOrCreateProfile(QStringLiteral("Crashing Profile"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("alice"));
  login.setPassword(QString::fromLocal8Bit(qgetenv("CRASH_CHILD_LOGIN_PASSWORD")));
  login.saveTo(profile);
  NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(profile);
  proxy.setProxyUserPassword(QString::fromLocal8Bit(qgetenv("CRASH_CHILD_PROXY_PASSWORD")));
  proxy.saveTo(profile);
  profile->setActive(true);
  qInfo() << "The crash child is ready";

  auto* closer = new QTimer(&application);
  QObject::connect(closer, &QTimer::timeout, [] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      // Straight to stderr: the logger's console output may not get out before the abort.
      std::fprintf(stderr, "Closing \"%s\"\n", qPrintable(window->windowTitle()));
      std::fflush(stderr);
      window->close();
    }
  });
  closer->start(20);
  QTimer::singleShot(0, [] { ExecutionMonitor::simulateCrashInNewThread(); });
  return QApplication::exec();
}
