#include "network/impl/NetworkTrafficStatistician.h"

#include <QTimer>

namespace network_impl {

NetworkTrafficStatistician::NetworkTrafficStatistician(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
  reset();
  m_timer->setInterval(SampleIntervalMillis);
  m_timer->setSingleShot(false);
  connect(m_timer, &QTimer::timeout, this, &NetworkTrafficStatistician::flush);
  m_timer->start();
}

void NetworkTrafficStatistician::reset() {
  m_tcpSentTimeline.clear();
  m_tcpReceivedTimeline.clear();
  m_udpSentTimeline.clear();
  m_udpReceivedTimeline.clear();
  m_tcpSentSmoother.reset();
  m_tcpReceivedSmoother.reset();
  m_udpSentSmoother.reset();
  m_udpReceivedSmoother.reset();
}

void NetworkTrafficStatistician::limitTimelineSize(QList<qint64>* timeline) {
  if (timeline->size() > MaxTimelineSize) timeline->remove(0, timeline->size() - MaxTimelineSize);
}

void NetworkTrafficStatistician::onTcpBytesSent(qint64 bytes) { m_tcpSentSmoother.onBytes(bytes); }
void NetworkTrafficStatistician::onTcpBytesReceived(qint64 bytes) { m_tcpReceivedSmoother.onBytes(bytes); }
void NetworkTrafficStatistician::onUdpBytesSent(qint64 bytes) { m_udpSentSmoother.onBytes(bytes); }
void NetworkTrafficStatistician::onUdpBytesReceived(qint64 bytes) { m_udpReceivedSmoother.onBytes(bytes); }

void NetworkTrafficStatistician::flush() {
  m_tcpSentTimeline.append(m_tcpSentSmoother.averageBytesPerSecond());
  m_tcpReceivedTimeline.append(m_tcpReceivedSmoother.averageBytesPerSecond());
  m_udpSentTimeline.append(m_udpSentSmoother.averageBytesPerSecond());
  m_udpReceivedTimeline.append(m_udpReceivedSmoother.averageBytesPerSecond());
  limitTimelineSize(&m_tcpSentTimeline);
  limitTimelineSize(&m_tcpReceivedTimeline);
  limitTimelineSize(&m_udpSentTimeline);
  limitTimelineSize(&m_udpReceivedTimeline);
  updateStats();
}

void NetworkTrafficStatistician::updateStats() {
  m_networkTrafficStats = NetworkTrafficStats(MaxTimelineSize, m_tcpSentTimeline, m_tcpReceivedTimeline,
                                              m_udpSentTimeline, m_udpReceivedTimeline);
  emit networkTrafficStatsChanged();
}

}  // namespace network_impl

#include "network/impl/moc_NetworkTrafficStatistician.cpp"
