#pragma once
// The round-trip times that the server recorded per user; one user id may carry several lists.
#include <QList>
#include <QMultiMap>
#include <QString>
#include <QtGlobal>

class PingTimes {
 public:
  using Map = QMultiMap<qint64, QList<qint16>>;

  PingTimes() = default;
  explicit PingTimes(const Map& roundTripTimesByUserId) : m_roundTripTimesByUserId(roundTripTimesByUserId) {}

  // Ascending by user id; the lists of one id in the multi-map's order.
  const Map& roundTripTimesByUserId() const { return m_roundTripTimesByUserId; }
  bool isEmpty() const { return m_roundTripTimesByUserId.isEmpty(); }

  // QMultiMap::insert: the new list goes ahead of the lists the id already holds.
  void insert(qint64 userId, const QList<qint16>& roundTripTimesInMillis) {
    m_roundTripTimesByUserId.insert(userId, roundTripTimesInMillis);
  }

  // One entry per list, labelled with its user id: "QString PingTimes[7={10,20}, 7={5}]".
  QString toString() const;

  // The same user ids with the same lists in the same order.
  bool operator==(const PingTimes& other) const;
  bool operator!=(const PingTimes& other) const { return !(*this == other); }

 private:
  Map m_roundTripTimesByUserId;
};
