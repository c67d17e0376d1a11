#pragma once
// The last 20 seconds of the connection's traffic, in bytes per second, one value per 200 ms,
// oldest first: TCP and UDP, sent and received. The lists are shared, so copies are cheap.
#include <QList>
#include <QString>

class NetworkTrafficStats {
 public:
  NetworkTrafficStats() = default;
  NetworkTrafficStats(qint64 maxTimelineSize, const QList<qint64>& tcpSentTimeline,
                      const QList<qint64>& tcpReceivedTimeline, const QList<qint64>& udpSentTimeline,
                      const QList<qint64>& udpReceivedTimeline);

  // The capacity of each timeline: 100 in every snapshot of the network, 0 in a default value.
  qint64 maxTimelineSize() const { return m_maxTimelineSize; }
  const QList<qint64>& tcpSentTimeline() const { return m_tcpSentTimeline; }
  const QList<qint64>& tcpReceivedTimeline() const { return m_tcpReceivedTimeline; }
  const QList<qint64>& udpSentTimeline() const { return m_udpSentTimeline; }
  const QList<qint64>& udpReceivedTimeline() const { return m_udpReceivedTimeline; }

  // The capacity and the lengths of the timelines, not their values.
  QString toString() const;

 private:
  qint64 m_maxTimelineSize = 0;
  QList<qint64> m_tcpSentTimeline;
  QList<qint64> m_tcpReceivedTimeline;
  QList<qint64> m_udpSentTimeline;
  QList<qint64> m_udpReceivedTimeline;
};
