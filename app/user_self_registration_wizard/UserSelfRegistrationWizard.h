#pragma once
// Walks a user through making an account on a server that allows it. It has no window and no
// signals: its host shows it in place of the login form and shows the form again once the wizard
// is destroyed. Nothing is written to the profile before the last page's login button.
#include <QWidget>

class Profile;
class ServerCertificateTrustAsker;

class UserSelfRegistrationWizard : public QWidget {
  Q_OBJECT

 public:
  // The asker (not owned; may be null) is asked about a server certificate that does not verify,
  // as at login.
  static UserSelfRegistrationWizard* createImpl(Profile* profile, QWidget* parent,
                                                ServerCertificateTrustAsker* certificateTrustAsker = nullptr);

 protected:
  using QWidget::QWidget;
};
