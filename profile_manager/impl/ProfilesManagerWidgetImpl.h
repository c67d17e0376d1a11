#pragma once
// The profile manager's frame: the button that creates a profile with its help button above the
// scrolled list of profiles.
#include "profile_manager/ProfileManagerWidget.h"
#include "widgets/info_button/InfoButton.h"

class MButton;
class MScrollArea;

namespace profile_manager_impl {

class ProfileListWidget;

class ProfilesHelplet : public InfoButton {
  Q_OBJECT

 public:
  explicit ProfilesHelplet(QWidget* parent = nullptr);
};

class ProfilesManagerWidgetImpl : public ProfileManagerWidget {
  Q_OBJECT

 public:
  ProfilesManagerWidgetImpl(ProfileManagerNeeds* needs, QWidget* parent);

  MButton* createProfileButton() const { return m_createProfileButton; }
  ProfileListWidget* profileList() const { return m_profileList; }
  MScrollArea* scrollArea() const { return m_scrollArea; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutControls();
  void onCreateProfileButtonClicked();

  ProfileManagerNeeds* m_needs;
  MButton* m_createProfileButton;
  ProfileListWidget* m_profileList;
  MScrollArea* m_scrollArea;
};

}  // namespace profile_manager_impl
