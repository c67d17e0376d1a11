/*
 * Routes responses by request id: one that matches a question asked ahead is cloned and kept, one
 * that matches the awaited id goes to processResponse(), and the rest are dropped. Subclasses send
 * through sendToServer(), which records the id that askAhead() and ask() then move between the
 * awaited slot and the two hashes. Giving up clears all of these, so a late response finds no
 * match.
 */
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
  const auto askedAhead = m_questionsAskedAheadByRequestId.constFind(response.requestId());
  if (askedAhead != m_questionsAskedAheadByRequestId.cend()) {
    auto* answer = static_cast<Response*>(response.clone());
    // Copied out before erase(), which invalidates the iterator it is read through.
    const QByteArray question = askedAhead.value();
    m_questionsAskedAheadByRequestId.erase(askedAhead);
    if (answer) {
      m_answersAheadByQuestion.insert(question, QSharedPointer<Response>(answer));
      onAnsweredAhead(question);
    }
    return;
  }
  if (m_awaitedRequestId == -1 || response.requestId() != m_awaitedRequestId)
    return;
  // Cleared before processing, because processResponse() may send the next request and so set a
  // new awaited id.
  m_awaitedRequestId = -1;
  processResponse(response);
}

void AbstractSyncRoutine::sendToServer(const Request& request) {
  m_awaitedRequestId = request.requestId();
  network()->sendToServer(request);
}

void AbstractSyncRoutine::askAhead(const QByteArray& question, const std::function<void()>& send) {
  const int awaitedRequestId = m_awaitedRequestId;
  send();
  // An unchanged id means that send() sent nothing, so no question is recorded; otherwise the new
  // id is filed and the earlier awaited one restored.
  if (m_awaitedRequestId != awaitedRequestId)
    m_questionsAskedAheadByRequestId.insert(m_awaitedRequestId, question);
  m_awaitedRequestId = awaitedRequestId;
}

void AbstractSyncRoutine::ask(const QByteArray& question, const std::function<void()>& send) {
  const QSharedPointer<Response> answer = m_answersAheadByQuestion.take(question);
  if (answer) {
    m_awaitedRequestId = -1;
    processResponse(*answer);
    return;
  }
  for (auto it = m_questionsAskedAheadByRequestId.begin(); it != m_questionsAskedAheadByRequestId.end(); ++it) {
    if (it.value() == question) {
      m_awaitedRequestId = it.key();
      m_questionsAskedAheadByRequestId.erase(it);
      return;
    }
  }
  send();
}

QSharedPointer<Response> AbstractSyncRoutine::answerAskedAhead(const QByteArray& question) const {
  return m_answersAheadByQuestion.value(question);
}

void AbstractSyncRoutine::onAnsweredAhead(const QByteArray&) {}

void AbstractSyncRoutine::forgetAskedAhead() {
  m_questionsAskedAheadByRequestId.clear();
  m_answersAheadByQuestion.clear();
}

void AbstractSyncRoutine::updateProgress(int done, int total) {
  // 3 of 4 gives 0.75; a total of 0 or a count of 5 of 4 gives 0.0.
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
  forgetAskedAhead();
  emit finished();
}

}  // namespace controller_impl

namespace controller_impl {

// The first fingerprint only sets the baseline. With MaxFruitlessPasses at 3, four equal
// fingerprints in a row count 0, 1, 2, 3 and the fourth returns true; a different one resets the
// count to 0.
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
