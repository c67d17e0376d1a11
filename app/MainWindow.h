#pragma once
// The one main window: the root of the application's objects. It owns the application context,
// the profile tabs and the summary over all main widgets, and keeps its title, size, menu bar and
// palette in step with the settings and the current tab. Closing it ends the process.
#include <QMainWindow>

#include <functional>

class AppContext;
class CentralTabWidget;
class ConfigUpdatedEvent;
class GlobalActions;
class MainWidget;
class MainWidgetsSummaryInfo;
class Profile;
class UrlCommandProcessor;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  AppContext* appContext() const { return m_appContext; }
  CentralTabWidget* centralTabWidget() const { return m_centralTabWidget; }
  MainWidgetsSummaryInfo* summaryInfo() const { return m_summaryInfo; }
  // Acts on links of the client's scheme, from the platform, the command line or a second start.
  UrlCommandProcessor* urlCommandProcessor() const { return m_urlCommandProcessor; }
  // The main widget of the current tab; null for a welcome tab.
  MainWidget* currentMainWidget() const;

  void refreshStatusBar();
  // Hands the setting to start with the desktop session to the startup manager, and removes the
  // autostart entry an earlier build left. Not part of building the window: the start does it once
  // the window is drawn (or starts hidden), and a change of the setting hands it over at once.
  void updateAutomaticStartup();
  // Whether the system had a tray when the window was built; only then can it hide into it.
  bool hasSystemTray() const { return m_trayIcon != nullptr; }
  // Logs out every profile of the tabs that is logged in and calls done on a later turn of the
  // event loop, once none is logging out any more (its server closed the connection, or the
  // network's own time-out for that passed); nothing is called when the window goes first. Done
  // before the window is built again: the new window's profiles log in with new sessions, and a
  // server keeps a session whose client went without logging out (for the device's
  // notifications) until it is ended.
  void logOutProfiles(const std::function<void()>& done);

 signals:
  void currentMainWidgetChanged();

 public slots:
  void onCurrentMainWidgetChanged();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void onShowOptionsWidgetRequested(Profile* profile, const QString& configSectionClassName);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  AppContext* m_appContext = nullptr;
  GlobalActions* m_globalActions = nullptr;
  CentralTabWidget* m_centralTabWidget = nullptr;
  QObject* m_trayIcon = nullptr;
  MainWidgetsSummaryInfo* m_summaryInfo = nullptr;
  UrlCommandProcessor* m_urlCommandProcessor = nullptr;
};
