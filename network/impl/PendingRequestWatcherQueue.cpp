#include "network/impl/PendingRequestWatcherQueue.h"

#include "network/RequestWatcher.h"
#include "network/impl/NetworkImpl.h"
#include "protocol/Request.h"

namespace network_impl {

PendingRequestWatcherQueue::PendingRequestWatcherQueue(NetworkImpl* network) : QObject(network), m_network(network) {
  connect(network, &Network::loginStatusChanged, this, &PendingRequestWatcherQueue::onLoginStatusChanged);
}

void PendingRequestWatcherQueue::append(RequestWatcher* watcher) {
  m_watchers.append(watcher);
  connect(watcher, &QObject::destroyed, this, &PendingRequestWatcherQueue::onRequestWatcherDestroyed);
}

void PendingRequestWatcherQueue::onLoginStatusChanged(bool isLoggedIn) {
  if (!isLoggedIn) return;
  const QList<RequestWatcher*> watchers = std::exchange(m_watchers, {});
  for (RequestWatcher* watcher : watchers) {
    disconnect(watcher, &QObject::destroyed, this, &PendingRequestWatcherQueue::onRequestWatcherDestroyed);
    m_network->sendToServer(watcher->request());
  }
}

void PendingRequestWatcherQueue::onRequestWatcherDestroyed(QObject* object) {
  m_watchers.removeIf([object](RequestWatcher* watcher) { return static_cast<QObject*>(watcher) == object; });
}

}  // namespace network_impl

#include "network/impl/moc_PendingRequestWatcherQueue.cpp"
