#pragma once
// Whether the server's chart of users, rooms and memberships can reach the client, across the
// cycles that ask for it. An answer that comes too large to take, or none within
// AnswerTimeoutMillis of the oldest request still unanswered, stands in the way; from then on no
// cycle asks for the chart until something has changed that could let it come: a new login (a
// new connection, perhaps to a server that now compresses or serves a smaller chart), or a change
// that the server announces AskAgainAfterMillis or more after the chart was last found out of
// reach. In between, the server's announcements ask for nothing the client cannot receive.
//
// The bound of an answer: the connection counts as lost after 30 s without a complete message,
// and no answer is followed for longer than 30 s (a watched request's lifetime); the chart is the
// largest answer there is (a frame of up to 8 MiB), which the server builds before it sends. Its
// building and its transfer each get that much.
#include <QObject>

#include "controller/Controller.h"
#include "protocol/NetworkMessageType.h"

class GreenTimer;
class Network;
class NetworkMessage;

namespace controller_impl {

class ChartWatch : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 AnswerTimeoutMillis = Controller::ChartAnswerTimeoutMillis;
  static constexpr qint64 AskAgainAfterMillis = Controller::ChartAskAgainAfterMillis;

  ChartWatch(Network* network, QObject* parent);

  Controller::ChartObstacle obstacle() const { return m_obstacle; }
  // Whether a cycle starting now may ask for the chart: nothing stands in the way, or something has
  // changed since it arose, or the one request let through since is still out (a cycle that an
  // announcement starts meanwhile asks too, rather than leave that request's answer to nobody).
  bool mayAsk() const;
  // Whether a chart request is out with no chart answer since.
  bool isAwaiting() const;

  // A chart request went out. While an obstacle stands this is the one request it lets through.
  void onAsked();
  // The awaited chart came and is being taken in: nothing stands in the way any more.
  void onChartTaken();
  // A login: the first cycle of the connection may ask.
  void onLoggedIn();
  // The server announced a change of the data.
  void onChangeAnnounced();

 signals:
  // The obstacle changed: it arose, changed its reason, or went.
  void obstacleChanged();
  // The chart awaited will not come; whoever awaits it gives up.
  void awaitedChartLost();

 private:
  void onNetworkMessage(const NetworkMessage& message);
  void onOversizedMessageRefused(NetworkMessageType type, qint64 size);
  void onNetworkStateChanged();
  void onAnswerTimeout();
  void stand(Controller::ChartObstacle obstacle);

  Network* m_network;
  // Runs from the oldest chart request still unanswered.
  GreenTimer* m_answerTimer;
  Controller::ChartObstacle m_obstacle = Controller::ChartObstacle::None;
  // While an obstacle stands: something has changed that lets one request through.
  bool m_mayAskAgain = false;
  // Monotonic: how long the obstacle has stood is time that passed, whatever the wall clock shows.
  qint64 m_standingSinceMillis = 0;
};

}  // namespace controller_impl
