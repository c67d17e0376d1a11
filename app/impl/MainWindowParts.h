#pragma once
// The main window's companions: its title, its geometry per view mode and its menu bar follow
// the settings and the current tab.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "widgets/ui_prefs/WidgetUiPrefsKeeper.h"

class ConfigUpdatedEvent;
class MainWindow;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;

namespace app_impl {

class MainWindowTitleHandler : public QObject {
  Q_OBJECT

 public:
  explicit MainWindowTitleHandler(MainWindow* mainWindow);

 public slots:
  void onCurrentTabChanged();
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void updateMainWindowTitle();

 private:
  MainWindow* m_mainWindow;
  QPointer<Profile> m_profile;
};

class MainWindowUiPrefsKeeper : public WidgetUiPrefsKeeper {
  Q_OBJECT

 public:
  explicit MainWindowUiPrefsKeeper(QWidget* window);

  static QString formUiPrefsSubKey();
  static QSize formDefaultSizeInDip();
  static QSize formMinimumSizeInDip();

 public slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);
};

class MainMenuHandler : public QObject {
  Q_OBJECT

 public:
  explicit MainMenuHandler(MainWindow* mainWindow);

 public slots:
  void onCurrentMainWidgetChanged();
  void onModelEvent(const ModelEvent& modelEvent);
  void onConfigUpdated(const ConfigUpdatedEvent& event);

 private:
  void reconnectModel();
  void refreshMainMenu();

  MainWindow* m_mainWindow;
  QMetaObject::Connection m_modelConnection;
};

}  // namespace app_impl
