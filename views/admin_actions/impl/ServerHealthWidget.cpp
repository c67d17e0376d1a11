#include "views/admin_actions/impl/ServerHealthWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/misc/DataSizeFormatter.h"
#include "core/time/GreenTimer.h"
#include "core/time/TimeUtil.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ServerHealthRequest.h"
#include "protocol/ServerHealthResponse.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

QString healthTitleText() { return Msg::serverHealth(); }

QString healthPercent(double percent) { return QString::number(int(std::ceil(percent))) + QStringLiteral("%"); }

}  // namespace

// --- ShowServerHealthAction ---

ShowServerHealthAction::ShowServerHealthAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::health(), healthTitleText(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void ShowServerHealthAction::onTriggered() {
  ToolWidgetPopup popup(viewContext(), QStringLiteral("ServerHealthWidget"));
  popup.inToolWindowInSplitViewMode().popUp(new ServerHealthWidget(viewContext(), popup.host()));
}

// --- ServerHealthWidget ---

ServerHealthWidget::ServerHealthWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_label(new QLabel(this)), m_timer(nullptr) {
  setWindowTitle(healthTitleText() + QStringLiteral(" - ") + QCoreApplication::applicationName());
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->addWidget(m_label);
  connect(m_viewContext->network(), &Network::networkMessage, this, &ServerHealthWidget::onIncomingMessage);
  m_timer = new GreenTimer(this);
  connect(m_timer, &GreenTimer::timeout, this, &ServerHealthWidget::sendServerHealthRequestIfLoggedIn);
  m_timer->setInterval(5000);
  m_timer->start();
  m_viewContext->network()->sendUserTriggeredRequest(ServerHealthRequest(Request::nextRequestId()), this);
}

QSize ServerHealthWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(240, 360)); }

void ServerHealthWidget::sendServerHealthRequestIfLoggedIn() {
  if (!m_viewContext->network()->isLoggedIn()) return;
  m_viewContext->network()->sendUserTriggeredRequest(ServerHealthRequest(Request::nextRequestId()), this);
}

void ServerHealthWidget::onIncomingMessage(const NetworkMessage& message) {
  if (message.type() != NetworkMessageType::ServerHealthResponse) return;
  m_label->setText(toHtml(static_cast<const ServerHealthResponse&>(message)));
}

// The page is not translated: its words are English in every display language.
QString ServerHealthWidget::toHtml(const ServerHealthResponse& response) {
  const QueldaServerHealth& health = response.queldaServerHealth();
  const auto size = [](qint64 bytes) { return DataSizeFormatter::format(bytes); };
  QString html;
  html += QStringLiteral("<html><body>");
  html += QStringLiteral("<h4>Chat Server</h4>");
  // The version is the server's text: it must not change the page.
  html += QStringLiteral("Chat Server Version: ") + response.queldaServerVersion().toHtmlEscaped();
  html += QStringLiteral("<br/>Protocol Version (min/max): ") +
          QString::number(int(response.queldaServerMinProtocolVersion())) + QStringLiteral("/") +
          QString::number(int(response.queldaServerMaxProtocolVersion()));
  html += QStringLiteral("<br/>Uptime: ") + TimeUtil::formatUptime(response.queldaServerUptimeInMillis());
  html += QStringLiteral("<br/>TCP Connections: ") + QString::number(response.numberOfTcpConnections());
  html += QStringLiteral("<br/>User Sessions: ") + QString::number(response.numberOfUserSessions());
  html += QStringLiteral("<h4>CPU</h4>");
  html += QStringLiteral("CPU load: ") + healthPercent(health.totalCpuUsageInPercents());
  html += QStringLiteral("<br/>Process CPU load: ") + healthPercent(health.cpuUsageByCurrentProcessInPercents());
  html += QStringLiteral("<br/>Process CPU load(MT): ") + healthPercent(health.cpuUsageByMainThreadInPercents());
  html += QStringLiteral("<h4>RAM</h4>");
  html += QStringLiteral("Total RAM: ") + size(health.totalRamInBytes());
  html += QStringLiteral("<br/>Used RAM: ") + size(health.totalRamInBytes() - health.freeRamInBytes());
  html += QStringLiteral("<br/>Free RAM: ") + size(health.freeRamInBytes());
  html += QStringLiteral("<br/>Process RAM: ") + size(health.ramUsedByCurrentProcessInBytes());
  html += QStringLiteral("<h4>Disk Usage</h4>");
  html += QStringLiteral("Used Disk: ") +
          size(health.diskSpaceUsedByAttachmentsInBytes() + health.diskSpaceUsedByDatabaseInBytes());
  html += QStringLiteral("<br/>Used Disk (Attachments): ") + size(health.diskSpaceUsedByAttachmentsInBytes());
  html += QStringLiteral("<br/>Used Disk (Database): ") + size(health.diskSpaceUsedByDatabaseInBytes());
  html += QStringLiteral("</body></html>");
  return html;
}

}  // namespace admin_actions_impl
