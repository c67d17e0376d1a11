#include "network/impl/NetworkStateMachine.h"

#include <QDebug>

#include "core/time/GreenTimer.h"

namespace network_impl {

NetworkStateMachine::NetworkStateMachine(QObject* parent) : QObject(parent), m_stateTimer(new GreenTimer(this)) {
  m_stateTimer->setSingleShot(true);
  connect(m_stateTimer, &GreenTimer::timeout, this, &NetworkStateMachine::onStateTimeout);
}

void NetworkStateMachine::setState(const NetworkState& state) {
  if (state == m_state) return;
  m_previousState = m_state;
  m_state = state;

  m_stateTimer->stop();
  const int timeoutInSeconds = stateTimeoutInSeconds(m_state);
  if (timeoutInSeconds >= 0) m_stateTimer->start(qint64(timeoutInSeconds) * 1000);

  if (m_state == NetworkState::LoggedIn) m_temporaryFailureOfflineTimeouts.onLoggedIn();

  qDebug() << "NetworkState changed from" << m_previousState.name() << "to" << m_state.name();
  emit changed();
}

qint64 NetworkStateMachine::remainingTimeoutMillis() const { return m_stateTimer->remainingTime(); }

int NetworkStateMachine::stateTimeoutInSeconds(const NetworkState& state) {
  switch (state.value()) {
    case NetworkState::Offline:
    case NetworkState::LoggedIn:
      return -1;
    case NetworkState::ServerUnreachable:
      return m_temporaryFailureOfflineTimeouts.nextTimeout();
    case NetworkState::Connecting:
      return 15;
    case NetworkState::Authenticating:
      return 20;
    case NetworkState::LoggingOut:
      return 5;
  }
  qCritical() << "Unexpected state:" << int(state.value());
  return -1;
}

void NetworkStateMachine::onStateTimeout() {
  switch (m_state.value()) {
    case NetworkState::ServerUnreachable:
      setState(NetworkState::Connecting);
      return;
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
      setState(NetworkState::ServerUnreachable);
      return;
    case NetworkState::LoggingOut:
      setState(NetworkState::Offline);
      return;
    case NetworkState::Offline:
    case NetworkState::LoggedIn:
      break;
  }
  qCritical() << "Must never enter here";
}

}  // namespace network_impl

#include "network/impl/moc_NetworkStateMachine.cpp"
