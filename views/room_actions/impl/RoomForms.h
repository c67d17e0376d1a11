#pragma once
// The forms that clone a group chat under a new name and give one a new name. Cloning opens the
// copy once its creation reaches the local data; renaming waits for nothing: the new name comes
// back through the synchronisation.
#include <QWidget>

#include "protocol/ClonePublicRoomResponse.h"
#include "views/room_actions/impl/CreatePublicRoomWidget.h"

class MButton;
class MTextField;
class Response;
class ViewContext;

namespace room_actions_impl {

class PublicRoomNameEdit;

class ClonePublicRoomWidget : public QWidget {
  Q_OBJECT

 public:
  // One form per profile and room: a second one raises the first.
  static void popup(qint64 roomId, ViewContext* viewContext);
  static const QString& titleText();

  ClonePublicRoomWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  MTextField* nameEdit() const { return m_nameEdit; }
  MButton* cloneButton() const { return m_cloneButton; }

 public slots:
  void adjustControls();
  void onCreateButtonClicked();
  void onResponse(const Response& response);

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
  MTextField* m_nameEdit;
  MButton* m_cloneButton;
};

// Opens the copy as the creating form's handler opens a new group chat (within 10 s).
class ClonePublicRoomResponseHandler : public CreatePublicRoomResponseHandler {
 public:
  ClonePublicRoomResponseHandler(const ClonePublicRoomResponse& response, ViewContext* viewContext);
};

class RenamePublicRoomWidget : public QWidget {
  Q_OBJECT

 public:
  // One form per profile and room: a second one raises the first.
  static void popup(qint64 roomId, ViewContext* viewContext);
  static const QString& titleText();

  RenamePublicRoomWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  PublicRoomNameEdit* nameEdit() const { return m_nameEdit; }
  MButton* renameButton() const { return m_renameButton; }

 public slots:
  void adjustControls();
  void onRenameButtonClicked();
  void sendRenamePublicRoomRequestAndClose();

 private:
  QString storedRoomName() const;

  qint64 m_roomId;
  ViewContext* m_viewContext;
  PublicRoomNameEdit* m_nameEdit;
  MButton* m_renameButton;
};

}  // namespace room_actions_impl
