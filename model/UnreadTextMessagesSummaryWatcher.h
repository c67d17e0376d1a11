#pragma once
// Keeps my user's unread summary current. Changes of the stored messages ask for a recount; the
// recounts are coalesced, and a reader gets a pending recount done first.
#include <QObject>

#include "model_types/UnreadTextMessagesSummary.h"

class EngineEvent;
class Model;
class RefreshTimer;

class UnreadTextMessagesSummaryWatcher : public QObject {
 public:
  UnreadTextMessagesSummaryWatcher(Model* model, QObject* parent);

  const UnreadTextMessagesSummary& unreadTextMessagesSummary();
  // Recounts now; announces UnreadTextMessagesSummaryChangedModelEvent on the model on a change.
  void refresh();
  void onEngineEvent(const EngineEvent& event);
  bool isRefreshPending() const;

 private:
  Model* m_model;
  RefreshTimer* m_refreshTimer;
  UnreadTextMessagesSummary m_summary;
};
