#pragma once
// The form that creates a group chat, and the short-lived handler that opens the new room once
// its creation reaches the local data (within 10 s).
#include <QList>
#include <QObject>
#include <QWidget>

#include "protocol/CreatePublicRoomResponse.h"

class EngineEvent;
class MButton;
class Response;
class ViewContext;

namespace room_actions_impl {

class PublicRoomNameEdit;

class CreatePublicRoomWidget : public QWidget {
  Q_OBJECT

 public:
  // One form per profile: a second one raises the first.
  static void popup(ViewContext* viewContext);
  static const QString& titleText();

  CreatePublicRoomWidget(ViewContext* viewContext, QWidget* parent);

  PublicRoomNameEdit* nameEdit() const { return m_nameEdit; }
  MButton* createButton() const { return m_createButton; }

 public slots:
  void adjustControls();
  void onCreateButtonClicked();
  void sendCreatePublicRoomRequest();
  void onResponse(const Response& response);

 private:
  ViewContext* m_viewContext;
  PublicRoomNameEdit* m_nameEdit;
  MButton* m_createButton;
};

// Without parent; deletes itself after showing the room or after 10 s.
class CreatePublicRoomResponseHandler : public QObject {
  Q_OBJECT

 public:
  CreatePublicRoomResponseHandler(const CreatePublicRoomResponse& response, ViewContext* viewContext);
  ~CreatePublicRoomResponseHandler() override;

  // The handlers alive, oldest first.
  static const QList<CreatePublicRoomResponseHandler*>& liveHandlers();

 public slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  CreatePublicRoomResponse m_response;
  ViewContext* m_viewContext;
};

}  // namespace room_actions_impl
