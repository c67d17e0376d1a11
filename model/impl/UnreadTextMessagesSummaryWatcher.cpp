/*
 * Keeps a summary of my user's unread messages and announces it when it changes. Engine events
 * merely start the refresh timer; the counting happens in refresh(), on timeout or earlier when
 * someone asks for the summary.
 */
#include "model/UnreadTextMessagesSummaryWatcher.h"

#include <QPointer>

#include "core/time/RefreshTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"

UnreadTextMessagesSummaryWatcher::UnreadTextMessagesSummaryWatcher(Model* model, QObject* parent)
    : QObject(parent), m_model(model), m_refreshTimer(new RefreshTimer(this)) {
  connect(m_model->engine(), &Engine::engineEvent, this, &UnreadTextMessagesSummaryWatcher::onEngineEvent,
          Qt::DirectConnection);
  connect(m_refreshTimer, &RefreshTimer::timeout, this, &UnreadTextMessagesSummaryWatcher::refresh);
  m_refreshTimer->start();
}

const UnreadTextMessagesSummary& UnreadTextMessagesSummaryWatcher::unreadTextMessagesSummary() {
  if (m_refreshTimer->isActive()) {
    // Stopped before the refresh, so a receiver of the change event that asks for the summary gets
    // m_summary and doesn't start another count. The caller must expect that event to be emitted
    // during this call.
    m_refreshTimer->stop();
    refresh();
  }
  return m_summary;
}

bool UnreadTextMessagesSummaryWatcher::isRefreshPending() const {
  // Tells of the timer only: while the first count is being prepared on the worker thread this can
  // be false.
  return m_refreshTimer->isActive();
}

void UnreadTextMessagesSummaryWatcher::refresh() {
  TextMessageEngine* textMessageEngine = m_model->engine()->textMessageEngine();
  if (!textMessageEngine)
    return;
  const qint64 myUserId = m_model->myUserId();
  // The first count of a profile reads all its messages: on a worker thread, while the window
  // shows and works with the summary held until then; it is counted here once that is done.
  const QPointer<UnreadTextMessagesSummaryWatcher> self(this);
  if (!textMessageEngine->prepareUnreadTextMessagesSummaryByUserId(myUserId, [self] {
        if (self)
          self->refresh();
      }))
    return;
  const UnreadTextMessagesSummary summary = textMessageEngine->unreadTextMessagesSummaryByUserId(myUserId);
  if (summary == m_summary)
    return;
  // Stored before the event, so that receivers read the new summary.
  m_summary = summary;
  emit m_model->modelEvent(UnreadTextMessagesSummaryChangedModelEvent());
}

void UnreadTextMessagesSummaryWatcher::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::RoomCreated:
    case EngineEventType::RoomDeleted:
    case EngineEventType::ChatHistoryCleared:
    case EngineEventType::TextMessagesCreated:
    case EngineEventType::TextMessagesUpdated:
    case EngineEventType::TextMessageDeleted:
    case EngineEventType::TextMessagesMarkedAsRead:
      // The summary is counted anew rather than adjusted, so the event's content doesn't matter.
      // An event type that can change unread counts has to be listed above.
      m_refreshTimer->start();
      break;
    default:
      break;
  }
}
