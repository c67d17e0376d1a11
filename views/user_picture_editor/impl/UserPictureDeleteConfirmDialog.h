#pragma once
// Asks before the stored picture is deleted; on "Delete" the host gets a null picture.
#include "widgets/mmenu/MMenu.h"

class UserPictureEditorNeeds;

namespace user_picture_editor_impl {

class UserPictureDeleteConfirmDialog : public MMenu {
  Q_OBJECT

 public:
  UserPictureDeleteConfirmDialog(UserPictureEditorNeeds* needs, QWidget* parent = nullptr);

  QString createHtml() const;

 private:
  UserPictureEditorNeeds* m_needs;
};

}  // namespace user_picture_editor_impl
