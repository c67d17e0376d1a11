#include "views/admin_actions/impl/UserSelfRegistrationOptionsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserSelfRegistrationOptionsRequest.h"
#include "protocol/UserSelfRegistrationOptionsChangedEvent.h"
#include "protocol/UserSelfRegistrationOptionsRequest.h"
#include "protocol/UserSelfRegistrationOptionsResponse.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace admin_actions_impl {

namespace {

const QString kSmtpConfigLink = QStringLiteral("quelda://server-smtp-config-form");

}  // namespace

// --- UserSelfRegistrationOptionsAction ---

UserSelfRegistrationOptionsAction::UserSelfRegistrationOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::userProfile(), Msg::userSelfRegistration(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void UserSelfRegistrationOptionsAction::onTriggered() { UserSelfRegistrationOptionsWidget::popup(text(), viewContext()); }

// --- UserSelfRegistrationOptionsForm ---

UserSelfRegistrationOptionsForm::UserSelfRegistrationOptionsForm(QWidget* parent)
    : QWidget(parent),
      m_enabledCheckBox(new MCheckBox(Msg::enableUserSelfRegistration(), this)),
      m_emailCheckBox(new MCheckBox(Msg::confirmUserEmailUponRegistration(), this)),
      m_smtpHint(new QLabel(Msg::configureSmtpServerHint(), this)) {
  m_smtpHint->setWordWrap(true);
  m_smtpHint->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  auto* info = new InfoButton(Msg::selfRegistrationInfo(), this);
  connect(m_enabledCheckBox, &MCheckBox::toggled, this, &UserSelfRegistrationOptionsForm::onChanged);
  connect(m_emailCheckBox, &MCheckBox::toggled, this, &UserSelfRegistrationOptionsForm::onChanged);
  connect(m_smtpHint, &QLabel::linkActivated, this, &UserSelfRegistrationOptionsForm::openServerSmtpOptionsForm);
  connect(MPalette::instance(this), &MPalette::changed, this, &UserSelfRegistrationOptionsForm::adjustControls);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->setAlignment(Qt::AlignLeft);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(DpiInfo(this).dipToLogicalX(5));
  top->addWidget(m_enabledCheckBox, 0, Qt::AlignVCenter);
  top->addWidget(info, 0, Qt::AlignVCenter);
  top->addStretch(1);
  layout->addLayout(top);
  layout->addWidget(m_emailCheckBox);
  MWidgetLayoutItem::addToLayout(layout, m_smtpHint, QMargins(DpiInfo(this).dipToLogicalX(32), 0, 0, 0));
  adjustControls();
}

void UserSelfRegistrationOptionsForm::loadFrom(const UserSelfRegistrationOptions& options) {
  m_enabledCheckBox->setChecked(options.isUserSelfRegistrationEnabled());
  m_emailCheckBox->setChecked(options.isEmailVerificationRequired());
}

UserSelfRegistrationOptions UserSelfRegistrationOptionsForm::toUserSelfRegistrationOptions() const {
  return UserSelfRegistrationOptions(m_enabledCheckBox->isChecked(), m_emailCheckBox->isChecked());
}

void UserSelfRegistrationOptionsForm::onChanged() {
  adjustControls();
  emit changed();
}

void UserSelfRegistrationOptionsForm::openServerSmtpOptionsForm(const QString& link) {
  if (link == kSmtpConfigLink) emit showServerSmtpOptions();
}

void UserSelfRegistrationOptionsForm::adjustControls() {
  const bool enabled = m_enabledCheckBox->isChecked();
  m_emailCheckBox->setEnabled(enabled);
  const MPalette* mpalette = MPalette::instance(this);
  QPalette palette = mpalette->qpalette();
  const QColor link = mpalette->qpalette().color(QPalette::Link);
  if (enabled) {
    palette.setColor(QPalette::All, QPalette::WindowText, mpalette->text(1));
    palette.setColor(QPalette::All, QPalette::Link, link);
  } else {
    palette.setColor(QPalette::All, QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::All, QPalette::Link, HslFilter(0, -80, 0).apply(link));
  }
  m_smtpHint->setEnabled(enabled);
  m_smtpHint->setPalette(palette);
  static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
  QString text = m_smtpHint->text();
  text.replace(colour, palette.color(QPalette::Link).name());
  m_smtpHint->setText(text);
}

// --- UserSelfRegistrationOptionsWidget ---

void UserSelfRegistrationOptionsWidget::popup(const QString& title, ViewContext* viewContext) {
  ToolWidgetPopup popup(viewContext, QStringLiteral("UserSelfRegistrationOptionsWidget"));
  popup.inToolWindowInSplitViewMode().popUp(new UserSelfRegistrationOptionsWidget(viewContext, popup.host()),
                                            [&title](ToolWidget* toolWidget) { toolWidget->setWindowTitle(title); });
}

UserSelfRegistrationOptionsWidget::UserSelfRegistrationOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_currentOptions(UserSelfRegistrationOptions::defaultValue()),
      m_form(new UserSelfRegistrationOptionsForm(this)),
      m_buttonBar(new OptionsButtonBar(this)) {
  connect(m_viewContext->network(), &Network::networkMessage, this,
          &UserSelfRegistrationOptionsWidget::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &UserSelfRegistrationOptionsWidget::saveOnServer);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &UserSelfRegistrationOptionsWidget::loadFromServer);
  connect(m_form, &UserSelfRegistrationOptionsForm::changed, this,
          &UserSelfRegistrationOptionsWidget::onUserSelfRegistrationOptionsFormChanged);
  connect(m_form, &UserSelfRegistrationOptionsForm::showServerSmtpOptions, this,
          &UserSelfRegistrationOptionsWidget::showServerSmtpOptions);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_form);
  layout->addWidget(m_buttonBar);
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  loadFromServer();
}

void UserSelfRegistrationOptionsWidget::loadFromServer() {
  m_viewContext->network()->sendUserTriggeredRequest(UserSelfRegistrationOptionsRequest(Request::nextRequestId()),
                                                     this);
}

void UserSelfRegistrationOptionsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::UserSelfRegistrationOptionsResponse) {
    const auto& response = static_cast<const UserSelfRegistrationOptionsResponse&>(message);
    // A refused answer carries no options of the server; the request overlay shows the error.
    if (response.error().hasError()) return;
    m_currentOptions = response.userSelfRegistrationOptions();
  } else if (message.type() == NetworkMessageType::UserSelfRegistrationOptionsChangedEvent) {
    m_currentOptions =
        static_cast<const UserSelfRegistrationOptionsChangedEvent&>(message).userSelfRegistrationOptions();
  } else {
    return;
  }
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
}

void UserSelfRegistrationOptionsWidget::saveOnServer() {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetUserSelfRegistrationOptionsRequest(Request::nextRequestId(), m_form->toUserSelfRegistrationOptions()), this);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &UserSelfRegistrationOptionsWidget::onRequestWatcherResponse);
  }
}

void UserSelfRegistrationOptionsWidget::onUserSelfRegistrationOptionsFormChanged() { m_buttonBar->setEnabled(true); }

void UserSelfRegistrationOptionsWidget::showServerSmtpOptions() { SmtpServerOptionsWidget::popup(m_viewContext); }

void UserSelfRegistrationOptionsWidget::onRequestWatcherResponse(const Response& response) {
  m_buttonBar->setEnabled(response.error().hasError());
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_UserSelfRegistrationOptionsWidget.cpp"
