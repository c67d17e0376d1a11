#pragma once
// A server of users and rooms in memory for the synchronisation's first stage, in the place of the
// network: it answers the chart request (the null chart once the client's checksum is its own),
// the users' and the rooms' requests from what it holds, each answer on the turn after its request,
// as a connection hands answers over. Everything the stage does not send it refuses by doing
// nothing. GUI thread only.
#include <QMetaObject>

#include <memory>

#include "media/voice_engine/VoipStats.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/NetworkTrafficStats.h"
#include "network/RequestWatcher.h"
#include "network/ServerCertificateRefusal.h"
#include "network/ServerInfo.h"
#include "network/TcpConnectionError.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"

namespace bench_support {

class ChartServer : public Network {
 public:
  // What the server holds for the client's user: its users and rooms with their memberships.
  ChartServer(qint64 targetUserId, const UserSet& users, const RoomSet& rooms, const UserToRoomRelationSet& memberships)
      : Network(nullptr), m_users(users), m_rooms(rooms), m_memberships(memberships) {
    EntityIdToLastModifiedMap userTimes;
    for (const User& user : users.users()) userTimes.insert(user.userId(), user.lastModifiedUtcMillis());
    EntityIdToLastModifiedMap roomTimes;
    for (const Room& room : rooms) roomTimes.insert(room.roomId(), room.lastModifiedUtcMillis());
    m_chart = UsersToRoomsChart(targetUserId, userTimes, roomTimes, memberships);
    m_checksum = m_chart.checksum();
  }

  // How many chart requests came, the last one answered with the null chart included.
  int chartRequests() const { return m_chartRequests; }

  const NetworkState& networkState() const override { return m_state; }
  const ServerInfo& serverInfo() const override { return m_serverInfo; }
  bool isLoggedIn() const override { return true; }
  void login() override {}
  void logout() override {}
  void onApplicationStateChanged(Qt::ApplicationState) override {}
  bool showLoginDialogIfNeeded() override { return false; }
  qint64 myUserId() const override { return m_chart.targetUserId(); }
  bool isCloudModeEnabled() const override { return false; }
  RequestWatcher* sendUserTriggeredRequest(const Request& request, QObject* source) override {
    auto* watcher = new RequestWatcher(request, source, this);
    answer(request);
    return watcher;
  }
  RequestWatcher* sendWatchedRequest(const Request& request) override {
    return sendUserTriggeredRequest(request, nullptr);
  }
  void sendToServer(const NetworkMessage& message) override {
    if (message.isRequest()) answer(static_cast<const Request&>(message));
  }
  void setNetworkIntercomSummary(const NetworkIntercomSummary&) override {}
  const QList<TcpConnectionError>& lastTcpConnectionErrors() const override { return m_errors; }
  const VoipStats& voipStats() const override { return m_voipStats; }
  const NetworkTrafficStats& networkTrafficStats() const override { return m_trafficStats; }
  const ServerCertificateRefusal& lastServerCertificateRefusal() const override { return m_refusal; }
  bool askToTrustChangedServerCertificate() override { return false; }

 private:
  void answer(const Request& request) {
    std::shared_ptr<NetworkMessage> response;
    switch (request.type().value()) {
      case NetworkMessageType::UsersToRoomsChartRequest: {
        ++m_chartRequests;
        const auto& asked = static_cast<const UsersToRoomsChartRequest&>(request);
        const bool agrees = asked.slaveChartChecksum() == m_checksum;
        response = std::make_shared<UsersToRoomsChartResponse>(request.requestId(),
                                                                agrees ? UsersToRoomsChart() : m_chart);
        break;
      }
      case NetworkMessageType::UsersByUserIdsRequest: {
        const auto& asked = static_cast<const UsersByUserIdsRequest&>(request);
        response = std::make_shared<UsersByUserIdsResponse>(request.requestId(),
                                                             UserSet(m_users.usersByUserIds(asked.userIds())));
        break;
      }
      case NetworkMessageType::RoomsByRoomIdsRequest: {
        const auto& asked = static_cast<const RoomsByRoomIdsRequest&>(request);
        QList<UserToRoomRelation> memberships;
        for (const UserToRoomRelation& membership : m_memberships) {
          if (asked.roomIds().contains(membership.roomId())) memberships.append(membership);
        }
        response = std::make_shared<RoomsByRoomIdsResponse>(request.requestId(), m_rooms.roomsByRoomIds(asked.roomIds()),
                                                             UserToRoomRelationSet(memberships));
        break;
      }
      default:
        return;
    }
    QMetaObject::invokeMethod(this, [this, response] { emit networkMessage(*response); }, Qt::QueuedConnection);
  }

  UserSet m_users;
  RoomSet m_rooms;
  UserToRoomRelationSet m_memberships;
  UsersToRoomsChart m_chart;
  QByteArray m_checksum;
  int m_chartRequests = 0;
  NetworkState m_state = NetworkState::LoggedIn;
  ServerInfo m_serverInfo;
  QList<TcpConnectionError> m_errors;
  VoipStats m_voipStats;
  NetworkTrafficStats m_trafficStats;
  ServerCertificateRefusal m_refusal;
};

}  // namespace bench_support
