#pragma once
// "Send Nudge" to a user in a room; disabled while the user is offline.
#include "view_util/InteractiveAction.h"

class SendNudgeAction : public InteractiveAction {
 public:
  SendNudgeAction(qint64 userId, qint64 roomId, ViewContext* viewContext, QObject* parent);

  void refresh() override;
  void onTriggered() override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};
