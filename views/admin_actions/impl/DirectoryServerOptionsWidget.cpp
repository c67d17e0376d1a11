#include "views/admin_actions/impl/DirectoryServerOptionsWidget.h"

#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/DirectoryServerOptionsForm.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

// --- DirectoryServerOptionsAction ---

DirectoryServerOptionsAction::DirectoryServerOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::directoryService(), Msg::directoryServer(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void DirectoryServerOptionsAction::onTriggered() { DirectoryServerOptionsWidget::popup(viewContext()); }

// --- DirectoryServerOptionsWidget ---

QString DirectoryServerOptionsWidget::titleText() { return Msg::directoryServerOptions(); }

void DirectoryServerOptionsWidget::popup(ViewContext* viewContext) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("DirectoryServerOptionsWidget"));
  popup.inToolWindowInSplitViewMode().popUp(new DirectoryServerOptionsWidget(viewContext, popup.host()));
}

DirectoryServerOptionsWidget::DirectoryServerOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_currentOptions(DirectoryServerOptions::defaultValue()) {
  setWindowTitle(titleText());
  createControls();
  connectControls();
  layoutControls();
  m_form->clearPasswords();
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  loadFromServer();
}

void DirectoryServerOptionsWidget::createControls() {
  m_form = new DirectoryServerOptionsForm(this);
  m_buttonBar = new OptionsButtonBar(this);
}

void DirectoryServerOptionsWidget::connectControls() {
  connect(m_viewContext->network(), &Network::networkMessage, this, &DirectoryServerOptionsWidget::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &DirectoryServerOptionsWidget::saveOnServer);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &DirectoryServerOptionsWidget::loadFromServer);
  connect(m_form, &DirectoryServerOptionsForm::changed, this,
          &DirectoryServerOptionsWidget::onDirectoryServerOptionsFormChanged);
}

void DirectoryServerOptionsWidget::layoutControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form);
  layout->addWidget(m_buttonBar);
}

void DirectoryServerOptionsWidget::loadFromServer() {
  m_viewContext->network()->sendUserTriggeredRequest(DirectoryServerOptionsRequest(Request::nextRequestId()), this);
}

void DirectoryServerOptionsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::DirectoryServerOptionsResponse) {
    const auto& response = static_cast<const DirectoryServerOptionsResponse&>(message);
    // A refused answer carries no options of the server: loading it would blank the form and the
    // next Apply would store the blanks. The request overlay shows the error.
    if (response.error().hasError()) return;
    m_currentOptions = response.directoryServerOptions();
  } else if (message.type() == NetworkMessageType::DirectoryServerOptionsChangedEvent) {
    m_currentOptions = static_cast<const DirectoryServerOptionsChangedEvent&>(message).directoryServerOptions();
  } else {
    return;
  }
  m_form->clearPasswords();
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
}

void DirectoryServerOptionsWidget::saveOnServer() {
  DirectoryServerOptions options;
  bool changeAdminPassword = false;
  m_form->saveTo(&options, &changeAdminPassword);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetDirectoryServerOptionsRequest(Request::nextRequestId(), options, changeAdminPassword), this);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &DirectoryServerOptionsWidget::onRequestWatcherResponse);
  }
}

void DirectoryServerOptionsWidget::onDirectoryServerOptionsFormChanged() { m_buttonBar->setEnabled(true); }

void DirectoryServerOptionsWidget::onRequestWatcherResponse(const Response& response) {
  if (response.error().hasError()) {
    m_buttonBar->setEnabled(true);
    return;
  }
  m_form->clearPasswords();
  m_buttonBar->setEnabled(false);
}

}  // namespace admin_actions_impl
