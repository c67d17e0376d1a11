#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

#include "tests/peer/ProtocolPeer.h"

// The peer on a thread of its own: its answers do not wait in line with the client's work on one
// event loop, so they can arrive while the client is busy. The peer is made, used and destroyed
// on that thread only.
class PeerOnItsOwnThread {
 public:
  PeerOnItsOwnThread() : m_context(new QObject) {
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
  }
  ~PeerOnItsOwnThread() {
    run([this] { m_peer.reset(); });
    m_thread.quit();
    m_thread.wait();
  }
  PeerOnItsOwnThread(const PeerOnItsOwnThread&) = delete;
  PeerOnItsOwnThread& operator=(const PeerOnItsOwnThread&) = delete;

  // Runs the function on the peer's thread and waits until it has run.
  void run(const std::function<void()>& function) {
    QMetaObject::invokeMethod(m_context, function, Qt::BlockingQueuedConnection);
  }
  // Runs the function on the peer's thread without waiting for it.
  void post(const std::function<void()>& function) {
    QMetaObject::invokeMethod(m_context, function, Qt::QueuedConnection);
  }
  // Only to be used by functions run on the thread; the peer is made there through holder().
  ProtocolPeer& peer() { return *m_peer; }
  std::unique_ptr<ProtocolPeer>& holder() { return m_peer; }

 private:
  QThread m_thread;
  QObject* m_context;  // lives on m_thread, deleted when it finishes
  std::unique_ptr<ProtocolPeer> m_peer;
};
