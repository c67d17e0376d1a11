/*
 * Waits for the response that carries the id of its request, emits it once and deletes itself; a
 * single-shot timer deletes it when no answer comes in time.
 */
#include "network/RequestWatcher.h"

#include "core/time/GreenTimer.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/Response.h"

// Keeps a clone, so the caller's request may go away. The network is the parent and deletes any
// watcher still left.
RequestWatcher::RequestWatcher(const Request& request, QObject* source, Network* network)
    : QObject(network), m_request(static_cast<Request*>(request.clone())), m_source(source) {
  // A coalesced timer: the 30 s need no precision, and tests move it with the clock seam.
  auto* lifetimeTimer = new GreenTimer(this);
  lifetimeTimer->setSingleShot(true);
  lifetimeTimer->setInterval(LifetimeMillis);
  connect(lifetimeTimer, &GreenTimer::timeout, this, &QObject::deleteLater);
  lifetimeTimer->start();
  connect(network, &Network::networkMessage, this, &RequestWatcher::onNetworkMessage);
}

RequestWatcher::~RequestWatcher() = default;

void RequestWatcher::onNetworkMessage(const NetworkMessage& message) {
  if (m_isAnswered || !m_request || !message.isResponse()) return;
  const auto& answer = static_cast<const Response&>(message);
  if (answer.requestId() != m_request->requestId()) return;
  // deleteLater() acts only once the event loop runs, so the flag stops a second matching response
  // until then.
  m_isAnswered = true;
  emit response(answer);
  deleteLater();
}

#include "network/moc_RequestWatcher.cpp"
