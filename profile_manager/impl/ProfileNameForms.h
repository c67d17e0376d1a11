#pragma once
// The two small forms of the profile manager that ask for a profile name: creating a profile and
// renaming one. Each closes itself (its tool widget with it) once it has done its work.
#include <QString>
#include <QWidget>

#include "widgets/mtext_field/MTextField.h"

class MButton;
class ProfileManagerNeeds;

namespace profile_manager_impl {

// A profile name checked by the application's profile name validator.
class ProfileNameField : public MTextField {
  Q_OBJECT

 public:
  enum Mode { Create = 0, Rename = 1 };

  ProfileNameField(ProfileNameField::Mode mode, ProfileManagerNeeds* needs, QWidget* parent);
};

class CreateProfileWidget : public QWidget {
  Q_OBJECT

 public:
  CreateProfileWidget(ProfileManagerNeeds* needs, QWidget* parent);

  ProfileNameField* nameField() const { return m_nameField; }
  MButton* button() const { return m_button; }

  QSize sizeHint() const override;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void layoutControls();
  void adjustControls();
  void onCreateProfileButtonClicked();

  ProfileNameField* m_nameField;
  MButton* m_button;
};

class RenameProfileWidget : public QWidget {
  Q_OBJECT

 public:
  RenameProfileWidget(const QString& oldName, ProfileManagerNeeds* needs, QWidget* parent);

  ProfileNameField* nameField() const { return m_nameField; }
  MButton* button() const { return m_button; }

  QSize sizeHint() const override;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void connectControls();
  void layoutControls();
  void adjustControls();
  // Renames: the button's handler.
  void onCreateProfileButtonClicked();

  QString m_oldName;
  ProfileNameField* m_nameField;
  MButton* m_button;
};

}  // namespace profile_manager_impl
