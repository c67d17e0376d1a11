#pragma once
#include <QList>

namespace network_impl {

// The growing pauses before the next attempt after attempts that did not finish in time:
// 1, 2, 3, 5 and then 10 s for good. Only a successful login starts the row again.
class TemporaryFailureOfflineTimeouts {
 public:
  TemporaryFailureOfflineTimeouts();

  // The pause in seconds; each call moves on to the next one until the last.
  int nextTimeout();
  void onLoggedIn();

 private:
  QList<int> m_timeoutsInSeconds;
  int m_index = 0;
};

}  // namespace network_impl
