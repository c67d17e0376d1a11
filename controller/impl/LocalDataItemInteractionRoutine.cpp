/*
 * Drains the store of read timestamps through a single-shot timer: a new item, an answer or a
 * progress change outside a synchronisation starts it, and its timeout sends one stored batch. The
 * in-flight id holds back further requests until the answer comes or the id is forgotten. An
 * answer deletes its batch and starts the timer again, so batches follow one another until none is
 * found.
 */
#include "controller/impl/LocalDataItemInteractionRoutine.h"

#include <QDebug>

#include "controller/SyncProgressInfo.h"
#include "controller/impl/ControllerImpl.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/LocalDataItemEngine.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"

namespace controller_impl {

LocalDataItemInteractionRoutine::LocalDataItemInteractionRoutine(ControllerNeeds* needs, ControllerImpl* controller,
                                                                 QObject* parent)
    : InteractionRoutine(needs, parent), m_controller(controller), m_serviceTimer(new GreenTimer(this)) {
  m_serviceTimer->setInterval(ServiceDelayMillis);
  m_serviceTimer->setSingleShot(true);
  connect(m_serviceTimer, &GreenTimer::timeout, this, &LocalDataItemInteractionRoutine::onService);
  connect(network(), &Network::loginStatusChanged, this, &LocalDataItemInteractionRoutine::onLoginStatusChanged);
  connect(m_controller, &Controller::syncProgressInfoChanged, this,
          &LocalDataItemInteractionRoutine::onSyncProgressInfoChanged);
}

bool LocalDataItemInteractionRoutine::isServiceScheduled() const { return m_serviceTimer->isActive(); }

// Items created at 0, 60 and 120 ms lead to one service at 220 ms.
void LocalDataItemInteractionRoutine::onEngineEvent(const EngineEvent& event) {
  // Restarting the timer on each new item turns a burst of items into one service.
  if (event.type() == EngineEventType::LocalDataItemCreated)
    m_serviceTimer->start();
}

void LocalDataItemInteractionRoutine::onService() {
  // Nothing is lost by leaving here: the answer starts the timer again.
  if (m_inFlightLocalDataItemId != -1)
    return;
  const LocalDataItemList items =
      engine()->localDataItemEngine()->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, 1);
  if (items.isEmpty())
    return;
  const LocalDataItem& item = items.first();
  const QMap<qint64, qint64> readTimestamps = item.dataAsTextMessagesReadTimestamps();
  m_inFlightLocalDataItemId = item.localDataItemId();
  // QMap gives keys and values in the same key order, so the two lists pair up by position.
  const SetTextMessagesReadTimestampsRequest request(Request::nextRequestId(), readTimestamps.keys(),
                                                     readTimestamps.values());
  RequestWatcher* watcher = network()->sendWatchedRequest(request);
  // The answer names the batch it answers: after the in-flight id was forgotten, a late answer
  // must not delete the batch that went out after it.
  const qint64 itemId = item.localDataItemId();
  connect(watcher, &RequestWatcher::response, this, [this, itemId] { onResponseReceived(itemId); });
  qDebug() << request.toString();
}

void LocalDataItemInteractionRoutine::onResponseReceived(qint64 localDataItemId) {
  engine()->localDataItemEngine()->deleteLocalDataItemByLocalDataItemId(localDataItemId);
  // If batch 7 went out twice, its first answer deletes it and lets batch 8 go; the second then
  // finds 8 in flight and must leave it so.
  if (localDataItemId != m_inFlightLocalDataItemId && m_inFlightLocalDataItemId != -1)
    return;
  m_inFlightLocalDataItemId = -1;
  m_serviceTimer->start();
}

// The batch itself stays stored, since only an answer deletes it, and a later service can send it
// again.
void LocalDataItemInteractionRoutine::onLoginStatusChanged() { m_inFlightLocalDataItemId = -1; }

// A timer that already runs outside a synchronisation is left alone, so repeated progress signals
// do not push the service back.
void LocalDataItemInteractionRoutine::onSyncProgressInfoChanged() {
  const bool isSyncing = m_controller->syncProgressInfo().isInProgress();
  if (isSyncing && m_serviceTimer->isActive()) {
    m_inFlightLocalDataItemId = -1;
    m_serviceTimer->stop();
  } else if (!isSyncing && !m_serviceTimer->isActive()) {
    m_inFlightLocalDataItemId = -1;
    m_serviceTimer->start();
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_LocalDataItemInteractionRoutine.cpp"
