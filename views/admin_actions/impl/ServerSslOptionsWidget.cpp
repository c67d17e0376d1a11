#include "views/admin_actions/impl/ServerSslOptionsWidget.h"

#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ServerSslOptionsChangedEvent.h"
#include "protocol/ServerSslOptionsRequest.h"
#include "protocol/ServerSslOptionsResponse.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "views/admin_actions/impl/ServerSslOptionsForm.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

// --- ServerSslOptionsAction ---

ServerSslOptionsAction::ServerSslOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::ssl(), Msg::serverSideSslOptions(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

bool ServerSslOptionsAction::isPermissionGranted() const {
  // A cloud server's certificate is not the administrator's to choose.
  return InteractiveAction::isPermissionGranted() && !viewContext()->network()->isCloudModeEnabled();
}

void ServerSslOptionsAction::onTriggered() { ServerSslOptionsWidget::popup(viewContext()); }

// --- ServerSslOptionsWidget ---

QString ServerSslOptionsWidget::titleText() { return Msg::serverSslOptions(); }

void ServerSslOptionsWidget::popup(ViewContext* viewContext) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("ServerSslOptionsWidget"));
  popup.inToolWindowInSplitViewMode().popUp(new ServerSslOptionsWidget(viewContext, popup.host()));
}

ServerSslOptionsWidget::ServerSslOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_currentOptions(ServerSslOptions::defaultValue()) {
  setWindowTitle(titleText());
  createControls();
  connectControls();
  layoutControls();
  m_form->clearPasswords();
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  loadFromServer();
}

void ServerSslOptionsWidget::createControls() {
  m_form = new ServerSslOptionsForm(this);
  m_buttonBar = new OptionsButtonBar(this);
}

void ServerSslOptionsWidget::connectControls() {
  connect(m_viewContext->network(), &Network::networkMessage, this, &ServerSslOptionsWidget::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &ServerSslOptionsWidget::saveOnServer);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &ServerSslOptionsWidget::loadFromServer);
  connect(m_form, &ServerSslOptionsForm::changed, this,
          &ServerSslOptionsWidget::onServerSslOptionsFormChanged);
}

void ServerSslOptionsWidget::layoutControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form);
  layout->addWidget(m_buttonBar);
}

void ServerSslOptionsWidget::loadFromServer() {
  m_viewContext->network()->sendUserTriggeredRequest(ServerSslOptionsRequest(Request::nextRequestId()), this);
}

void ServerSslOptionsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::ServerSslOptionsResponse) {
    const auto& response = static_cast<const ServerSslOptionsResponse&>(message);
    // A refused answer carries no options of the server: loading it would blank the form and the
    // next Apply would store the blanks. The request overlay shows the error.
    if (response.error().hasError()) return;
    m_currentOptions = response.serverSslOptions();
  } else if (message.type() == NetworkMessageType::ServerSslOptionsChangedEvent) {
    m_currentOptions = static_cast<const ServerSslOptionsChangedEvent&>(message).serverSslOptions();
  } else {
    return;
  }
  m_form->clearPasswords();
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
}

void ServerSslOptionsWidget::saveOnServer() {
  ServerSslOptions options;
  bool changePrivateKeyPassword = false;
  m_form->saveTo(&options, &changePrivateKeyPassword);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetServerSslOptionsRequest(Request::nextRequestId(), options, changePrivateKeyPassword), this);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &ServerSslOptionsWidget::onRequestWatcherResponse);
  }
}

void ServerSslOptionsWidget::onServerSslOptionsFormChanged() { m_buttonBar->setEnabled(true); }

void ServerSslOptionsWidget::onRequestWatcherResponse(const Response& response) {
  if (response.error().hasError()) {
    m_buttonBar->setEnabled(true);
    return;
  }
  m_form->clearPasswords();
  m_buttonBar->setEnabled(false);
}

}  // namespace admin_actions_impl
