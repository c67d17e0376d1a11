#pragma once
// The main window's central widget: one tab per active profile in the stored order, each holding
// the profile's main widget, or its welcome widget until the profile can work. It keeps the tabs
// equal to the active profiles, remembers the order and the current tab, and turns a welcome tab
// into a main widget tab in place once its login succeeded.
#include <QList>
#include <QTabWidget>

class AppContext;
class MainWidget;
class MainWindow;
class Network;
class Profile;
class ProfileNameChangedEvent;
class WelcomeWidget;

class CentralTabWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit CentralTabWidget(MainWindow* mainWindow);

  // In tab order, welcome widgets left out.
  QList<MainWidget*> mainWidgets() const;
  QWidget* findWidgetByProfile(const Profile* profile) const;
  // Null for a widget that is neither a main nor a welcome widget.
  Profile* findProfileByWidget(QWidget* widget) const;
  QString findProfileNameByWidget(QWidget* widget) const;
  // The stored order first, then the profiles the order does not name.
  QList<Profile*> profiles() const;

  // Takes the network over. Damage of the profile's local database met while the tab is built
  // makes a second build on a new network, whose opening sets the file aside. When the main widget
  // cannot be built otherwise because of its local data, the profile gets a welcome tab instead,
  // the user is told why, and the result is null.
  MainWidget* createMainWidget(Profile* profile, Network* network);
  WelcomeWidget* createWelcomeWidget(Profile* profile);
  void removeWidget(QWidget* widget);

 signals:
  void mainWidgetCreated(MainWidget* mainWidget);
  // The widget has left the tabs and is deleted on a later turn of the event loop (at once when
  // its database proved damaged while it was built).
  void mainWidgetDeleted(MainWidget* mainWidget);

 public slots:
  void setCurrentTabByProfile(Profile* profile);
  void setCurrentTabByProfileName(const QString& profileName);
  void saveToConfig();
  void updateFromConfig();
  void onProfileCreated(Profile* profile);
  void onProfileNameChanged(const ProfileNameChangedEvent& event);
  void onWelcomeWidgetDone();
  void onMainWidgetRecreateRequested(MainWidget* mainWidget);
  // The main widget met damage of its database while its window was built: it goes, and the tab is
  // built again in its place.
  void onMainWidgetDamagedWhileBuilding(MainWidget* mainWidget);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum class BuildAttempt { First, AfterDamage };

  AppContext* appContext() const;
  MainWidget* createMainWidget(Profile* profile, Network* network, BuildAttempt attempt);
  // Deletes a main widget and what it built at once, its tab first; mainWidgetDeleted is emitted
  // when mainWidgetCreated was.
  void discardNow(MainWidget* mainWidget, bool wasAnnounced);

  MainWindow* m_mainWindow;
};
