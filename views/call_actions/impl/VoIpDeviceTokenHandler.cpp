/*
 * Sends the VoIP device token to the server as soon as the login state allows. A token that
 * arrives while logged out waits in a member, and the network's login signal triggers the sending.
 */
#include "views/call_actions/impl/VoIpDeviceTokenHandler.h"

#include <QDebug>

#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/RequestWatcher.h"
#include "protocol/Response.h"
#include "protocol/SetVoIPDeviceTokenRequest.h"

namespace call_actions_impl {

VoIpDeviceTokenHandler::VoIpDeviceTokenHandler(Network* network, QObject* parent)
    : QObject(parent), m_network(network) {
  connect(network, &Network::loginStatusChanged, this, &VoIpDeviceTokenHandler::onLoginStatusChanged);
}

void VoIpDeviceTokenHandler::onVoIpDeviceTokenReceived(const QString& token) {
  if (m_network->networkState().value() == NetworkState::LoggedIn) {
    send(token);
    return;
  }
  // Only a token that could not be sent at once is stored; a later one replaces it.
  m_token = token;
}

void VoIpDeviceTokenHandler::onLoginStatusChanged(bool isLoggedIn) {
  // The token is not cleared after sending, so each further login sends it again. Empty means that
  // none is waiting.
  if (isLoggedIn && !m_token.isEmpty()) send(m_token);
}

void VoIpDeviceTokenHandler::send(const QString& token) {
  RequestWatcher* watcher = m_network->sendWatchedRequest(SetVoIPDeviceTokenRequest(Request::nextRequestId(), token));
  // Without a watcher there is no response to listen for.
  if (!watcher) return;
  connect(watcher, &RequestWatcher::response, this,
          [](const Response& response) { qDebug().noquote() << response.toString(); });
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_VoIpDeviceTokenHandler.cpp"
