#pragma once
// The application-wide actions that the global actions make once per main window, and the
// watcher that keeps the global palette in step with the palette settings.
#include <QAction>
#include <QActionGroup>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "widgets/maction/MAction.h"

class ConfigUpdatedEvent;
class QMainWindow;

namespace app_impl {

class ShowHideMainWindowAction : public QAction {
  Q_OBJECT

 public:
  ShowHideMainWindowAction(QWidget* window, QObject* parent);

 public slots:
  void onTriggered();

 private:
  QWidget* m_window;
};

// Deletes the main window later; its destruction ends the process.
class QuitAction : public MAction {
 public:
  QuitAction(QMainWindow* mainWindow, QObject* parent);

 private:
  QMainWindow* m_mainWindow;
};

// Opens a page of the product's web site in the system's browser; hidden while no site is set.
class WebPageAction : public MAction {
 public:
  WebPageAction(const QString& path, QObject* parent);

  // Invalid while no https site is set.
  QUrl pageUrl() const;
  void refresh();

 private:
  QString m_path;
};

class OpenUserManualAction : public WebPageAction {
 public:
  explicit OpenUserManualAction(QObject* parent);
};

class OpenSendFeedbackURLAction : public WebPageAction {
 public:
  explicit OpenSendFeedbackURLAction(QObject* parent);
};

class ShowLogAction : public MAction {
 public:
  ShowLogAction(QWidget* hostWidget, QObject* parent);

 private:
  QWidget* m_hostWidget;
};

class SimulateClientCrashAction : public MAction {
 public:
  explicit SimulateClientCrashAction(QObject* parent);

  // The menu of the two simulations, popped up; returned for tests.
  QWidget* popupMenu();
};

// Flip one visibility flag of the general settings; the text names what a trigger does.
class ToggleMainMenuVisibilityAction : public QAction {
 public:
  explicit ToggleMainMenuVisibilityAction(QObject* parent);

  void refresh();
  void onTriggered();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
};

class ToggleStatusBarVisibilityAction : public QAction {
 public:
  explicit ToggleStatusBarVisibilityAction(QObject* parent);

  void refresh();
  void onTriggered();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
};

class SwitchViewModeActionGroup : public QActionGroup {
 public:
  explicit SwitchViewModeActionGroup(QObject* parent);

  QAction* singleAction() const { return m_single; }
  QAction* splitAction() const { return m_split; }
  QAction* mobileAction() const { return m_mobile; }

  void loadFromConfig();
  void saveToConfig();

 private:
  QAction* m_single;
  QAction* m_split;
  QAction* m_mobile;
};

class PaletteConfigWatcher : public QObject {
 public:
  explicit PaletteConfigWatcher(QObject* parent);

  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void updateMPaletteFromConfig();
};

}  // namespace app_impl
