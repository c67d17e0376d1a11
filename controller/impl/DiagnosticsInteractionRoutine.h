#pragma once
// Asks the server for the recorded ping times of the users every 23 s while logged in.
#include "controller/impl/InteractionRoutine.h"

class GreenTimer;
class PingTimesResponse;

namespace controller_impl {

class DiagnosticsInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  static constexpr int PingTimesIntervalMillis = 23000;
  static constexpr int MaxPingTimesPerUser = 32;

  DiagnosticsInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

 private slots:
  void sendPingTimesRequest();
  void onLoginStatusChanged(bool isLoggedIn);

 private:
  void handle(const PingTimesResponse& response);

  GreenTimer* m_pingTimesTimer;
};

}  // namespace controller_impl
