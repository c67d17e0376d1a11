#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/input_validators/EmailAddressInputValidator.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsChangedEvent.h"
#include "protocol/SmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsResponse.h"
#include "view_util/PasswordField.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminOptionsWindowDefinitions.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/smtp_server_options/TestSmtpServerForm.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"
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

template <>
struct AdminOptionsShape<SmtpServerOptions> {
  using LoadRequest = SmtpServerOptionsRequest;
  using Response = SmtpServerOptionsResponse;
  using ChangedEvent = SmtpServerOptionsChangedEvent;
  static constexpr bool clearsPasswords = false;
  static AdminOptionsWindowLook look() {
    AdminOptionsWindowLook look;
    look.arrangement = AdminOptionsWindowLook::Arrangement::FormOverBarAndTestLink;
    look.testLinkText = Msg::testSmtpServer();
    look.trailingStretch = 1;
    look.showsOnlyOwnAnswers = true;
    return look;
  }
  static const SmtpServerOptions& optionsOf(const Response& response) {
    return response.smtpServerOptions();
  }
  static const SmtpServerOptions& optionsOf(const ChangedEvent& event) {
    return event.smtpServerOptions();
  }
  static SetSmtpServerOptionsRequest saveRequest(const SmtpServerOptionsForm& form) {
    SmtpServerOptions options;
    form.saveTo(&options);
    return SetSmtpServerOptionsRequest(Request::nextRequestId(), options);
  }
};

template class AdminOptionsWindow<SmtpServerOptions, SmtpServerOptionsForm>;

void SmtpServerOptionsWidget::popup(ViewContext* viewContext) {
  AdminOptionsToolWidgetSetUp setUp;
  setUp.keyName = QStringLiteral("SmtpServerOptionsWidget");
  setUp.inScrollArea = true;
  setUp.overHostWindow = true;
  AdminOptionsWindow::popup<SmtpServerOptionsWidget>(viewContext, setUp);
}

SmtpServerOptionsWidget::SmtpServerOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : AdminOptionsWindow(viewContext, parent) {
  setWindowTitle(Msg::smtpServerSettings());
  connect(testLink(), &MLabel::clicked, this, [this] { TestSmtpServerForm::popup(this->viewContext(), this); });
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/smtp_server_options/moc_SmtpServerOptionsWidget.cpp"
