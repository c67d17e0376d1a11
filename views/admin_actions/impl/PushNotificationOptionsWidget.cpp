#include "views/admin_actions/impl/PushNotificationOptionsWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PushNotificationOptionsChangedEvent.h"
#include "protocol/PushNotificationOptionsRequest.h"
#include "protocol/PushNotificationOptionsResponse.h"
#include "protocol/SetPushNotificationOptionsRequest.h"
#include "protocol/TestPushNotificationRequest.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/title_label/TitleLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

}  // namespace

// --- PushNotificationOptionsAction ---

PushNotificationOptionsAction::PushNotificationOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::pushNotification(), Msg::pushNotifications(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void PushNotificationOptionsAction::onTriggered() { PushNotificationOptionsWidget::popup(viewContext()); }

// --- PushNotificationInfoButton ---

PushNotificationInfoButton::PushNotificationInfoButton(QWidget* parent) : InfoButton(parent) {
  setText(Msg::pushNotificationsPurpose() + QStringLiteral("\n\n") + Msg::pushNotificationsServices() +
          QStringLiteral("\n\n") + Msg::pushNotificationsSecurity());
}

// --- PushNotificationOptionsForm ---

PushNotificationOptionsForm::PushNotificationOptionsForm(QWidget* parent)
    : QWidget(parent), m_checkBox(new MCheckBox(Msg::enablePushNotifications(), this)) {
  connect(m_checkBox, &MCheckBox::toggled, this, &PushNotificationOptionsForm::changed);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_checkBox);
  layout->addWidget(new PushNotificationInfoButton(this));
}

void PushNotificationOptionsForm::loadFrom(const PushNotificationOptions& options) {
  m_checkBox->setChecked(options.isPushNotificationsEnabled());
}

PushNotificationOptions PushNotificationOptionsForm::toPushNotificationOptions() const {
  return PushNotificationOptions(m_checkBox->isChecked());
}

// --- PushNotificationOptionsWidget ---

QString PushNotificationOptionsWidget::titleText() { return Msg::pushNotificationOptions(); }

void PushNotificationOptionsWidget::popup(ViewContext* viewContext) {
  ToolWidgetPopup(viewContext, QStringLiteral("PushNotificationOptionsWidget"))
      .inToolWindowInSplitViewMode()
      .popUpMaking([viewContext](ToolWidget* toolWidget) {
        return new MScrollArea(new PushNotificationOptionsWidget(viewContext, toolWidget), toolWidget);
      });
}

PushNotificationOptionsWidget::PushNotificationOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_currentOptions(PushNotificationOptions::defaultValue()) {
  setWindowTitle(titleText());
  createControls();
  connectControls();
  layoutControls();
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  m_testLink->setEnabled(true);
  loadFromServer();
}

void PushNotificationOptionsWidget::createControls() {
  m_form = new PushNotificationOptionsForm(this);
  m_buttonBar = new OptionsButtonBar(this);
  m_testLink = new MLabel(Msg::testPushNotifications(), this);
  m_testLink->setClickable(true);
}

void PushNotificationOptionsWidget::connectControls() {
  connect(m_viewContext->network(), &Network::networkMessage, this, &PushNotificationOptionsWidget::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &PushNotificationOptionsWidget::saveOnServer);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &PushNotificationOptionsWidget::loadFromServer);
  connect(m_form, &PushNotificationOptionsForm::changed, this,
          &PushNotificationOptionsWidget::onPushNotificationOptionsFormChanged);
  connect(m_testLink, &MLabel::clicked, this, &PushNotificationOptionsWidget::onTestPushNotificationsLabelClicked);
}

void PushNotificationOptionsWidget::layoutControls() {
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(5), dpi.dipToLogicalY(5), dpi.dipToLogicalX(5), dpi.dipToLogicalY(15));
  layout->setSpacing(0);
  layout->addWidget(m_form);
  layout->addSpacing(dpi.dipToLogicalY(5));
  layout->addWidget(m_buttonBar, 0, Qt::AlignHCenter);
  layout->addWidget(m_testLink, 0, Qt::AlignHCenter);
  layout->addStretch();
}

void PushNotificationOptionsWidget::loadFromServer() {
  m_viewContext->network()->sendUserTriggeredRequest(PushNotificationOptionsRequest(Request::nextRequestId()), this);
}

void PushNotificationOptionsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::PushNotificationOptionsResponse) {
    const auto& response = static_cast<const PushNotificationOptionsResponse&>(message);
    // A refused answer carries no options of the server: loading it would switch push
    // notifications off at the next Apply. The request overlay shows the error.
    if (response.error().hasError()) return;
    m_currentOptions = response.pushNotificationOptions();
  } else if (message.type() == NetworkMessageType::PushNotificationOptionsChangedEvent) {
    m_currentOptions = static_cast<const PushNotificationOptionsChangedEvent&>(message).pushNotificationOptions();
  } else {
    return;
  }
  // Loading may toggle the check box and so look like an edit: the two steps after it undo that.
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  m_testLink->setEnabled(true);
}

void PushNotificationOptionsWidget::saveOnServer() {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetPushNotificationOptionsRequest(Request::nextRequestId(), m_form->toPushNotificationOptions()), this);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &PushNotificationOptionsWidget::onRequestWatcherResponse);
  }
}

void PushNotificationOptionsWidget::onPushNotificationOptionsFormChanged() {
  m_buttonBar->setEnabled(true);
  m_testLink->setEnabled(false);
}

void PushNotificationOptionsWidget::onTestPushNotificationsLabelClicked() {
  TestPushNotificationsForm::popup(m_viewContext, this);
}

void PushNotificationOptionsWidget::onRequestWatcherResponse(const Response& response) {
  m_buttonBar->setEnabled(response.error().hasError());
  m_testLink->setEnabled(!response.error().hasError());
}

// --- TestPushNotificationsForm ---

void TestPushNotificationsForm::popup(ViewContext* viewContext, QWidget* opener) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("TestPushNotificationsForm"));
  QWidget* host = popup.host();
  const bool openerInOwnWindow = opener && host && opener->window() != host->window();
  popup.inToolWindow(openerInOwnWindow || ToolWidgetPopup::isSplitViewMode())
      .popUpMaking([viewContext](ToolWidget* toolWidget) {
        return new MScrollArea(new TestPushNotificationsForm(viewContext, toolWidget), toolWidget);
      });
}

TestPushNotificationsForm::TestPushNotificationsForm(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_myselfButton(new MButton(Msg::myself(), this)),
      m_allUsersButton(new MButton(Msg::allUsers(), this)) {
  setWindowTitle(Msg::pushNotificationsTest());
  for (MButton* button : {m_myselfButton, m_allUsersButton}) {
    connect(button, &MButton::clicked, this, [this, button] { onSendToUsersBtnClicked(button); });
    button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::PushButton));
    button->setFocusPolicy(Qt::TabFocus);
  }
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(15), dpi.dipToLogicalY(10), dpi.dipToLogicalX(15),
                             dpi.dipToLogicalY(18));
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->addWidget(new TitleLabel(Msg::sendTestPushNotificationTo(), this));
  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(layout->spacing());
  buttons->addWidget(m_myselfButton);
  buttons->addWidget(m_allUsersButton);
  layout->addLayout(buttons);
  layout->setAlignment(buttons, Qt::AlignHCenter);
  layout->addStretch();
}

void TestPushNotificationsForm::onSendToUsersBtnClicked(MButton* clicked) {
  const auto target = clicked == m_myselfButton ? TestPushNotificationRequest::SenderOnly
                                                : TestPushNotificationRequest::AllUsers;
  m_viewContext->network()->sendUserTriggeredRequest(TestPushNotificationRequest(Request::nextRequestId(), target),
                                                     this);
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_PushNotificationOptionsWidget.cpp"
