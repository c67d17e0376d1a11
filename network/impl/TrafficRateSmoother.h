#pragma once
#include <QMap>
#include <QtGlobal>

namespace network_impl {

// Turns byte counts reported at any moment into a rate: the bytes fall into 200 ms slots, the
// last 10 slots are kept, and the completed ones among them are averaged.
class TrafficRateSmoother {
 public:
  static constexpr qint64 SlotMillis = 200;
  static constexpr int MaxSlotCount = 10;

  void onBytes(qint64 bytes);
  // Bytes per second over the completed slots; 0 until one slot has completed.
  qint64 averageBytesPerSecond();
  void reset() { m_map.clear(); }

 private:
  // Brings the slots up to the current one: consecutive slot numbers, the current slot last.
  void normalize();
  void restartAt(qint64 slot);

  QMap<qint64, qint64> m_map;  // slot number (UTC ms / 200) to bytes counted in it
};

}  // namespace network_impl
