/*
 * Hands entries from one thread to another under a single mutex, with a flag that keeps one
 * wake-up of the owner outstanding at most. Only a take() that finds nothing clears the flag, so
 * the owner has to go on taking until it gets a null entry.
 */
#include "network/impl/ReceivedMessageQueue.h"

#include <utility>

#include "protocol/NetworkMessage.h"

namespace network_impl {

bool ReceivedMessageQueue::push(std::shared_ptr<const NetworkMessage> message, qint64 backlogBytes) {
  return append(Entry{std::move(message), backlogBytes, {}});
}

bool ReceivedMessageQueue::push(const std::function<void()>& announcement) {
  return append(Entry{nullptr, 0, announcement});
}

// Three pushes in a row into an idle queue return true, false, false.
bool ReceivedMessageQueue::append(Entry entry) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_entries.push_back(std::move(entry));
  if (m_isWakeUpPending) return false;
  m_isWakeUpPending = true;
  return true;
}

ReceivedMessageQueue::Entry ReceivedMessageQueue::take() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (m_entries.empty()) {
    // Cleared under the lock that saw the queue empty, so no push() can slip in between and go
    // unannounced.
    m_isWakeUpPending = false;
    return Entry();
  }
  Entry entry = std::move(m_entries.front());
  m_entries.pop_front();
  return entry;
}

qsizetype ReceivedMessageQueue::size() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return qsizetype(m_entries.size());
}

}  // namespace network_impl
