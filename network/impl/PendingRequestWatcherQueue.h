#pragma once
#include <QList>
#include <QObject>

class RequestWatcher;

namespace network_impl {

class NetworkImpl;

// User-triggered requests made while not logged in, sent in the order they were made as soon as
// the login succeeds. Made in the network's constructor, so it is the first receiver of
// loginStatusChanged. Does not own the watchers.
class PendingRequestWatcherQueue : public QObject {
  Q_OBJECT

 public:
  explicit PendingRequestWatcherQueue(NetworkImpl* network);

  void append(RequestWatcher* watcher);
  qsizetype size() const { return m_watchers.size(); }

 private slots:
  void onLoginStatusChanged(bool isLoggedIn);
  void onRequestWatcherDestroyed(QObject* object);

 private:
  NetworkImpl* m_network;
  QList<RequestWatcher*> m_watchers;
};

}  // namespace network_impl
