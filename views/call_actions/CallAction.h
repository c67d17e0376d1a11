#pragma once
// "Call" for a user in a room; while a call runs in that room it reads "End call" and ends it.
#include "view_util/InteractiveAction.h"

class ModelEvent;

class CallAction : public InteractiveAction {
  Q_OBJECT

 public:
  CallAction(qint64 calleeUserId, qint64 roomId, ViewContext* viewContext, QObject* parent);

  void refresh() override;
  void onTriggered() override;

 public slots:
  void onModelEvent(const ModelEvent& event);

 private:
  qint64 m_calleeUserId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
};
