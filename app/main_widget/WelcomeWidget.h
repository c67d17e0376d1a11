#pragma once
// A profile's tab before it has a usable local database: an empty page carrying the login dialog.
// It makes the profile's network and reports done() once the network is logged in; the owner then
// hands that network to a main widget.
#include <QWidget>

class AppContext;
class Network;
class Profile;

class WelcomeWidget : public QWidget {
  Q_OBJECT

 public:
  WelcomeWidget(Profile* profile, AppContext* appContext, QWidget* parent);

  static bool isWelcomeWidget(QWidget* widget);

  Profile* profile() const { return m_profile; }
  AppContext* appContext() const { return m_appContext; }
  // Owned by this widget until a main widget's view context adopts it.
  Network* network() const { return m_network; }

  // As a main widget does, when the profile wants it and its login settings are complete: the
  // dialog shows the progress, or its form says why the login could not start.
  void logInByItselfLater();

  // The welcome tab's menu bar; null while the client has no menus.
  QWidget* createMenuBar(QWidget* parent);

 signals:
  void done();

 private slots:
  void onNetworkStateChanged();

 private:
  Profile* m_profile;
  AppContext* m_appContext;
  Network* m_network;
};
