#pragma once
// The editor frame: builds the model over the host's needs, holds the central widget, loads the
// host's picture and follows its changes, and handles the copy and paste keys.
#include "views/user_picture_editor/UserPictureEditor.h"

class UserPictureEditorNeeds;

namespace user_picture_editor_impl {

class CentralWidget;
class Model;

class UserPictureEditorImpl : public UserPictureEditor {
  Q_OBJECT

 public:
  UserPictureEditorImpl(UserPictureEditorNeeds* needs, QWidget* parent = nullptr);
  ~UserPictureEditorImpl() override;

  void setUserPicture(const QImage& picture) override;
  QSize sizeHint() const override;

  Model* model() const { return m_model; }
  CentralWidget* centralWidget() const { return m_centralWidget; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onUserPictureUpdated();

  UserPictureEditorNeeds* m_needs;
  Model* m_model;
  CentralWidget* m_centralWidget;
};

}  // namespace user_picture_editor_impl
