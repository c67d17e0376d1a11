#pragma once
#include <QObject>

#include "network/NetworkState.h"
#include "network/impl/TemporaryFailureOfflineTimeouts.h"

class GreenTimer;

namespace network_impl {

// Holds the state of one profile's connection and runs one time-out per state: an attempt that
// does not finish in time ends in ServerUnreachable, which tries again after a back-off pause.
// Every other change is asked for by the network through setState(). GUI thread only; the
// time-outs run on coalesced timers, so tests move them with a manual clock.
class NetworkStateMachine : public QObject {
  Q_OBJECT

 public:
  explicit NetworkStateMachine(QObject* parent = nullptr);

  const NetworkState& state() const { return m_state; }
  const NetworkState& previousState() const { return m_previousState; }

  // The only way the state changes. Asking for the current state changes nothing: the running
  // time-out keeps running and nothing is emitted.
  void setState(const NetworkState& state);

  // Milliseconds until the current state's time-out fires; -1 when the state has none.
  qint64 remainingTimeoutMillis() const;

 signals:
  // Once per real change, with the states and the new time-out already in place. Receivers may
  // call setState() again.
  void changed();

 private slots:
  void onStateTimeout();

 private:
  // -1 for a state without time-out. Draws the next back-off pause for ServerUnreachable.
  int stateTimeoutInSeconds(const NetworkState& state);

  NetworkState m_state = NetworkState::Offline;
  NetworkState m_previousState = NetworkState::Offline;
  GreenTimer* m_stateTimer = nullptr;
  TemporaryFailureOfflineTimeouts m_temporaryFailureOfflineTimeouts;
};

}  // namespace network_impl
