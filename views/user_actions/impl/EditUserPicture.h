#pragma once
// Editing a user's picture: the action opens the picture editor (one per user and profile), and
// the needs object bridges the editor to the profile: the stored picture, whether it may be
// changed now (logged in and permitted), its changes from the server, and the request that stores
// a new picture as PNG or removes it.
#include <QImage>

#include "view_util/InteractiveAction.h"
#include "views/user_picture_editor/UserPictureEditorNeeds.h"

class EngineEvent;
class PermissionWatcher;

namespace user_actions_impl {

class EditUserPictureAction : public InteractiveAction {
  Q_OBJECT

 public:
  EditUserPictureAction(qint64 userId, ViewContext* viewContext, QObject* parent);
  // The editor starts with this picture.
  EditUserPictureAction(qint64 userId, ViewContext* viewContext, const QImage& picture, QObject* parent);

  void onTriggered() override;

 private:
  qint64 m_userId;
  QImage m_picture;
};

class UserPictureEditorNeedsImpl : public UserPictureEditorNeeds {
  Q_OBJECT

 public:
  UserPictureEditorNeedsImpl(qint64 userId, ViewContext* viewContext, QObject* parent);

  QImage userPicture() const override { return m_userPicture; }
  void updateUserPicture(const QImage& picture) override;
  bool canUpdateUserPicture() const override;

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  void refreshUserPictureImage();

  qint64 m_userId;
  ViewContext* m_viewContext;
  QImage m_userPicture;
  PermissionWatcher* m_permissionWatcher;
};

}  // namespace user_actions_impl
