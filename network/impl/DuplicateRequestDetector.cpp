/*
 * Recognizes a request that repeats the one before it. Each checked request replaces the
 * remembered copy and starts the timer that forgets it, so a comparison looks back one request at
 * most.
 */
#include "network/impl/DuplicateRequestDetector.h"

#include "core/serialization/ArgList.h"
#include "core/time/GreenTimer.h"
#include "protocol/Request.h"

namespace network_impl {

namespace {

// The encoded request id leads every request's arguments: its type byte and the 32-bit id.
constexpr int EncodedRequestIdSize = 5;

}  // namespace

DuplicateRequestDetector::DuplicateRequestDetector(QObject* parent) : QObject(parent), m_timer(new GreenTimer(this)) {
  m_timer->setSingleShot(true);
  m_timer->setInterval(ForgetAfterMillis);
  connect(m_timer, &GreenTimer::timeout, this, &DuplicateRequestDetector::deleteLatestRequest);
}

DuplicateRequestDetector::~DuplicateRequestDetector() = default;

bool DuplicateRequestDetector::checkForDuplication(const Request& request) {
  const bool isDuplicate = isRequestSameAsLatest(request);
  // Compared first and replaced afterwards; the other way round every request would match itself.
  // The clone lets the caller's request go.
  m_latestRequest.reset(static_cast<Request*>(request.clone()));
  m_timer->start();
  return isDuplicate;
}

bool DuplicateRequestDetector::isRequestSameAsLatest(const Request& request) const {
  if (!m_latestRequest || m_latestRequest->type() != request.type()) return false;
  // Each request gets a new id, so the first 5 bytes are skipped: ids 7 and 8 with equal remaining
  // arguments still match.
  return m_latestRequest->toArgs().data().mid(EncodedRequestIdSize) ==
         request.toArgs().data().mid(EncodedRequestIdSize);
}

void DuplicateRequestDetector::deleteLatestRequest() { m_latestRequest.reset(); }

}  // namespace network_impl

#include "network/impl/moc_DuplicateRequestDetector.cpp"
