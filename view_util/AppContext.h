#pragma once
// The application-wide counterpart of the per-profile view context: one per main window, which
// owns it. It gives the main window and the application-wide actions, and relays the requests to
// select a profile's tab, to log a profile in and to start its self-registration, and the
// announcement that a profile's main widget exists. GUI thread only.
#include <QObject>
#include <QString>

class GlobalActions;
class QMainWindow;
class ViewContext;

class AppContext : public QObject {
  Q_OBJECT

 public:
  // A child of the main window.
  explicit AppContext(QMainWindow* mainWindow);
  ~AppContext() override;

  // Called once by the main window right after it made them.
  void init(GlobalActions* globalActions);

  QMainWindow* mainWindow() const { return m_mainWindow; }
  // Null before init().
  GlobalActions* globalActions() const { return m_globalActions; }

  void setCurrentProfile(const QString& profileName);
  // The login form of the profile's welcome widget receives these queued.
  void login(const QString& profileName);
  void selfRegistration(const QString& profileName);

 signals:
  // On the turn of the event loop after the profile's main widget made its first room layout.
  void mainWidgetCreated(ViewContext* viewContext);
  void setCurrentProfileRequested(const QString& profileName);
  void loginRequested(const QString& profileName);
  void selfRegistrationRequested(const QString& profileName);

 private:
  QMainWindow* m_mainWindow;
  GlobalActions* m_globalActions = nullptr;
};
