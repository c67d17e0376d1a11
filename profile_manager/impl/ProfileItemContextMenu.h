#pragma once
// The menu of one profile row and its delete confirmation. Both delete themselves after use.
#include <QString>

#include "widgets/mmenu/MMenu.h"

class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileItemContextMenu : public MMenu {
  Q_OBJECT

 public:
  ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

  void createMenu();

 private:
  void onOptionsActionTriggered();
  void onToggleActiveActionTriggered();
  void onShowMainWindowTriggered();
  void onRenameProfileActionTriggered();

  ProfileManagerNeeds* m_needs;
  QString m_profileName;
};

class ProfileDeleteConfirmationBox : public MMenu {
  Q_OBJECT

 public:
  ProfileDeleteConfirmationBox(const QString& profileName, QWidget* parent);

  // The confirmation text; the profile name in it is escaped, since names may hold "<" and "&".
  QString createHtml() const;

 private:
  QString m_profileName;
};

}  // namespace profile_manager_impl
