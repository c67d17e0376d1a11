#pragma once
#include <QtGlobal>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class NetworkMessage;

namespace network_impl {

// The messages a connection has parsed on its thread, in the order they came, waiting for their
// owner on another thread, with what the connection announced between them (its loss, an error)
// in its place. The owner is woken once for a
// whole run of entries (push() tells when), not once for each: a burst of thousands of events
// then waits here instead of as thousands of posted events in the owner's event loop, which its
// user's input would have to wait behind.
class ReceivedMessageQueue {
 public:
  struct Entry {
    std::shared_ptr<const NetworkMessage> message;
    // What the message counts against the receive backlog.
    qint64 backlogBytes = 0;
    // Instead of a message: what the owner runs at this place, on its thread.
    std::function<void()> announcement;

    bool isNull() const { return !message && !announcement; }
  };

  ReceivedMessageQueue() = default;
  ReceivedMessageQueue(const ReceivedMessageQueue&) = delete;
  ReceivedMessageQueue& operator=(const ReceivedMessageQueue&) = delete;

  // True when the owner must be woken: nothing was waiting and no wake-up is pending.
  bool push(std::shared_ptr<const NetworkMessage> message, qint64 backlogBytes);
  bool push(const std::function<void()>& announcement);
  // The oldest entry; a null one when none waits, and the next push() wakes the owner again.
  Entry take();
  // What waits; for diagnostics and tests, from any thread.
  qsizetype size() const;

 private:
  bool append(Entry entry);

  mutable std::mutex m_mutex;
  std::deque<Entry> m_entries;
  bool m_isWakeUpPending = false;
};

}  // namespace network_impl
