/*
 * Keeps the requests still waiting for an answer and adapts how many may wait at once to how
 * quickly they pile up. append() moves the capacity by one step according to the time between the
 * oldest and the newest waiting request, takeByRequestId() removes an answered one, and a periodic
 * service() drops those that waited too long. Senders share one queue per owner through instance()
 * and have to ask isFull() themselves, as append() does not refuse.
 */
#include "network/AntiCongestionQueue.h"

#include <cmath>

#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"

namespace {

const char* const ObjectName = "AntiCongestionQueue";

}  // namespace

AntiCongestionQueue::AntiCongestionQueue(QObject* parent) : QObject(parent), m_serviceTimer(new GreenTimer(this)) {
  m_serviceTimer->setInterval(ServicePeriodMillis);
  connect(m_serviceTimer, &GreenTimer::timeout, this, &AntiCongestionQueue::service);
  m_serviceTimer->start();
}

AntiCongestionQueue* AntiCongestionQueue::instance(QObject* owner) {
  auto* queue = owner->findChild<AntiCongestionQueue*>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly);
  if (queue) return queue;
  queue = new AntiCongestionQueue(owner);
  queue->setObjectName(QLatin1String(ObjectName));
  return queue;
}

bool AntiCongestionQueue::isFull() const { return double(m_requests.size()) >= m_capacity; }

void AntiCongestionQueue::append(const RequestInfo& requestInfo) {
  m_requests.append(requestInfo);
  // A single waiting request gives a span of 0, which counts as fast whenever FastSpanMillis is
  // positive. Between the two limits the capacity stays as it is.
  const qint64 spanMillis = m_requests.last().time() - m_requests.first().time();
  if (spanMillis < FastSpanMillis) {
    m_capacity += CapacityStep;
  } else if (spanMillis > SlowSpanMillis) {
    m_capacity -= CapacityStep;
  }
  // Steps of 0.2 do not add up exactly in binary; rounding keeps the capacity on its decimal grid,
  // so that the bounds and the chunk-factor thresholds are met exactly.
  m_capacity = std::round(m_capacity * 1e9) / 1e9;
  if (std::isnan(m_capacity) || m_capacity <= MinOptimalLimit) {
    m_capacity = MinOptimalLimit;
  } else if (m_capacity > MaxOptimalLimit) {
    m_capacity = MaxOptimalLimit;
  }
}

bool AntiCongestionQueue::containsByRequestId(int requestId) const {
  for (const RequestInfo& info : m_requests) {
    if (info.requestId() == requestId) return true;
  }
  return false;
}

RequestInfo AntiCongestionQueue::takeByRequestId(int requestId) {
  for (qsizetype i = 0; i < m_requests.size(); ++i) {
    if (m_requests.at(i).requestId() == requestId) return m_requests.takeAt(i);
  }
  return RequestInfo();
}

double AntiCongestionQueue::dataChunkLengthCorrectionFactor() const {
  const double ratio = m_capacity / MaxOptimalLimit;
  // The ratio exactly at 0.8 or 0.4 leaves the chunk length unchanged.
  if (ratio > 0.8) return 1.01;
  if (ratio < 0.4) return 0.95;
  return 1.0;
}

void AntiCongestionQueue::service() {
  const qint64 now = MonotonicClock::nowMillis();
  for (qsizetype i = 0; i < m_requests.size();) {
    // One expired request throws the capacity back to its minimum, however far it had grown. The
    // index stays put after a removal, because the next request moves into that place.
    if (m_requests.at(i).time() + ExpiryAgeMillis < now) {
      m_requests.removeAt(i);
      m_capacity = MinOptimalLimit;
    } else {
      ++i;
    }
  }
}

#include "network/moc_AntiCongestionQueue.cpp"
