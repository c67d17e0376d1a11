#include "network/impl/TrafficRateSmoother.h"

#include <QDebug>

#include "core/time/MonotonicClock.h"

namespace network_impl {

void TrafficRateSmoother::onBytes(qint64 bytes) {
  normalize();
  m_map[m_map.lastKey()] += bytes;
}

qint64 TrafficRateSmoother::averageBytesPerSecond() {
  normalize();
  if (m_map.size() < 2) return 0;
  qint64 sum = 0;
  for (const qint64 bytes : m_map) sum += bytes;
  // The current slot is still filling; the others are scaled from 200 ms to one second.
  sum -= m_map.last();
  return sum * (1000 / SlotMillis) / (m_map.size() - 1);
}

void TrafficRateSmoother::restartAt(qint64 slot) {
  m_map.clear();
  m_map.insert(slot, 0);
}

void TrafficRateSmoother::normalize() {
  // Slots of time that passed: a change of the wall clock neither empties nor stretches the window.
  const qint64 t = MonotonicClock::nowMillis() / SlotMillis;
  if (m_map.isEmpty()) {
    m_map.insert(t, 0);
  } else {
    qint64 last = m_map.lastKey();
    if (last < t) {
      for (int i = 0; i < MaxSlotCount && last + 1 < t; ++i) {
        ++last;
        m_map.insert(last, 0);
      }
      m_map.insert(t, 0);
    } else if (last > t) {
      qCritical() << "(m_map.lastKey() > t) should never happen";
      restartAt(t);
    }
  }

  // A pause longer than the filling above leaves a gap.
  qint64 previous = m_map.firstKey() - 1;
  for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
    if (it.key() != previous + 1) {
      qCritical() << "Natural sequence of keys expected";
      restartAt(t);
      break;
    }
    previous = it.key();
  }

  while (!m_map.isEmpty() && (m_map.size() > MaxSlotCount || m_map.firstKey() < t - MaxSlotCount)) {
    m_map.erase(m_map.begin());
  }
}

}  // namespace network_impl
