#pragma once
// Where a profile logs in: the form with the server's address and the credentials, the progress
// of the login with the server's answer, shown in a tool widget over the profile's tab. It closes
// itself once the profile is logged in.
#include <QWidget>

class AppContext;
class MButton;
class Network;
class Profile;
class ServerCertificateTrustAsker;
class ViewContext;

class UserLoginDialog : public QWidget {
  Q_OBJECT

 public:
  // Over a welcome widget (the profile has no main widget yet).
  static void popup(Profile* profile, Network* network, AppContext* appContext, QWidget* host);
  // Over a welcome widget, its form saying that the automatic login could not start because no
  // saved password was found.
  static void popupForMissingPassword(Profile* profile, Network* network, AppContext* appContext, QWidget* host);
  // Over the profile's main widget.
  static void popup(ViewContext* viewContext);
  // Over the profile's main widget, its form saying that the automatic login could not start
  // because no saved password was found.
  static void popupForMissingPassword(ViewContext* viewContext);

  // The question the user answers about a server certificate that does not verify: a box with
  // the server's address and the certificate's fingerprint over the active window.
  static ServerCertificateTrustAsker* createServerCertificateTrustAsker(Profile* profile, QObject* parent);
  // The button, wherever a changed server certificate is told of, with which the user asks to trust
  // the new one: the network connects again and puts this dialog's question about what the server
  // presents then, both fingerprints shown.
  static MButton* createTrustChangedCertificateButton(Network* network, QWidget* parent);

 protected:
  using QWidget::QWidget;
};
