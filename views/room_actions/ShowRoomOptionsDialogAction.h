#pragma once
// "Chat Room Options": opens the room's options dialog while my user moderates the group chat.
#include "view_util/InteractiveAction.h"

class ShowRoomOptionsDialogAction : public InteractiveAction {
 public:
  // A new action on every call, owned by the parent.
  static ShowRoomOptionsDialogAction* create(qint64 roomId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 private:
  ShowRoomOptionsDialogAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

  qint64 m_roomId;
};
