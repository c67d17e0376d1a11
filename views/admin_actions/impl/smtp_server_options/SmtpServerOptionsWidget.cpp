#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/input_validators/EmailAddressInputValidator.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "core/prime/StringUtil.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsChangedEvent.h"
#include "protocol/SmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsResponse.h"
#include "view_util/GeneralConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "views/admin_actions/impl/smtp_server_options/TestSmtpServerForm.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace admin_actions_impl {

namespace {

// The port as typed, or 0 when it is not a decimal number a port can have.
unsigned short smtpPortFrom(const QString& text) {
  bool ok = false;
  const uint port = text.trimmed().toUInt(&ok, 10);
  return ok && port <= 65535 ? static_cast<unsigned short>(port) : 0;
}

}  // namespace

// --- SmtpServerOptionsAction ---

SmtpServerOptionsAction::SmtpServerOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::mailServer(), Msg::smtpServerOptions(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

bool SmtpServerOptionsAction::isPermissionGranted() const { return InteractiveAction::isPermissionGranted(); }

void SmtpServerOptionsAction::onTriggered() { SmtpServerOptionsWidget::popup(viewContext()); }

// --- Fields ---

SmtpServerHostField::SmtpServerHostField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new HostNameInputValidator(this));
  setLabelText(Msg::smtpServerHost());
}

SmtpServerPortField::SmtpServerPortField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new PortNumberInputValidator(this));
  setLabelText(Msg::smtpServerPort());
}

SmtpUserNameField::SmtpUserNameField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new UserNameInputValidator(this));
  setLabelText(Msg::smtpUserName());
}

SenderEmailAddressField::SenderEmailAddressField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new EmailAddressInputValidator(this));
  setLabelText(Msg::senderEmailAddress());
}

SenderDisplayNameField::SenderDisplayNameField(QWidget* parent) : MTextField(parent) {
  setLabelText(Msg::senderDisplayName());
}

// --- IsUnencryptedSmtpConnectionAllowedCheckBox ---

IsUnencryptedSmtpConnectionAllowedCheckBox::IsUnencryptedSmtpConnectionAllowedCheckBox(QWidget* parent)
    : QWidget(parent), m_checkBox(new MCheckBox(MCheckBox::CheckBox, Msg::unencryptedConnectionAllowed(), this)) {
  connect(m_checkBox, &MCheckBox::toggled, this, &IsUnencryptedSmtpConnectionAllowedCheckBox::toggled);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(8));
  layout->addWidget(m_checkBox, 1);
  layout->addWidget(new InfoButton(Msg::unencryptedConnectionWarning(), this), 0);
}

bool IsUnencryptedSmtpConnectionAllowedCheckBox::isChecked() const { return m_checkBox->isChecked(); }

void IsUnencryptedSmtpConnectionAllowedCheckBox::setChecked(bool isChecked) { m_checkBox->setChecked(isChecked); }

// --- SmtpServerOptionsForm ---

SmtpServerOptionsForm::SmtpServerOptionsForm(QWidget* parent)
    : QWidget(parent),
      // The protocol names are not translated.
      m_smtpOption(new MCheckBox(MCheckBox::RadioButton, QStringLiteral("SMTP"), this)),
      m_smtpsOption(new MCheckBox(MCheckBox::RadioButton, QStringLiteral("SMTPS"), this)),
      m_unencryptedCheckBox(new IsUnencryptedSmtpConnectionAllowedCheckBox(this)),
      m_hostField(new SmtpServerHostField(this)),
      m_portField(new SmtpServerPortField(this)),
      m_userNameField(new SmtpUserNameField(this)),
      m_passwordField(new PasswordField(this)),
      m_senderEmailField(new SenderEmailAddressField(this)),
      m_senderDisplayNameField(new SenderDisplayNameField(this)),
      m_group(new MCheckBoxesGroup({m_smtpOption, m_smtpsOption}, this)) {
  for (MCheckBox* option : {m_smtpOption, m_smtpsOption}) {
    option->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  layoutControls();
  connectControls();
}

void SmtpServerOptionsForm::layoutControls() {
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(20), dpi.dipToLogicalY(20), dpi.dipToLogicalX(20),
                             dpi.dipToLogicalY(20));
  layout->addWidget(new MLabel(Msg::protocol(), this));
  auto* protocols = new QHBoxLayout;
  protocols->setAlignment(Qt::AlignLeft);
  protocols->setContentsMargins(dpi.dipToLogicalX(10), 0, 0, 0);
  protocols->setSpacing(dpi.dipToLogicalX(20));
  protocols->addWidget(m_smtpOption);
  protocols->addWidget(m_smtpsOption);
  protocols->addStretch(1);
  layout->addLayout(protocols);
  MWidgetLayoutItem::addToLayout(layout, m_unencryptedCheckBox, QMargins(dpi.dipToLogicalX(20), 0, 0, 0));
  layout->addSpacing(dpi.dipToLogicalY(5));
  for (QWidget* field : std::initializer_list<QWidget*>{m_hostField, m_portField, m_userNameField, m_passwordField,
                                                        m_senderEmailField, m_senderDisplayNameField}) {
    layout->addWidget(field);
  }
}

void SmtpServerOptionsForm::connectControls() {
  auto* watcher = new UiControlChangeWatcher(this);
  for (MTextField* field : {m_hostField, m_portField, m_userNameField, static_cast<MTextField*>(m_passwordField),
                            m_senderEmailField, m_senderDisplayNameField}) {
    watcher->watch(static_cast<QWidget*>(field));
  }
  connect(m_group, &MCheckBoxesGroup::checkBoxToggled, watcher, &UiControlChangeWatcher::changed);
  connect(m_unencryptedCheckBox, &IsUnencryptedSmtpConnectionAllowedCheckBox::toggled, watcher,
          &UiControlChangeWatcher::changed);
  connect(watcher, &UiControlChangeWatcher::changed, this, &SmtpServerOptionsForm::changed);
  connect(m_smtpOption, &MCheckBox::toggled, m_unencryptedCheckBox, &QWidget::setEnabled);
}

void SmtpServerOptionsForm::saveTo(SmtpServerOptions* options) const {
  *options = SmtpServerOptions(m_hostField->text().trimmed(), smtpPortFrom(m_portField->text()),
                               m_userNameField->text().trimmed(), m_passwordField->text().trimmed(),
                               m_senderEmailField->text().trimmed(), m_senderDisplayNameField->text().trimmed(),
                               m_smtpsOption->isChecked(), m_unencryptedCheckBox->isChecked());
}

void SmtpServerOptionsForm::loadFrom(const SmtpServerOptions& options) {
  m_hostField->setText(options.smtpServerHost());
  m_portField->setText(QString::number(options.smtpServerPort()));
  m_userNameField->setText(options.userName());
  m_passwordField->setText(options.password());
  m_senderEmailField->setText(options.senderEmail());
  m_senderDisplayNameField->setText(options.senderDisplayName());
  m_group->setChecked(options.useSmtpsProtocol() ? m_smtpsOption : m_smtpOption, true, false);
  m_unencryptedCheckBox->setChecked(options.isUnencryptedSmtpConnectionAllowed());
}

// --- SmtpServerOptionsWidget ---

void SmtpServerOptionsWidget::popup(ViewContext* viewContext) {
  QWidget* hostWindow = viewContext->hostWidgetForPopupIn()->window();
  auto* toolWidget = new ToolWidget(nullptr, hostWindow, ToolWidgetKey());
  auto* window = new SmtpServerOptionsWidget(viewContext, toolWidget);
  toolWidget->setCentralWidget(new MScrollArea(window, toolWidget));
  toolWidget->setToolWidgetKey(
      ToolWidgetKey(StringUtil::shortClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)),
                    viewContext->profile()->profileName()));
  toolWidget->setInToolWindowIfOnDesktop(GeneralConfig::getFrom(ApplicationConfig::global()).viewMode() ==
                                         ViewMode::Split);
  toolWidget->popup();
}

SmtpServerOptionsWidget::SmtpServerOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_currentOptions(SmtpServerOptions::defaultValue()) {
  m_form = new SmtpServerOptionsForm(this);
  m_buttonBar = new OptionsButtonBar(this);
  m_testLink = new MLabel(this);
  m_testLink->setText(Msg::testSmtpServer());
  setWindowTitle(Msg::smtpServerSettings());
  m_testLink->setClickable(true);
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(5), dpi.dipToLogicalY(5), dpi.dipToLogicalX(5), dpi.dipToLogicalY(15));
  layout->setSpacing(0);
  layout->addWidget(m_form);
  layout->addSpacing(dpi.dipToLogicalY(5));
  layout->addWidget(m_buttonBar, 0, Qt::AlignHCenter);
  layout->addWidget(m_testLink, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  connectControls();
  load(m_currentOptions);
  loadFromServer();
}

void SmtpServerOptionsWidget::connectControls() {
  connect(m_form, &SmtpServerOptionsForm::changed, this, &SmtpServerOptionsWidget::onServerSslOptionsFormChanged);
  connect(m_buttonBar, &OptionsButtonBar::revertRequired, this, &SmtpServerOptionsWidget::loadFromServer);
  connect(m_viewContext->network(), &Network::networkMessage, this, &SmtpServerOptionsWidget::onNetworkMessage);
  connect(m_buttonBar, &OptionsButtonBar::applyRequired, this, &SmtpServerOptionsWidget::saveOnServer);
  connect(m_testLink, &MLabel::clicked, this, &SmtpServerOptionsWidget::showSmtpServerTestingForm);
}

void SmtpServerOptionsWidget::load(const SmtpServerOptions& options) {
  m_currentOptions = options;
  // The load reports its changes as edits: the bar and the link are set after it.
  m_form->loadFrom(m_currentOptions);
  m_buttonBar->setEnabled(false);
  m_testLink->setEnabled(true);
}

void SmtpServerOptionsWidget::loadFromServer() {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SmtpServerOptionsRequest(Request::nextRequestId()), this);
  if (watcher) connect(watcher, &RequestWatcher::response, this, &SmtpServerOptionsWidget::onSmtpServerOptionsResponse);
}

void SmtpServerOptionsWidget::onSmtpServerOptionsResponse(const Response& response) {
  if (response.type() != NetworkMessageType::SmtpServerOptionsResponse) return;
  // A refused answer carries no settings of the server: loading it would blank the form, and the
  // next Apply would store the blanks. The request overlay shows the error.
  if (response.error().hasError()) return;
  load(static_cast<const SmtpServerOptionsResponse&>(response).smtpServerOptions());
}

void SmtpServerOptionsWidget::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() != NetworkMessageType::SmtpServerOptionsChangedEvent) return;
  load(static_cast<const SmtpServerOptionsChangedEvent&>(message).smtpServerOptions());
}

void SmtpServerOptionsWidget::saveOnServer() {
  SmtpServerOptions options;
  m_form->saveTo(&options);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetSmtpServerOptionsRequest(Request::nextRequestId(), options), this);
  if (watcher) {
    connect(watcher, &RequestWatcher::response, this, &SmtpServerOptionsWidget::onSetSmtpServerOptionsResponse);
  }
}

void SmtpServerOptionsWidget::onServerSslOptionsFormChanged() {
  m_buttonBar->setEnabled(true);
  m_testLink->setEnabled(false);
}

void SmtpServerOptionsWidget::onSetSmtpServerOptionsResponse(const Response& response) {
  m_buttonBar->setEnabled(response.error().hasError());
  m_testLink->setEnabled(!response.error().hasError());
}

void SmtpServerOptionsWidget::showSmtpServerTestingForm() { TestSmtpServerForm::popup(m_viewContext, this); }

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/smtp_server_options/moc_SmtpServerOptionsWidget.cpp"
