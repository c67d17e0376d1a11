/*
 * Walks a fixed row of pauses by an index that stops at the last entry, so at() stays in range
 * however often it is called.
 */
#include "network/impl/TemporaryFailureOfflineTimeouts.h"

namespace network_impl {

TemporaryFailureOfflineTimeouts::TemporaryFailureOfflineTimeouts() : m_timeoutsInSeconds({1, 2, 3, 5, 10}) {}

int TemporaryFailureOfflineTimeouts::nextTimeout() {
  const int timeout = m_timeoutsInSeconds.at(m_index);
  if (m_index + 1 < m_timeoutsInSeconds.size()) ++m_index;
  return timeout;
}

void TemporaryFailureOfflineTimeouts::onLoggedIn() { m_index = 0; }

}  // namespace network_impl
