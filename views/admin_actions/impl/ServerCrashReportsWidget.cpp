#include "views/admin_actions/impl/ServerCrashReportsWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/DeleteServerCrashReportsRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ServerCrashReportsRequest.h"
#include "protocol/ServerCrashReportsResponse.h"
#include "protocol/SimulateServerCrashRequest.h"
#include "view_util/GeneralConfig.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

QString crashReportsTitleText() { return Msg::serverCrashReports(); }

void watchAdminRights(InteractiveAction* action, ViewContext* viewContext) {
  action->setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), action));
}

}  // namespace

// --- Actions ---

ShowServerCrashReportsAction::ShowServerCrashReportsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::crashReport(), crashReportsTitleText(), viewContext, parent) {
  watchAdminRights(this, viewContext);
}

void ShowServerCrashReportsAction::onTriggered() { ServerCrashReportsWidget::popup(viewContext()); }

DeleteServerCrashReportsAction::DeleteServerCrashReportsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent) {
  watchAdminRights(this, viewContext);
}

void DeleteServerCrashReportsAction::onTriggered() {
  auto* box = new InteractiveConfirmationBox(
      Msg::deleteCrashReports(), Msg::crashReportsWillBeRemoved() + QStringLiteral("\r\n\r\n") + TrCommon::areYouSure(),
      permissionWatcher(), viewContext());
  box->setRequest(DeleteServerCrashReportsRequest(Request::nextRequestId()));
  viewContext()->popup(box);
}

SimulateServerCrashAction::SimulateServerCrashAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::flame(), Msg::simulateServerCrash(), viewContext, parent) {
  watchAdminRights(this, viewContext);
}

void SimulateServerCrashAction::onTriggered() {
  auto* menu = new MMenu(viewContext()->hostWidgetForPopupIn());
  menu->addTitle(text());
  menu->addText(Msg::simulatingShutsTheServerDown());
  MAction* mainThread = menu->addAction(Glyphs::flame(), Msg::simulateCrashInMainThread());
  connect(mainThread, &QAction::triggered, this, &SimulateServerCrashAction::sendServerCrashRequestInMainThread);
  MAction* workerThread = menu->addAction(Glyphs::flame(), Msg::simulateCrashInWorkerThread());
  connect(workerThread, &QAction::triggered, this, &SimulateServerCrashAction::sendServerCrashRequestInWorkerThread);
  menu->popup();
}

void SimulateServerCrashAction::sendServerCrashRequestInMainThread() {
  viewContext()->network()->sendUserTriggeredRequest(
      SimulateServerCrashRequest(Request::nextRequestId(), SimulateServerCrashRequest::MainThread), this);
}

void SimulateServerCrashAction::sendServerCrashRequestInWorkerThread() {
  viewContext()->network()->sendUserTriggeredRequest(
      SimulateServerCrashRequest(Request::nextRequestId(), SimulateServerCrashRequest::WorkerThread), this);
}

// --- ServerCrashReportsWidget ---

void ServerCrashReportsWidget::popup(ViewContext* viewContext) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("ServerCrashReportsWidget"));
  popup.inToolWindowInSplitViewMode().popUp(new ServerCrashReportsWidget(viewContext, popup.host()));
}

ServerCrashReportsWidget::ServerCrashReportsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_copyButton(new MButton(TrCommon::copy(), this)),
      m_clearButton(new MButton(TrCommon::clear(), this)),
      m_browser(new QTextBrowser(this)) {
  m_clearButton->setAction(new DeleteServerCrashReportsAction(viewContext, this), false);
  m_browser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_browser));
  m_browser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_browser));
  setWindowTitle(crashReportsTitleText() + QStringLiteral(" - ") + QCoreApplication::applicationName());
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->setAlignment(Qt::AlignLeft);
  buttons->addWidget(m_copyButton);
  buttons->addWidget(m_clearButton);
  layout->addLayout(buttons);
  layout->addWidget(m_browser);
  connect(m_copyButton, &MButton::clicked, this,
          [this] { QApplication::clipboard()->setText(m_browser->toPlainText()); });
  connect(m_viewContext->network(), &Network::networkMessage, this, &ServerCrashReportsWidget::onNetworkMessage);
  QTimer::singleShot(0, this, [this] { sendServerCrashReportsRequest(); });
}

QSize ServerCrashReportsWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(640, 640)); }

void ServerCrashReportsWidget::sendServerCrashReportsRequest() {
  RequestWatcher* watcher =
      m_viewContext->network()->sendUserTriggeredRequest(ServerCrashReportsRequest(Request::nextRequestId(), 10), this);
  if (watcher) connect(watcher, &RequestWatcher::response, this, &ServerCrashReportsWidget::onResponse);
}

void ServerCrashReportsWidget::onResponse(const Response& response) {
  if (response.type() != NetworkMessageType::ServerCrashReportsResponse) return;
  m_browser->setHtml(toHtml(static_cast<const ServerCrashReportsResponse&>(response)));
}

void ServerCrashReportsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::DeleteServerCrashReportsResponse ||
      message.type() == NetworkMessageType::LoginResponse) {
    QTimer::singleShot(0, this, [this] { sendServerCrashReportsRequest(); });
  }
}

QString ServerCrashReportsWidget::toHtml(const ServerCrashReportsResponse& response) {
  const QList<QString>& reports = response.crashReports();
  QString html = QStringLiteral("<html><body><b>");
  // The page is not translated.
  html += reports.isEmpty() ? QStringLiteral("There are no failures on the server")
                            : QStringLiteral("There are %1 server crash-reports on the server").arg(reports.size());
  html += QStringLiteral("</b><br/><pre>");
  QStringList escaped;
  // A stack trace holds '<' and '&': as markup they would lose text.
  for (const QString& report : reports) escaped.append(report.toHtmlEscaped());
  html += escaped.join(QStringLiteral("<br/><br/>"));
  html += QStringLiteral("</pre></body></html>");
  return html;
}

}  // namespace admin_actions_impl
