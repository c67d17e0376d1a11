#include <gtest/gtest.h>

#include "model_types/QueldaServerHealth.h"

namespace {

TEST(QueldaServerHealthTest, NullAndZeroSamples) {
  const QueldaServerHealth null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.totalRamInBytes(), 0);
  EXPECT_EQ(null.cpuUsageByMainThreadInPercents(), 0.0);
  EXPECT_EQ(null.toString(), "QString QueldaServerHealth[Null]");

  const QueldaServerHealth zeros(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(zeros.isNull());
  EXPECT_EQ(zeros.toString(),
            "QString QueldaServerHealth[m_serverUptimeInMillis=0, m_samplingTimestampInMillis=0, "
            "m_totalDiskSpaceInBytes=0, m_diskSpaceUsedByDatabaseInBytes=0, "
            "m_diskSpaceUsedByAttachmentsInBytes=0, m_totalRamInBytes=0, m_freeRamInBytes=0, "
            "m_ramUsedByCurrentProcessInBytes=0, m_totalCpuUsageInPercents=0, "
            "m_cpuUsageByCurrentProcessInPercents=0, m_cpuUsageByMainThreadInPercents=0, "
            "m_tcpDataInputInBytesPerSecond=0, m_tcpDataOutputInBytesPerSecond=0, "
            "m_udpDataInputInBytesPerSecond=0, m_udpDataOutputInBytesPerSecond=0]");
}

TEST(QueldaServerHealthTest, FiguresInOrderAndPercentagesWithSixDigits) {
  const QueldaServerHealth health(86400000, 1700000000123, 500107862016, 1073741824, 8589934592,
                                  17179869184, 4294967296, 536870912, 12.3456789, 100.0, 0.000012345,
                                  125000, -1, 2147483647, 7);
  EXPECT_EQ(health.serverUptimeInMillis(), 86400000);
  EXPECT_EQ(health.samplingTimestampInMillis(), 1700000000123);
  EXPECT_EQ(health.totalDiskSpaceInBytes(), 500107862016);
  EXPECT_EQ(health.diskSpaceUsedByDatabaseInBytes(), 1073741824);
  EXPECT_EQ(health.diskSpaceUsedByAttachmentsInBytes(), 8589934592);
  EXPECT_EQ(health.totalRamInBytes(), 17179869184);
  EXPECT_EQ(health.freeRamInBytes(), 4294967296);
  EXPECT_EQ(health.ramUsedByCurrentProcessInBytes(), 536870912);
  EXPECT_DOUBLE_EQ(health.totalCpuUsageInPercents(), 12.3456789);
  EXPECT_DOUBLE_EQ(health.cpuUsageByCurrentProcessInPercents(), 100.0);
  EXPECT_DOUBLE_EQ(health.cpuUsageByMainThreadInPercents(), 0.000012345);
  EXPECT_EQ(health.tcpDataInputInBytesPerSecond(), 125000);
  EXPECT_EQ(health.tcpDataOutputInBytesPerSecond(), -1);
  EXPECT_EQ(health.udpDataInputInBytesPerSecond(), 2147483647);
  EXPECT_EQ(health.udpDataOutputInBytesPerSecond(), 7);
  EXPECT_EQ(health.toString(),
            "QString QueldaServerHealth[m_serverUptimeInMillis=86400000, "
            "m_samplingTimestampInMillis=1700000000123, m_totalDiskSpaceInBytes=500107862016, "
            "m_diskSpaceUsedByDatabaseInBytes=1073741824, "
            "m_diskSpaceUsedByAttachmentsInBytes=8589934592, m_totalRamInBytes=17179869184, "
            "m_freeRamInBytes=4294967296, m_ramUsedByCurrentProcessInBytes=536870912, "
            "m_totalCpuUsageInPercents=12.3457, m_cpuUsageByCurrentProcessInPercents=100, "
            "m_cpuUsageByMainThreadInPercents=1.2345e-05, m_tcpDataInputInBytesPerSecond=125000, "
            "m_tcpDataOutputInBytesPerSecond=-1, m_udpDataInputInBytesPerSecond=2147483647, "
            "m_udpDataOutputInBytesPerSecond=7]");
}

}  // namespace
