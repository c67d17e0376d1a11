#include "controller/impl/ChartWatch.h"

#include <QDebug>

#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/NetworkMessage.h"

namespace controller_impl {

ChartWatch::ChartWatch(Network* network, QObject* parent)
    : QObject(parent), m_network(network), m_answerTimer(new GreenTimer(this)) {
  m_answerTimer->setSingleShot(true);
  m_answerTimer->setInterval(AnswerTimeoutMillis);
  connect(m_answerTimer, &GreenTimer::timeout, this, &ChartWatch::onAnswerTimeout);
  connect(network, &Network::networkMessage, this, &ChartWatch::onNetworkMessage);
  connect(network, &Network::oversizedMessageRefused, this, &ChartWatch::onOversizedMessageRefused);
  connect(network, &Network::networkStateChanged, this, &ChartWatch::onNetworkStateChanged);
}

bool ChartWatch::isAwaiting() const { return m_answerTimer->isActive(); }

bool ChartWatch::mayAsk() const {
  // A request awaited while the obstacle stands is the one it let through: the obstacle stops the
  // clock of every request before it.
  return m_obstacle == Controller::ChartObstacle::None || m_mayAskAgain || isAwaiting();
}

void ChartWatch::onAsked() {
  // A request sent while an earlier one is unanswered waits as long as that one already has.
  if (!isAwaiting()) m_answerTimer->start();
  m_mayAskAgain = false;
}

void ChartWatch::onChartTaken() {
  if (m_obstacle == Controller::ChartObstacle::None) return;
  qDebug() << "The server's chart of users and rooms came again";
  m_obstacle = Controller::ChartObstacle::None;
  emit obstacleChanged();
}

void ChartWatch::onLoggedIn() { m_mayAskAgain = true; }

void ChartWatch::onChangeAnnounced() {
  if (m_obstacle != Controller::ChartObstacle::None &&
      MonotonicClock::nowMillis() - m_standingSinceMillis >= AskAgainAfterMillis)
    m_mayAskAgain = true;
}

void ChartWatch::onNetworkMessage(const NetworkMessage& message) {
  // Any chart answer, also one to a request of a cycle since ended: the server does answer.
  if (message.type() == NetworkMessageType::UsersToRoomsChartResponse) m_answerTimer->stop();
}

void ChartWatch::onOversizedMessageRefused(NetworkMessageType type, qint64 size) {
  // A frame whose type did not come with its header is the awaited chart as likely as not; the
  // chart is the one answer of the protocol that grows with the company.
  if (!isAwaiting() || (type != NetworkMessageType::UsersToRoomsChartResponse && type != NetworkMessageType::Unknown))
    return;
  qCritical() << "The server's chart of users and rooms came too large to take:" << size << "bytes";
  stand(Controller::ChartObstacle::TooLarge);
}

void ChartWatch::onNetworkStateChanged() {
  // What was asked on a connection gone is not answered on the next one.
  if (m_network->networkState().isOfflineOrServerUnreachable()) m_answerTimer->stop();
}

void ChartWatch::onAnswerTimeout() {
  qCritical() << "The server did not answer the chart of users and rooms within" << AnswerTimeoutMillis << "ms";
  stand(Controller::ChartObstacle::NotAnswered);
}

void ChartWatch::stand(Controller::ChartObstacle obstacle) {
  m_answerTimer->stop();
  m_mayAskAgain = false;
  m_standingSinceMillis = MonotonicClock::nowMillis();
  const bool isChanged = obstacle != m_obstacle;
  m_obstacle = obstacle;
  // In place before whoever waits gives up and its cycle moves on.
  emit awaitedChartLost();
  if (isChanged) emit obstacleChanged();
}

}  // namespace controller_impl

#include "controller/impl/moc_ChartWatch.cpp"
