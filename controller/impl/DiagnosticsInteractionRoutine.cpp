/*
 * Polls the server for ping times: a login sends one request at once and starts the repeating
 * timer, and a logout stops it. Answers arrive through the message signal that the base class
 * connects, and their content goes to the model. Requests and answers are not matched by id, so
 * each PingTimesResponse is taken.
 */
#include "controller/impl/DiagnosticsInteractionRoutine.h"

#include "core/time/GreenTimer.h"
#include "model/Model.h"
#include "model_types/PingTimes.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/PingTimesResponse.h"

namespace controller_impl {

DiagnosticsInteractionRoutine::DiagnosticsInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent), m_pingTimesTimer(new GreenTimer(this)) {
  m_pingTimesTimer->setInterval(PingTimesIntervalMillis);
  m_pingTimesTimer->setSingleShot(false);
  connect(m_pingTimesTimer, &GreenTimer::timeout, this, &DiagnosticsInteractionRoutine::sendPingTimesRequest);
  // The timer is started by this signal alone, so the routine has to exist before the login is
  // announced.
  connect(network(), &Network::loginStatusChanged, this, &DiagnosticsInteractionRoutine::onLoginStatusChanged);
}

void DiagnosticsInteractionRoutine::onLoginStatusChanged(bool isLoggedIn) {
  if (isLoggedIn) {
    sendPingTimesRequest();
    m_pingTimesTimer->start();
  } else {
    m_pingTimesTimer->stop();
  }
}

void DiagnosticsInteractionRoutine::sendPingTimesRequest() {
  if (network()->isLoggedIn())
    network()->sendToServer(PingTimesRequest(Request::nextRequestId(), MaxPingTimesPerUser));
}

void DiagnosticsInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  // The type check is what makes the static_cast valid.
  if (message.type() == NetworkMessageType::PingTimesResponse)
    handle(static_cast<const PingTimesResponse&>(message));
}

void DiagnosticsInteractionRoutine::handle(const PingTimesResponse& response) { model()->setPingTimes(response.pingTimes()); }

}  // namespace controller_impl

#include "controller/impl/moc_DiagnosticsInteractionRoutine.cpp"
