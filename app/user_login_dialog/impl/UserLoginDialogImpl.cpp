#include "app/user_login_dialog/impl/UserLoginDialogImpl.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "app/user_self_registration_wizard/UserSelfRegistrationWizard.h"
#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificateRefusal.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace user_login_dialog_impl {

UserLoginDialogImpl::UserLoginDialogImpl(Profile* profile, Network* network, AppContext* appContext)
    : UserLoginDialog(nullptr), m_profile(profile), m_network(network), m_appContext(appContext) {
  // Whatever was under way stops: the form is where the user decides how to log in.
  m_network->logout();
  showFormPage();
  connect(m_network, &Network::networkStateChanged, this, &UserLoginDialogImpl::onNetworkStateChanged);
  // Hosted in another window (the one active when it was asked for), the dialog outlives the
  // profile's tab: it goes before a deleted profile, whose settings its pages read.
  connect(m_profile, &Profile::profileDeleted, this, &QObject::deleteLater);
  // A closed tab takes its network with it, which the pages log in and out on: the dialog goes at
  // once, so that no click and no queued request reaches a page left without its network.
  connect(m_network, &QObject::destroyed, this, [this] { delete this; });
}

namespace {

// The notice asked for; without one, on a profile offline over a refused certificate, why, before
// another try.
QString formNotice(const Network* network, const QString& notice) {
  const ServerCertificateRefusal& refusal = network->lastServerCertificateRefusal();
  if (!notice.isEmpty() || refusal.isNull() || network->networkState() != NetworkState::Offline) return notice;
  return refusal.displayText();
}

}  // namespace

void UserLoginDialogImpl::popupIn(Profile* profile, Network* network, AppContext* appContext, QWidget* host,
                                  bool isInWelcomeWidget, const QString& notice) {
  // A dialog of the same key is open already (a welcome tab's, say): another one would only be
  // discarded for it, with the notice.
  if (UserLoginDialogImpl* open = findOpen(network); open && !notice.isEmpty()) {
    open->showFormPageWithNotice(notice);
    return;
  }
  const QString shownNotice = formNotice(network, notice);
  auto* dialog = new UserLoginDialogImpl(profile, network, appContext);
  if (auto* form = qobject_cast<UserLoginForm*>(dialog->currentPage())) form->setNotice(shownNotice);
  auto* scrollArea = new MScrollArea(dialog);
  // The dialog ends itself once logged in; the area and the tool widget go with it.
  connect(dialog, &QObject::destroyed, scrollArea, &QObject::deleteLater);
  const ToolWidgetKey key(ToolWidgetPopup::signatureNameOf<UserLoginDialogImpl>(), profile->profileName(),
                          isInWelcomeWidget ? QStringLiteral("In_WelcomeWidget") : QStringLiteral("In_MainWidget"));
  ToolWidgetPopup(host, key).popUp(scrollArea, [isInWelcomeWidget](ToolWidget* toolWidget) {
    if (isInWelcomeWidget) toolWidget->setTitleBarVisible(false);
  });
}

UserLoginDialogImpl* UserLoginDialogImpl::findOpen(const Network* network) {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* dialog = qobject_cast<UserLoginDialogImpl*>(widget);
    if (dialog && dialog->m_network == network) return dialog;
  }
  return nullptr;
}

void UserLoginDialogImpl::showFormPageWithNotice(const QString& notice) {
  showFormPage();
  if (auto* form = qobject_cast<UserLoginForm*>(m_currentPage.data())) form->setNotice(notice);
}

void UserLoginDialogImpl::setCentralWidget(QWidget* widget) {
  delete m_currentPage.data();
  m_currentPage = widget;
  widget->setParent(this);
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(widget, 0, Qt::AlignCenter);
  widget->show();
}

void UserLoginDialogImpl::showFormPage() {
  if (qobject_cast<UserLoginForm*>(m_currentPage.data())) return;
  auto* form = new UserLoginForm(m_profile, m_network, m_appContext, this);
  setCentralWidget(form);
  connect(form, &UserLoginForm::userSelfRegistrationRequested, this, &UserLoginDialogImpl::showSelfRegistrationPage,
          Qt::QueuedConnection);
  setWindowTitle(QString());
}

void UserLoginDialogImpl::showSelfRegistrationPage() {
  if (qobject_cast<UserSelfRegistrationWizard*>(m_currentPage.data())) return;
  if (!m_certificateQuestion) m_certificateQuestion = new ServerCertificateQuestion(m_profile, this);
  UserSelfRegistrationWizard* wizard = UserSelfRegistrationWizard::createImpl(m_profile, this, m_certificateQuestion);
  setCentralWidget(wizard);
  connect(wizard, &QObject::destroyed, this, &UserLoginDialogImpl::showFormPage, Qt::QueuedConnection);
  setWindowTitle(Msg::selfRegistration());
}

void UserLoginDialogImpl::showProgressPage() {
  if (qobject_cast<UserLoginProgressWidget*>(m_currentPage.data())) return;
  auto* progress = new UserLoginProgressWidget(m_profile, m_network, this);
  setCentralWidget(progress);
  connect(progress, &UserLoginProgressWidget::cancel, this, &UserLoginDialogImpl::showFormPage, Qt::QueuedConnection);
  setWindowTitle(Msg::loggingIn());
}

void UserLoginDialogImpl::onNetworkStateChanged() {
  switch (m_network->networkState().value()) {
    case NetworkState::ServerUnreachable:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
      showProgressPage();
      break;
    case NetworkState::LoggedIn:
      deleteLater();
      break;
    default:
      break;
  }
}

ServerCertificateQuestion::ServerCertificateQuestion(Profile* profile, QObject* parent)
    : ServerCertificateTrustAsker(parent), m_profile(profile) {}

namespace {

QWidget* questionHost() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

void ServerCertificateQuestion::askToTrust(const ServerCertificateRefusal& refusal) {
  if (m_box) return;
  auto* box = new QMessageBox(QMessageBox::Warning, Msg::serverCertificate(), QString(), QMessageBox::NoButton,
                              questionHost());
  m_box = box;
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Every part comes from the server: shown as plain text, so it cannot change what the box says.
  box->setTextFormat(Qt::PlainText);
  box->setText(refusal.questionText());
  box->setInformativeText(Msg::certificateDetails().arg(refusal.subjectName(), refusal.issuerName()));
  QPushButton* trustButton = box->addButton(Msg::trustCertificate(), QMessageBox::AcceptRole);
  QPushButton* distrustButton = box->addButton(Msg::doNotTrustCertificate(), QMessageBox::RejectRole);
  box->setDefaultButton(distrustButton);
  auto answered = std::make_shared<bool>(false);
  auto answer = [this, refusal, answered](bool isTrusted) {
    if (*answered) return;
    *answered = true;
    emit userAnswered(refusal, isTrusted);
  };
  connect(trustButton, &QPushButton::clicked, this, [answer] { answer(true); });
  connect(distrustButton, &QPushButton::clicked, this, [answer] { answer(false); });
  // Closed without an answer: not trusted, so that the next attempt may ask again.
  connect(box, &QObject::destroyed, this, [answer] { answer(false); });
  box->open();
}

}  // namespace user_login_dialog_impl

void UserLoginDialog::popup(Profile* profile, Network* network, AppContext* appContext, QWidget* host) {
  user_login_dialog_impl::UserLoginDialogImpl::popupIn(profile, network, appContext, host, true);
}

void UserLoginDialog::popupForMissingPassword(Profile* profile, Network* network, AppContext* appContext,
                                              QWidget* host) {
  user_login_dialog_impl::UserLoginDialogImpl::popupIn(profile, network, appContext, host, true,
                                                       user_login_dialog_impl::Msg::savedPasswordMissing());
}

void UserLoginDialog::popup(ViewContext* viewContext) {
  user_login_dialog_impl::UserLoginDialogImpl::popupIn(viewContext->profile(), viewContext->network(),
                                                       viewContext->appContext(), viewContext->hostWidgetForPopupIn(),
                                                       false);
}

void UserLoginDialog::popupForMissingPassword(ViewContext* viewContext) {
  user_login_dialog_impl::UserLoginDialogImpl::popupIn(
      viewContext->profile(), viewContext->network(), viewContext->appContext(), viewContext->hostWidgetForPopupIn(),
      false, user_login_dialog_impl::Msg::savedPasswordMissing());
}

ServerCertificateTrustAsker* UserLoginDialog::createServerCertificateTrustAsker(Profile* profile, QObject* parent) {
  return new user_login_dialog_impl::ServerCertificateQuestion(profile, parent);
}

MButton* UserLoginDialog::createTrustChangedCertificateButton(Network* network, QWidget* parent) {
  auto* button = new MButton(user_login_dialog_impl::Msg::trustChangedCertificate(), parent);
  button->setObjectName(QStringLiteral("TrustChangedCertificateButton"));
  QObject::connect(button, &MButton::clicked, network, [network] { network->askToTrustChangedServerCertificate(); });
  return button;
}

#include "app/user_login_dialog/impl/moc_UserLoginDialogImpl.cpp"
#include "app/user_login_dialog/moc_UserLoginDialog.cpp"
