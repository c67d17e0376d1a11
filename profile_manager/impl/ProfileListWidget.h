#pragma once
// The body of the profile manager: one row per profile in the stored order, each with the name,
// the login information and a switch of the active flag. Rows refer to their profile by name and
// look it up whenever they need it.
#include <QString>
#include <QWidget>

#include "widgets/mlabel/MLabel.h"

class MCheckBox;
class MouseClickWatcher;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileListWidget : public QWidget {
  Q_OBJECT

 public:
  ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent);

  // Replaces every row; the old ones are hidden at once and deleted on the next turn of the loop.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProfileManagerNeeds* m_needs;
};

class LoginInfoLabel : public MLabel {
  Q_OBJECT

 public:
  LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

  void adjust();

 private:
  ProfileManagerNeeds* m_needs;
  QString m_profileName;
};

class ProfileItemWidget : public QWidget {
  Q_OBJECT

 public:
  ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

  const QString& profileName() const { return m_profileName; }
  MCheckBox* activeSwitch() const { return m_switch; }
  MLabel* nameLabel() const { return m_nameLabel; }
  LoginInfoLabel* loginInfoLabel() const { return m_loginInfoLabel; }

 public slots:
  void showContextMenu();
  void adjust();
  void updateToolTips();
  void toggleActive();
  void onClicked();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  ProfileManagerNeeds* m_needs;
  QString m_profileName;
  MCheckBox* m_switch;
  MLabel* m_nameLabel;
  LoginInfoLabel* m_loginInfoLabel;
  MouseClickWatcher* m_clickWatcher;
};

}  // namespace profile_manager_impl
