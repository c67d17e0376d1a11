#pragma once
#include <QList>
#include <QObject>

#include "network/NetworkTrafficStats.h"
#include "network/impl/TrafficRateSmoother.h"

class QTimer;

namespace network_impl {

// Samples the rates of TCP and UDP, sent and received, every 200 ms into four timelines of the
// last 100 samples, and announces each new snapshot. Lives as long as the network, across
// reconnections. GUI thread only: the byte counts arrive there by queued signals.
class NetworkTrafficStatistician : public QObject {
  Q_OBJECT

 public:
  static constexpr int SampleIntervalMillis = 200;
  static constexpr qint64 MaxTimelineSize = 100;

  explicit NetworkTrafficStatistician(QObject* parent = nullptr);

  const NetworkTrafficStats& networkTrafficStats() const { return m_networkTrafficStats; }
  void reset();

  // Drops the oldest values beyond MaxTimelineSize.
  static void limitTimelineSize(QList<qint64>* timeline);

 signals:
  void networkTrafficStatsChanged();

 public slots:
  void onTcpBytesSent(qint64 bytes);
  void onTcpBytesReceived(qint64 bytes);
  void onUdpBytesSent(qint64 bytes);
  void onUdpBytesReceived(qint64 bytes);
  // One sample of the four rates. The timer calls it every 200 ms; tests call it at the moments
  // their manual clock chooses.
  void flush();

 private:
  void updateStats();

  QList<qint64> m_tcpSentTimeline;
  QList<qint64> m_tcpReceivedTimeline;
  QList<qint64> m_udpSentTimeline;
  QList<qint64> m_udpReceivedTimeline;
  TrafficRateSmoother m_tcpSentSmoother;
  TrafficRateSmoother m_tcpReceivedSmoother;
  TrafficRateSmoother m_udpSentSmoother;
  TrafficRateSmoother m_udpReceivedSmoother;
  NetworkTrafficStats m_networkTrafficStats;
  QTimer* m_timer = nullptr;
};

}  // namespace network_impl
