#include "controller/impl/AbstractSyncRoutine.h"

#include <QDebug>

#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/Response.h"

namespace controller_impl {

AbstractSyncRoutine::AbstractSyncRoutine(ControllerNeeds* needs, QObject* parent) : InteractionRoutine(needs, parent) {}

void AbstractSyncRoutine::onNetworkMessage(const NetworkMessage& message) {
  if (!message.isResponse())
    return;
  const auto& response = static_cast<const Response&>(message);
  if (m_awaitedRequestId == -1 || response.requestId() != m_awaitedRequestId)
    return;
  m_awaitedRequestId = -1;
  processResponse(response);
}

void AbstractSyncRoutine::sendToServer(const Request& request) {
  m_awaitedRequestId = request.requestId();
  network()->sendToServer(request);
}

void AbstractSyncRoutine::updateProgress(int done, int total) {
  if (total > 0 && done >= 0 && done <= total)
    m_progress = double(done) / double(total);
  else
    m_progress = 0.0;
  emit progressChanged();
}

void AbstractSyncRoutine::finishWithFailure(const QString& reason) {
  qCritical() << "Synchronization step gave up:" << reason;
  m_isFailed = true;
  m_awaitedRequestId = -1;
  emit finished();
}

}  // namespace controller_impl

namespace controller_impl {

bool AbstractSyncRoutine::isStuckAfterPass(const QByteArray& passFingerprint) {
  if (!m_previousPassFingerprint.isNull() && passFingerprint == m_previousPassFingerprint)
    ++m_fruitlessPassCount;
  else
    m_fruitlessPassCount = 0;
  m_previousPassFingerprint = passFingerprint;
  return m_fruitlessPassCount >= MaxFruitlessPasses;
}

}  // namespace controller_impl

#include "controller/impl/moc_AbstractSyncRoutine.cpp"
