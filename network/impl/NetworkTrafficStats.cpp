#include "network/NetworkTrafficStats.h"

#include "core/prime/ToStringHelper.h"

NetworkTrafficStats::NetworkTrafficStats(qint64 maxTimelineSize, const QList<qint64>& tcpSentTimeline,
                                         const QList<qint64>& tcpReceivedTimeline,
                                         const QList<qint64>& udpSentTimeline,
                                         const QList<qint64>& udpReceivedTimeline)
    : m_maxTimelineSize(maxTimelineSize),
      m_tcpSentTimeline(tcpSentTimeline),
      m_tcpReceivedTimeline(tcpReceivedTimeline),
      m_udpSentTimeline(udpSentTimeline),
      m_udpReceivedTimeline(udpReceivedTimeline) {}

QString NetworkTrafficStats::toString() const {
  ToStringHelper helper(QStringLiteral("NetworkTrafficStats"));
  helper.append(QStringLiteral("m_maxTimelineSize"), m_maxTimelineSize);
  helper.append(QStringLiteral("m_tcpSentTimeline.size()"), m_tcpSentTimeline.size());
  helper.append(QStringLiteral("m_tcpReceivedTimeline.size()"), m_tcpReceivedTimeline.size());
  helper.append(QStringLiteral("m_udpSentTimeline.size()"), m_udpSentTimeline.size());
  helper.append(QStringLiteral("m_udpReceivedTimeline.size()"), m_udpReceivedTimeline.size());
  return helper.toString();
}
