#include "views/admin_actions/impl/ServerSslOptionsForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "model_types/ServerSslOptions.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace admin_actions_impl {

namespace {

QString sslCertificatePlaceholder() {
  return QStringLiteral("-----BEGIN CERTIFICATE-----\nCertificate data\n-----END CERTIFICATE-----");
}

QString sslPrivateKeyPlaceholder() {
  return QStringLiteral(
      "-----BEGIN (ENCRYPTED) PRIVATE KEY-----\nPrivate Key data\n-----END (ENCRYPTED) PRIVATE KEY-----");
}

}  // namespace

// --- ServerSslOptionsPage ---

ServerSslOptionsPage::ServerSslOptionsPage(QWidget* parent) : QWidget(parent) {
  createControls();
  connectControls();
  layoutControls();
}

void ServerSslOptionsPage::createControls() {
  m_certificateEditor = new QTextEdit(this);
  m_certificateEditor->setAcceptRichText(false);
  m_certificateEditor->setPlaceholderText(sslCertificatePlaceholder());
  m_privateKeyEditor = new QTextEdit(this);
  m_privateKeyEditor->setAcceptRichText(false);
  m_privateKeyEditor->setPlaceholderText(sslPrivateKeyPlaceholder());
  m_changePasswordCheckBox = new MCheckBox(Msg::changePrivateKeyPassword(), this);
  m_passwordField = new QLineEdit(this);
  m_passwordField->setEchoMode(QLineEdit::Password);
  m_passwordField->setEnabled(false);
}

void ServerSslOptionsPage::connectControls() {
  auto* watcher = new UiControlChangeWatcher(this);
  watcher->watch(m_certificateEditor);
  watcher->watch(m_privateKeyEditor);
  watcher->watch(m_changePasswordCheckBox);
  watcher->watch(m_passwordField);
  connect(watcher, &UiControlChangeWatcher::changed, this, &ServerSslOptionsPage::changed);
  connect(m_changePasswordCheckBox, &MCheckBox::toggled, m_passwordField, &QWidget::setEnabled);
}

void ServerSslOptionsPage::layoutControls() {
  auto* certificateHeader = new QHBoxLayout;
  certificateHeader->addWidget(new QLabel(Msg::sslCertificate(), this));
  certificateHeader->addWidget(new InfoButton(Msg::sslCertificateFormatInfo(), this));
  certificateHeader->addStretch();
  auto* password = new QVBoxLayout;
  password->setSpacing(DpiInfo(this).dipToLogicalY(2));
  password->addWidget(m_changePasswordCheckBox);
  password->addWidget(m_passwordField);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(certificateHeader);
  layout->addWidget(m_certificateEditor);
  layout->addWidget(new QLabel(Msg::privateKey(), this));
  layout->addWidget(m_privateKeyEditor);
  layout->addLayout(password);
}

void ServerSslOptionsPage::loadFrom(const ServerSslOptions& options) {
  m_certificateEditor->setPlainText(options.caCertificateInPem());
  m_privateKeyEditor->setPlainText(options.caCertificatePrivateKey());
  m_changePasswordCheckBox->setChecked(!options.privateKeyPassword().isEmpty());
  m_passwordField->setText(options.privateKeyPassword());
}

void ServerSslOptionsPage::saveTo(ServerSslOptions* options, bool* changePrivateKeyPassword) {
  const bool changePassword = m_changePasswordCheckBox->isChecked();
  *options = ServerSslOptions(options->isUseCaCertificateForSsl(), m_certificateEditor->toPlainText().trimmed(),
                              m_privateKeyEditor->toPlainText().trimmed(),
                              changePassword ? m_passwordField->text().trimmed() : QString());
  *changePrivateKeyPassword = changePassword;
}

void ServerSslOptionsPage::clearPasswords() {
  m_passwordField->clear();
  m_changePasswordCheckBox->setChecked(false);
}

// --- ServerSslOptionsForm ---

ServerSslOptionsForm::ServerSslOptionsForm(QWidget* parent) : QWidget(parent) {
  createControls();
  connectControls();
  layoutControls();
}

void ServerSslOptionsForm::createControls() {
  // The names of the two kinds of certificate are not translated.
  m_selfSignedOption =
      new MCheckBox(MCheckBox::RadioButton, QStringLiteral("Use Self Signed Certificate for SSL/TLS"), this);
  m_trustedCaOption =
      new MCheckBox(MCheckBox::RadioButton, QStringLiteral("Use Trusted CA Certificate for SSL/TLS"), this);
  m_group = new MCheckBoxesGroup({m_selfSignedOption, m_trustedCaOption}, this);
  m_selfSignedOption->setChecked(true);
  m_page = new ServerSslOptionsPage(this);
  m_page->setEnabled(false);
}

void ServerSslOptionsForm::connectControls() {
  connect(m_group, &MCheckBoxesGroup::checkBoxToggled, this, &ServerSslOptionsForm::onCheckBoxGroupCheckBoxToggled);
  connect(m_page, &ServerSslOptionsPage::changed, this, &ServerSslOptionsForm::changed);
}

void ServerSslOptionsForm::layoutControls() {
  auto* options = new QVBoxLayout;
  options->setSpacing(DpiInfo(this).dipToLogicalY(4));
  options->addWidget(m_selfSignedOption);
  options->addWidget(m_trustedCaOption);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(options);
  layout->addWidget(m_page);
}

void ServerSslOptionsForm::onCheckBoxGroupCheckBoxToggled() {
  m_page->setEnabled(m_trustedCaOption->isChecked());
  emit changed();
}

void ServerSslOptionsForm::loadFrom(const ServerSslOptions& options) {
  m_group->setChecked(options.isUseCaCertificateForSsl() ? m_trustedCaOption : m_selfSignedOption, true, false);
  m_page->loadFrom(options);
}

void ServerSslOptionsForm::saveTo(ServerSslOptions* options, bool* changePrivateKeyPassword) const {
  ServerSslOptions fromPage = ServerSslOptions::defaultValue();
  m_page->saveTo(&fromPage, changePrivateKeyPassword);
  *options = ServerSslOptions(m_trustedCaOption->isChecked(), fromPage.caCertificateInPem(),
                              fromPage.caCertificatePrivateKey(), fromPage.privateKeyPassword());
}

void ServerSslOptionsForm::clearPasswords() { m_page->clearPasswords(); }

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_ServerSslOptionsForm.cpp"
