#include "views/admin_actions/impl/DirectoryServerOptionsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "look/DpiInfo.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/UserPropertyKey.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace admin_actions_impl {

namespace {

constexpr qint64 kMillisPerMinute = 60000;

// The port as typed, or 0 when it is not a decimal number a port can have.
unsigned short directoryPortFrom(const QString& text) {
  bool ok = false;
  const uint port = text.trimmed().toUInt(&ok, 10);
  return ok && port <= 65535 ? static_cast<unsigned short>(port) : 0;
}

}  // namespace

// --- DirectoryServerOptionsPage ---

DirectoryServerOptionsPage::DirectoryServerOptionsPage(QWidget* parent) : QWidget(parent) {
  createControls();
  connectControls();
  layoutControls();
}

void DirectoryServerOptionsPage::createControls() {
  m_hostField = new MTextField(this);
  m_hostField->setInputValidator(new HostNameInputValidator(m_hostField));
  m_portField = new MTextField(this);
  m_portField->setInputValidator(new PortNumberInputValidator(m_portField));
  m_sslCheckBox = new MCheckBox(Msg::useSslConnectionForDirectoryServer(), this);
  m_adminDnField = new QLineEdit(this);
  m_passwordField = new QLineEdit(this);
  m_passwordField->setEchoMode(QLineEdit::Password);
  m_changePasswordCheckBox = new MCheckBox(Msg::changeServiceAccountPassword(), this);
  m_baseDnField = new QLineEdit(this);
  m_attrNameField = new QLineEdit(this);
  m_syncCheckBox = new MCheckBox(Msg::synchronizeUsersEvery(), this);
  m_intervalSpinBox = new MSpinBox(this);
  // Every whole-minute interval the server may hold, so that an Apply never cuts a stored one.
  m_intervalSpinBox->setRange(0, std::numeric_limits<int>::max());
  m_intervalSpinBox->setSingleStep(1);
  m_changePasswordCheckBox->setChecked(false);
  m_passwordField->setEnabled(m_changePasswordCheckBox->isChecked());
  m_intervalSpinBox->setEnabled(m_syncCheckBox->isChecked());
}

void DirectoryServerOptionsPage::connectControls() {
  auto* watcher = new UiControlChangeWatcher(this);
  watcher->watch(m_hostField);
  watcher->watch(m_portField);
  watcher->watch(m_sslCheckBox);
  watcher->watch(m_adminDnField);
  watcher->watch(m_changePasswordCheckBox);
  watcher->watch(m_passwordField);
  watcher->watch(m_baseDnField);
  watcher->watch(m_attrNameField);
  watcher->watch(m_syncCheckBox);
  watcher->watch(m_intervalSpinBox);
  connect(watcher, &UiControlChangeWatcher::changed, this, &DirectoryServerOptionsPage::changed);
  connect(m_changePasswordCheckBox, &MCheckBox::toggled, m_passwordField, &QWidget::setEnabled);
  connect(m_syncCheckBox, &MCheckBox::toggled, m_intervalSpinBox, &QWidget::setEnabled);
}

QVBoxLayout* DirectoryServerOptionsPage::createLayout(const QString& label, const QString& info, QLineEdit* field) {
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout;
  layout->setSpacing(dpi.dipToLogicalY(2));
  layout->addWidget(new QLabel(label, this));
  auto* row = new QHBoxLayout;
  row->setSpacing(dpi.dipToLogicalX(4));
  row->addWidget(field);
  row->addWidget(new InfoButton(info, this));
  layout->addLayout(row);
  return layout;
}

void DirectoryServerOptionsPage::layoutControls() {
  const DpiInfo dpi(this);
  auto* address = new QGridLayout;
  address->addWidget(new QLabel(Msg::directoryServerHost(), this), 0, 0);
  address->addWidget(m_hostField, 0, 1);
  address->addWidget(new QLabel(Msg::directoryServerPort(), this), 1, 0);
  address->addWidget(m_portField, 1, 1);
  address->addWidget(m_sslCheckBox, 2, 0, 1, 2);

  auto* password = new QVBoxLayout;
  password->setSpacing(dpi.dipToLogicalY(2));
  password->addWidget(m_changePasswordCheckBox);
  auto* passwordRow = new QHBoxLayout;
  passwordRow->setSpacing(dpi.dipToLogicalX(4));
  passwordRow->addWidget(m_passwordField);
  passwordRow->addWidget(new InfoButton(Msg::serviceAccountPasswordInfo(), this));
  password->addLayout(passwordRow);

  auto* account = new QVBoxLayout;
  account->addLayout(createLayout(Msg::serviceAccountDn(), Msg::serviceAccountDnInfo(), m_adminDnField));
  account->addLayout(password);
  account->addLayout(createLayout(Msg::baseDnForUserAuthentication(), Msg::baseDnInfo(), m_baseDnField));
  account->addLayout(
      createLayout(Msg::attributeNameForUserAuthentication(), Msg::attributeNameInfo(), m_attrNameField));

  auto* sync = new QHBoxLayout;
  sync->addWidget(m_syncCheckBox);
  sync->addWidget(m_intervalSpinBox);
  sync->addWidget(new QLabel(Msg::minutes(), this));

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addLayout(address);
  layout->addStretch();
  layout->addLayout(account);
  layout->addStretch();
  layout->addLayout(sync);
  layout->addStretch();
}

void DirectoryServerOptionsPage::loadFrom(const DirectoryServerOptions& options) {
  m_hostField->setText(options.hostPort().host());
  m_portField->setText(QString::number(options.hostPort().port()));
  m_sslCheckBox->setChecked(options.isSslEnabled());
  m_adminDnField->setText(options.adminDn());
  m_passwordField->setText(options.adminPassword());
  m_changePasswordCheckBox->setChecked(!options.adminPassword().isEmpty());
  m_baseDnField->setText(options.baseDnForUserAuth());
  m_attrNameField->setText(options.attrNameForUserAuth());
  m_syncCheckBox->setChecked(options.isUserSyncEnabled());
  const qint64 minutes = options.userSyncIntervalInMillis() / kMillisPerMinute;
  m_intervalSpinBox->setValue(int(qBound(qint64(0), minutes, qint64(std::numeric_limits<int>::max()))));
}

void DirectoryServerOptionsPage::saveTo(DirectoryServerOptions* options, bool* changeAdminPassword) {
  const bool changePassword = m_changePasswordCheckBox->isChecked();
  *options = DirectoryServerOptions(
      options->isDirectoryServerEnabled(),
      HostPort(m_hostField->text().trimmed(), directoryPortFrom(m_portField->text())), m_sslCheckBox->isChecked(),
      m_adminDnField->text().trimmed(), changePassword ? m_passwordField->text().trimmed() : QString(),
      m_baseDnField->text().trimmed(), m_attrNameField->text().trimmed(), m_syncCheckBox->isChecked(),
      qint64(m_intervalSpinBox->value()) * kMillisPerMinute, options->fieldMapping());
  *changeAdminPassword = changePassword;
}

void DirectoryServerOptionsPage::clearPasswords() {
  m_passwordField->clear();
  m_changePasswordCheckBox->setChecked(false);
}

// --- DirectoryFieldMappingPage ---

DirectoryFieldMappingPage::DirectoryFieldMappingPage(QWidget* parent) : QWidget(parent) {
  createControls();
  connectControls();
  layoutControls();
}

void DirectoryFieldMappingPage::createControls() {
  for (const UserPropertyKey& key : DirectoryFieldMapping::userPropertyKeys()) {
    auto* field = new QLineEdit(this);
    field->setProperty("UserPropertyKey", int(key.value()));
    m_fields.append(field);
  }
}

void DirectoryFieldMappingPage::connectControls() {
  for (QLineEdit* field : std::as_const(m_fields)) {
    connect(field, &QLineEdit::textChanged, this, &DirectoryFieldMappingPage::changed);
  }
}

void DirectoryFieldMappingPage::layoutControls() {
  auto* layout = new QGridLayout(this);
  auto* header = new QHBoxLayout;
  auto* caption = new QLabel(Msg::fieldMappingCaption(), this);
  caption->setAlignment(Qt::AlignCenter);
  caption->setWordWrap(true);
  header->addWidget(caption);
  header->addWidget(new InfoButton(Msg::fieldMappingInfo(), this));
  layout->addLayout(header, 0, 0, 1, 2);
  int row = 1;
  for (QLineEdit* field : std::as_const(m_fields)) {
    // The names of the profile's fields are not translated here.
    layout->addWidget(new MLabel(userPropertyKeyFrom(field).displayName() + QStringLiteral(":"), this), row, 0);
    layout->addWidget(field, row, 1);
    ++row;
  }
}

UserPropertyKey DirectoryFieldMappingPage::userPropertyKeyFrom(QLineEdit* field) {
  return UserPropertyKey::fromInt(field->property("UserPropertyKey").toInt());
}

void DirectoryFieldMappingPage::loadFrom(const DirectoryFieldMapping& mapping) {
  for (QLineEdit* field : std::as_const(m_fields)) field->setText(mapping.value(userPropertyKeyFrom(field)));
}

DirectoryFieldMapping DirectoryFieldMappingPage::toDirectoryFieldMapping() const {
  DirectoryFieldMapping mapping;
  for (QLineEdit* field : m_fields) mapping.insert(userPropertyKeyFrom(field), field->text().trimmed());
  return mapping;
}

// --- DirectoryServerOptionsForm ---

DirectoryServerOptionsForm::DirectoryServerOptionsForm(QWidget* parent) : QWidget(parent) {
  createControls();
  connectControls();
  layoutControls();
}

void DirectoryServerOptionsForm::createControls() {
  m_enabledCheckBox = new MCheckBox(Msg::authenticateUsersViaDirectoryServer(), this);
  m_tabWidget = new QTabWidget(this);
  m_connectionPage = new DirectoryServerOptionsPage(this);
  m_mappingPage = new DirectoryFieldMappingPage(this);
}

void DirectoryServerOptionsForm::connectControls() {
  connect(m_enabledCheckBox, &MCheckBox::toggled, this, &DirectoryServerOptionsForm::onDirectoryServerEnabledCheckBoxToggled);
  connect(m_connectionPage, &DirectoryServerOptionsPage::changed, this, &DirectoryServerOptionsForm::changed);
  connect(m_mappingPage, &DirectoryFieldMappingPage::changed, this, &DirectoryServerOptionsForm::changed);
}

void DirectoryServerOptionsForm::layoutControls() {
  m_tabWidget->addTab(m_connectionPage, Msg::directoryServer());
  auto* scrollArea = new MScrollArea(m_mappingPage, m_tabWidget);
  m_tabWidget->addTab(scrollArea, Msg::fieldMapping());
  m_tabWidget->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_enabledCheckBox);
  layout->addWidget(m_tabWidget);
}

void DirectoryServerOptionsForm::onDirectoryServerEnabledCheckBoxToggled(bool checked) {
  m_tabWidget->setEnabled(checked);
  emit changed();
}

void DirectoryServerOptionsForm::loadFrom(const DirectoryServerOptions& options) {
  m_enabledCheckBox->setChecked(options.isDirectoryServerEnabled());
  m_connectionPage->loadFrom(options);
  m_mappingPage->loadFrom(options.fieldMapping());
}

void DirectoryServerOptionsForm::saveTo(DirectoryServerOptions* options, bool* changeAdminPassword) const {
  DirectoryServerOptions fromPage = DirectoryServerOptions::defaultValue();
  m_connectionPage->saveTo(&fromPage, changeAdminPassword);
  *options = DirectoryServerOptions(m_enabledCheckBox->isChecked(), fromPage.hostPort(), fromPage.isSslEnabled(),
                                    fromPage.adminDn(), fromPage.adminPassword(), fromPage.baseDnForUserAuth(),
                                    fromPage.attrNameForUserAuth(), fromPage.isUserSyncEnabled(),
                                    fromPage.userSyncIntervalInMillis(), m_mappingPage->toDirectoryFieldMapping());
}

void DirectoryServerOptionsForm::clearPasswords() { m_connectionPage->clearPasswords(); }

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_DirectoryServerOptionsForm.cpp"
