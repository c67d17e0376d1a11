/*
 * Keeps three application-wide things up to date or at hand: the unread count on the application's
 * icon, the icon images drawn from one SVG resource, and the logger's settings. The badge and the
 * logger each apply the current state once at construction and then follow a change signal, while
 * the images are made once, on first use.
 */
#include <QDebug>

#include "app/ClientApplicationIconBadge.h"
#include "app/ClientApplicationResources.h"
#include "app/DiagnosticsConfigurator.h"
#include "app/MainWidgetsSummaryInfo.h"
#include "config/ApplicationConfig.h"
#include "core/prime/Resources.h"
#include "logger/ApplicationLogger.h"
#include "logger/ApplicationLoggerConfig.h"
#include "logger/LogSeverity.h"
#include "look/SvgIcon.h"
#include "view_util/DiagnosticsConfig.h"

QUELDA_RESOURCES(quelda_client_app);

ClientApplicationIconBadge::ClientApplicationIconBadge(MainWidgetsSummaryInfo* summaryInfo, QWidget* widget,
                                                       QObject* parent)
    : AppIconBadge(widget, parent), m_summaryInfo(summaryInfo) {
  connect(summaryInfo, &MainWidgetsSummaryInfo::updated, this, &ClientApplicationIconBadge::onSummaryInfoUpdated);
  onSummaryInfoUpdated();
}

void ClientApplicationIconBadge::onSummaryInfoUpdated() {
  // Without a summary the badge counts 0.
  setNumber(m_summaryInfo ? m_summaryInfo->unreadTextMessagesCount() : 0);
}

// Built on the first call, which must come after the application object exists, because the icon
// holds pixmaps.
const ClientApplicationResources& ClientApplicationResources::global() {
  static const ClientApplicationResources resources;
  return resources;
}

ClientApplicationResources::ClientApplicationResources() {
  // Has to precede the read below, which takes the SVG from the resources.
  ensure_quelda_client_app_resources();
  const SvgIcon icon = SvgIcon::fromFile(QStringLiteral(":/quelda_client_app/quelda_client_app_icon.svg"));
  // Several sizes let Qt pick a near one instead of enlarging a small pixmap. The first size that
  // fails ends the loop, keeping those already added.
  for (int side : {32, 64, 128, 256}) {
    const QImage image = icon.toImage(QSize(side, side));
    if (image.isNull()) {
      qCritical() << "Invalid svgIcon";
      break;
    }
    m_applicationIcon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
  }
  m_applicationImage = icon.toImage(QSize(32, 32));
}

DiagnosticsConfigurator::DiagnosticsConfigurator(QObject* parent) : QObject(parent) {
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &DiagnosticsConfigurator::onConfigUpdated);
  configure();
}

void DiagnosticsConfigurator::configure() {
  DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(ApplicationConfig::global());
  ApplicationLoggerConfig config = ApplicationLoggerConfig::fromHex(diagnostics.applicationLoggerConfig());
  // A null configuration is replaced by a default, which is also stored, so that the settings and
  // the running logger agree.
  if (config.isNull()) {
    config = ApplicationLoggerConfig(false, false, LogSeverity::Debug, 1024 * 1024, 10, false, QString(), QString());
    diagnostics.setApplicationLoggerConfig(config.toHex());
    diagnostics.saveTo(ApplicationConfig::global());
  }
  ApplicationLogger::global()->setConfig(config);
}

void DiagnosticsConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // Other sections change far from logging; comparing this one spares the logger a needless
  // reconfiguration.
  if (DiagnosticsConfig::getFrom(event.oldConfigSections()) != DiagnosticsConfig::getFrom(event.newConfigSections()))
    configure();
}

#include "app/moc_ClientApplicationIconBadge.cpp"
#include "app/moc_DiagnosticsConfigurator.cpp"
