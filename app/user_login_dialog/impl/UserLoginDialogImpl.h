#pragma once
#include <QPointer>

#include "app/user_login_dialog/UserLoginDialog.h"
#include "network/ServerCertificateTrustAsker.h"

#include <QMessageBox>

namespace user_login_dialog_impl {

// One page at a time: the form, or the progress of the login; the dialog deletes itself once
// the network is logged in.
class UserLoginDialogImpl : public UserLoginDialog {
  Q_OBJECT

 public:
  UserLoginDialogImpl(Profile* profile, Network* network, AppContext* appContext);

  // notice: a sentence the first form shows above its fields, when not empty.
  static void popupIn(Profile* profile, Network* network, AppContext* appContext, QWidget* host, bool isInWelcomeWidget,
                      const QString& notice = QString());

  QWidget* currentPage() const { return m_currentPage; }
  // The dialog open over the network's profile, if any.
  static UserLoginDialogImpl* findOpen(const Network* network);

  // The form, saying why it is shown.
  void showFormPageWithNotice(const QString& notice);

  void showFormPage();
  void showProgressPage();
  void showSelfRegistrationPage();

 private:
  void setCentralWidget(QWidget* widget);
  void onNetworkStateChanged();

  Profile* m_profile;
  Network* m_network;
  AppContext* m_appContext;
  QPointer<QWidget> m_currentPage;
  ServerCertificateTrustAsker* m_certificateQuestion = nullptr;
};

// Asks about a certificate that does not verify in a box showing the server, the fingerprint and
// who issued it; closing the box without an answer counts as "no".
class ServerCertificateQuestion : public ServerCertificateTrustAsker {
  Q_OBJECT

 public:
  ServerCertificateQuestion(Profile* profile, QObject* parent);

  void askToTrust(const ServerCertificateRefusal& refusal) override;

  QMessageBox* openBox() const { return m_box; }

 private:
  Profile* m_profile;
  QPointer<QMessageBox> m_box;
};

}  // namespace user_login_dialog_impl
