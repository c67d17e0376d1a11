/*
 * Carries one sample of server measurements: uptime, disk, memory, processor load and network
 * rates. The constructor copies the numbers as given, and toString() lists them under their member
 * names. Nothing is computed or checked between the fields, so a free amount above its total would
 * be kept as it is.
 */
#include "model_types/QueldaServerHealth.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

// Eight qint64 parameters stand in a row, followed by three doubles and four qint32, so swapping
// two neighbours of one type compiles without complaint; check the order at each call. The qint32
// rates can hold at most 2147483647 bytes per second, and a larger rate has to be limited by the
// caller before it is passed.
QueldaServerHealth::QueldaServerHealth(
    qint64 serverUptimeInMillis, qint64 samplingTimestampInMillis, qint64 totalDiskSpaceInBytes,
    qint64 diskSpaceUsedByDatabaseInBytes, qint64 diskSpaceUsedByAttachmentsInBytes,
    qint64 totalRamInBytes, qint64 freeRamInBytes, qint64 ramUsedByCurrentProcessInBytes,
    double totalCpuUsageInPercents, double cpuUsageByCurrentProcessInPercents,
    double cpuUsageByMainThreadInPercents, qint32 tcpDataInputInBytesPerSecond,
    qint32 tcpDataOutputInBytesPerSecond, qint32 udpDataInputInBytesPerSecond,
    qint32 udpDataOutputInBytesPerSecond)
    : m_isNull(false),
      m_serverUptimeInMillis(serverUptimeInMillis),
      m_samplingTimestampInMillis(samplingTimestampInMillis),
      m_totalDiskSpaceInBytes(totalDiskSpaceInBytes),
      m_diskSpaceUsedByDatabaseInBytes(diskSpaceUsedByDatabaseInBytes),
      m_diskSpaceUsedByAttachmentsInBytes(diskSpaceUsedByAttachmentsInBytes),
      m_totalRamInBytes(totalRamInBytes),
      m_freeRamInBytes(freeRamInBytes),
      m_ramUsedByCurrentProcessInBytes(ramUsedByCurrentProcessInBytes),
      m_totalCpuUsageInPercents(totalCpuUsageInPercents),
      m_cpuUsageByCurrentProcessInPercents(cpuUsageByCurrentProcessInPercents),
      m_cpuUsageByMainThreadInPercents(cpuUsageByMainThreadInPercents),
      m_tcpDataInputInBytesPerSecond(tcpDataInputInBytesPerSecond),
      m_tcpDataOutputInBytesPerSecond(tcpDataOutputInBytesPerSecond),
      m_udpDataInputInBytesPerSecond(udpDataInputInBytesPerSecond),
      m_udpDataOutputInBytesPerSecond(udpDataOutputInBytesPerSecond) {}

QString QueldaServerHealth::toString() const {
  // Q_FUNC_INFO expands to the signature of the enclosing function, so it has to stay in this
  // method for the label to name this class.
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  // The flag is printed but does not shorten the output: a null object lists its numbers too. A
  // sample made of zeros through the constructor above still shows false here.
  helper.append("m_isNull", m_isNull);
  helper.append("m_serverUptimeInMillis", m_serverUptimeInMillis);
  helper.append("m_samplingTimestampInMillis", m_samplingTimestampInMillis);
  helper.append("m_totalDiskSpaceInBytes", m_totalDiskSpaceInBytes);
  helper.append("m_diskSpaceUsedByDatabaseInBytes", m_diskSpaceUsedByDatabaseInBytes);
  helper.append("m_diskSpaceUsedByAttachmentsInBytes", m_diskSpaceUsedByAttachmentsInBytes);
  helper.append("m_totalRamInBytes", m_totalRamInBytes);
  helper.append("m_freeRamInBytes", m_freeRamInBytes);
  helper.append("m_ramUsedByCurrentProcessInBytes", m_ramUsedByCurrentProcessInBytes);
  helper.append("m_totalCpuUsageInPercents", m_totalCpuUsageInPercents);  // 'g', six digits
  helper.append("m_cpuUsageByCurrentProcessInPercents", m_cpuUsageByCurrentProcessInPercents);
  helper.append("m_cpuUsageByMainThreadInPercents", m_cpuUsageByMainThreadInPercents);
  helper.append("m_tcpDataInputInBytesPerSecond", m_tcpDataInputInBytesPerSecond);
  helper.append("m_tcpDataOutputInBytesPerSecond", m_tcpDataOutputInBytesPerSecond);
  helper.append("m_udpDataInputInBytesPerSecond", m_udpDataInputInBytesPerSecond);
  helper.append("m_udpDataOutputInBytesPerSecond", m_udpDataOutputInBytesPerSecond);
  return helper.toString();
}
