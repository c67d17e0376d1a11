#include "views/user_actions/impl/ImportUsersWizard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/ImportUsersRequest.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/ImportUsersJsonFileReader.h"
#include "views/user_actions/impl/Msg.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/select_existing_file_field/SelectExistingFileField.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace user_actions_impl {

namespace {

QVBoxLayout* importPageLayout(QWidget* page) {
  const DpiInfo dpi(page);
  auto* layout = new QVBoxLayout(page);
  const int margin = dpi.dipToLogicalY(16);
  layout->setSpacing(margin);
  layout->setContentsMargins(margin, margin, margin, margin);
  return layout;
}

QLabel* importPageLabel(const QString& text, QWidget* page) {
  auto* label = new QLabel(text, page);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The sending page's text and Import button, the done page and the common Next and Ok follow the
// display language; the wizard's other texts are English in every language.
ImportUsersWizard::ImportUsersWizard(ViewContext* viewContext, QWidget* parent)
    : ToolWidget(nullptr, parent, ToolWidgetKey()), m_viewContext(viewContext) {
  setWindowTitle(QStringLiteral("Import Users"));
  showStartPage();
}

ImportUsersWizard* ImportUsersWizard::popup(ViewContext* viewContext) {
  auto* wizard = new ImportUsersWizard(viewContext, nullptr);
  ToolWidgetPopup(viewContext, QStringLiteral("ImportUsersWizard")).popUp(wizard);
  return wizard;
}

void ImportUsersWizard::showStartPage() { setCentralWidget(new ImportUsersStartPage(this)); }

void ImportUsersWizard::showErrorPage(const QString& errorText) {
  setCentralWidget(new ImportUsersJsonErrorPage(errorText, this));
}

void ImportUsersWizard::showSendingPage(const QList<UserToImport>& users) {
  setCentralWidget(new ImportUsersSendingPage(users, this));
}

void ImportUsersWizard::showDonePage() { setCentralWidget(new ImportUsersDonePage(this)); }

QSize ImportUsersWizard::sizeHint() const {
  const int width = DpiInfo(this).dipToLogicalX(240);
  const int height = heightForWidth(width);
  return QSize(width, height > 0 ? height : ToolWidget::sizeHint().height());
}

ImportUsersStartPage::ImportUsersStartPage(ImportUsersWizard* wizard) : QWidget(wizard), m_wizard(wizard) {
  setWindowTitle(QStringLiteral("Import Users"));
  QVBoxLayout* layout = importPageLayout(this);
  m_label = importPageLabel(QStringLiteral("Here you can create users in bulk from a text file in JSON-format. "
                                           "Typically, this feature is used when you need to import users from "
                                           "another source."),
                            this);
  layout->addWidget(m_label);
  m_fileField = new SelectExistingFileField(this);
  m_fileField->setLabelText(QStringLiteral("JSON file path"));
  m_fileField->setText(wizard->jsonFilePath());
  layout->addWidget(m_fileField);
  layout->addSpacing(DpiInfo(this).dipToLogicalY(10));
  m_nextButton = new MButton(TrCommon::next(), this);
  layout->addWidget(m_nextButton, 0, Qt::AlignRight);
  connect(m_fileField, &MTextField::textChanged, this, &ImportUsersStartPage::adjustControls);
  connect(m_nextButton, &MButton::clicked, this, &ImportUsersStartPage::onImportButtonClicked);
  adjustControls();
}

void ImportUsersStartPage::adjustControls() { m_nextButton->setEnabled(m_fileField->isTextValid()); }

void ImportUsersStartPage::onImportButtonClicked() {
  m_wizard->setJsonFilePath(m_fileField->text());
  QList<UserToImport> users;
  QString errorText;
  // Either call replaces this page, which is deleted at once: nothing of it is used afterwards.
  if (ImportUsersJsonFileReader::read(m_wizard->jsonFilePath(), &users, &errorText)) {
    m_wizard->showSendingPage(users);
  } else {
    m_wizard->showErrorPage(errorText);
  }
}

ImportUsersJsonErrorPage::ImportUsersJsonErrorPage(const QString& errorText, ImportUsersWizard* wizard)
    : QWidget(wizard), m_wizard(wizard) {
  setWindowTitle(QStringLiteral("JSON-file Read Error"));
  QVBoxLayout* layout = importPageLayout(this);
  m_label = importPageLabel(QStringLiteral("The following error occurred while reading the JSON-file: %1Please "
                                           "correct the error to continue.")
                                .arg(QStringLiteral("<p><b>") + errorText.toHtmlEscaped() + QStringLiteral("</b></p>")),
                            this);
  layout->addWidget(m_label);
  layout->addSpacing(DpiInfo(this).dipToLogicalY(10));
  m_backButton = new MButton(QStringLiteral("Back"), this);
  layout->addWidget(m_backButton, 0, Qt::AlignLeft);
  connect(m_backButton, &MButton::clicked, this, [this] { m_wizard->showStartPage(); });
}

ImportUsersSendingPage::ImportUsersSendingPage(const QList<UserToImport>& users, ImportUsersWizard* wizard)
    : QWidget(wizard), m_wizard(wizard), m_users(users) {
  setWindowTitle(QStringLiteral("Users Are Ready to Import"));
  QVBoxLayout* layout = importPageLayout(this);
  m_label = importPageLabel(Msg::importSendingPageText().arg(users.size()), this);
  layout->addWidget(m_label);
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(0, 0, 0, 0);
  m_backButton = new MButton(QStringLiteral("Back"), this);
  m_importButton = new MButton(Msg::import(), this);
  buttons->addWidget(m_backButton, 0, Qt::AlignLeft);
  buttons->addStretch();
  buttons->addWidget(m_importButton, 0, Qt::AlignRight);
  layout->addLayout(buttons);
  connect(m_backButton, &MButton::clicked, this, &ImportUsersSendingPage::onBackButtonClicked);
  connect(m_importButton, &MButton::clicked, this, &ImportUsersSendingPage::onImportButtonClicked);
}

void ImportUsersSendingPage::onBackButtonClicked() { m_wizard->showStartPage(); }

void ImportUsersSendingPage::onImportButtonClicked() {
  Network* network = m_wizard->viewContext()->network();
  // Offline the button stays: the request waits for the login in the network layer.
  if (network->isLoggedIn()) m_importButton->setEnabled(false);
  RequestWatcher* watcher =
      network->sendUserTriggeredRequest(ImportUsersRequest(Request::nextRequestId(), m_users), this);
  connect(watcher, &RequestWatcher::response, this, &ImportUsersSendingPage::onResponse);
}

void ImportUsersSendingPage::onResponse(const Response& response) {
  // An error stays on this page; the network layer's request overlay reports it.
  if (!response.error().hasError()) m_wizard->showDonePage();
}

ImportUsersDonePage::ImportUsersDonePage(ImportUsersWizard* wizard) : QWidget(wizard), m_wizard(wizard) {
  QVBoxLayout* layout = importPageLayout(this);
  m_label = importPageLabel(Msg::importCompleted(), this);
  layout->addWidget(m_label);
  m_okButton = new MButton(TrCommon::ok(), this);
  layout->addWidget(m_okButton, 0, Qt::AlignHCenter);
  connect(m_okButton, &MButton::clicked, this, [this] { m_wizard->deleteLater(); });
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_ImportUsersWizard.cpp"
