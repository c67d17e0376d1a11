#pragma once
// The application-wide actions that act on the main window, its tabs or the process: the display
// language, the profile manager with its host and the new-tab menu, and the cache commands.
#include <QPointer>
#include <QString>

#include "profile_manager/ProfileManagerNeeds.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

class AppContext;
class MainWidget;
class MainWindow;

namespace app_impl {

class SetDisplayLanguageAction : public MAction {
 public:
  explicit SetDisplayLanguageAction(QObject* parent);

  // The menu of the ten languages, popped up; returned for tests.
  MMenu* popupMenu();
  void onLanguageActionTriggered();
};

class ProfileManagerNeedsImpl : public ProfileManagerNeeds {
 public:
  ProfileManagerNeedsImpl(AppContext* appContext, QObject* parent);

  void showOptionsDialog(Profile* profile) const override;
  void showMainWindow(Profile* profile) const override;
  void clicked(Profile* profile) const override;
  QString infoText(Profile* profile) const override;
  QString createProfileDescription() const override;

 private:
  AppContext* m_appContext;
};

// Closes a manager shown over the main window once a profile was created in it.
class DeleteProfileManagerWidgetOnProfileCreationHandler : public QObject {
 public:
  DeleteProfileManagerWidgetOnProfileCreationHandler(QWidget* mainWindow, QWidget* profileManagerWidget);

  void onProfileCreated();

 private:
  QPointer<QWidget> m_mainWindow;
  QPointer<QWidget> m_profileManagerWidget;
};

class ShowApplicationProfilesAction : public MAction {
 public:
  ShowApplicationProfilesAction(MainWindow* mainWindow, QObject* parent);

  // The manager shown (or discarded for the one already open); returned for tests.
  QWidget* onTriggered();

 private:
  MainWindow* m_mainWindow;
};

// Behind the new-tab button: the inactive profiles, then the profile manager.
class OpenExistingApplicationProfileContextMenu : public MMenu {
 public:
  OpenExistingApplicationProfileContextMenu(MainWindow* mainWindow, QWidget* parent);

  void onOpenProfileActionTriggered();

 private:
  MainWindow* m_mainWindow;
};

class ClearCacheInRamAction : public MAction {
 public:
  ClearCacheInRamAction(MainWindow* mainWindow, QObject* parent);
  void onTriggered();

 private:
  MainWindow* m_mainWindow;
};

class ClearLocalStorageAction : public MAction {
 public:
  ClearLocalStorageAction(MainWindow* mainWindow, QObject* parent);
  void onTriggered();
  static void restartDetached();

 private:
  MainWindow* m_mainWindow;
};

class CloseAndCleanupLocalStorageAction : public MAction {
 public:
  CloseAndCleanupLocalStorageAction(MainWidget* mainWidget, QObject* parent);
  void onTriggered();

 private:
  MainWidget* m_mainWidget;
};

}  // namespace app_impl
