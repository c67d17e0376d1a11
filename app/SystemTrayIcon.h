#pragma once
// The application in the system's status area: connection state, unread count and intercom talk
// at a glance; a click shows or hides the main window, the context click offers show/hide and quit.
#include <QSystemTrayIcon>

class AppContext;
class MainWindow;
class SystemTrayIconDrawer;

class SystemTrayIcon : public QSystemTrayIcon {
  Q_OBJECT

 public:
  SystemTrayIcon(AppContext* appContext, MainWindow* mainWindow);

  AppContext* appContext() const { return m_appContext; }
  SystemTrayIconDrawer* drawer() const { return m_drawer; }

 public slots:
  void onIconUpdated();
  void onActivated(QSystemTrayIcon::ActivationReason reason);

 private:
  AppContext* m_appContext;
  MainWindow* m_mainWindow;
  SystemTrayIconDrawer* m_drawer;
};
