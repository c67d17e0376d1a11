// The system information kit over a proc file system of the test's making (each failure rule)
// and over the real one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/system_info_kit/impl/SystemInfoFetchers.h"

namespace system_info_kit_test {
namespace {

using system_info_kit_impl::CpuInfoFetcher;
using system_info_kit_impl::OsInfoFetcher;
using system_info_kit_impl::RamInfoFetcher;

void writeProcFile(const QDir& root, const QString& name, const QByteArray& content) {
  QDir().mkpath(QFileInfo(root.filePath(name)).path());
  QFile file(root.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

const QByteArray kCpuInfo = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Example CPU @ 3.00GHz\n\n"
                            "processor\t: 1\nmodel name\t: Example CPU @ 3.00GHz\n";
const QByteArray kMemInfo = "MemTotal:       33554432 kB\nMemFree:         1048576 kB\nMemAvailable:   2000000 kB\n";
const QByteArray kStatus = "Name:\tclient\nVmPeak:\t  300000 kB\nVmRSS:\t     512 kB\n";

TEST(SystemInfoKitTest, RecordsFromProcFilesAndTheirFailureRules) {
  const struct {
    const char* name;
    QByteArray cpuinfo, meminfo, status;
    bool cpuNull;
    QString cpuName;
    bool ramNull;
    long long total, free, process;
  } cases[] = {
      // Totals above 4 GiB stay exact.
      {"complete", kCpuInfo, kMemInfo, kStatus, false, QStringLiteral("Example CPU @ 3.00GHz"), false,
       33554432LL * 1024, 1048576LL * 1024, 512LL * 1024},
      {"no model name", "processor\t: 0\n", kMemInfo, kStatus, true, QString(), false, 33554432LL * 1024,
       1048576LL * 1024, 512LL * 1024},
      {"no cpuinfo file", QByteArray(), kMemInfo, kStatus, true, QString(), false, 33554432LL * 1024,
       1048576LL * 1024, 512LL * 1024},
      {"no MemFree", kCpuInfo, "MemTotal: 1000 kB\n", kStatus, false, QStringLiteral("Example CPU @ 3.00GHz"), true, 0,
       0, 0},
      {"no VmRSS", kCpuInfo, kMemInfo, "Name:\tclient\n", false, QStringLiteral("Example CPU @ 3.00GHz"), true, 0, 0,
       0},
      {"garbled number", kCpuInfo, "MemTotal: lots kB\nMemFree: 1 kB\n", kStatus, false,
       QStringLiteral("Example CPU @ 3.00GHz"), true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QDir root(dir.path());
    if (!c.cpuinfo.isNull()) writeProcFile(root, QStringLiteral("cpuinfo"), c.cpuinfo);
    writeProcFile(root, QStringLiteral("meminfo"), c.meminfo);
    writeProcFile(root, QStringLiteral("self/status"), c.status);

    const CpuInfo cpu = CpuInfoFetcher::fetch(dir.path());
    EXPECT_EQ(cpu.isNull, c.cpuNull);
    EXPECT_EQ(cpu.cpuName, c.cpuName);
    EXPECT_FALSE(cpu.isProcessBinaryTranslated);
    const RamInfo ram = RamInfoFetcher::fetch(dir.path());
    EXPECT_EQ(ram.isNull, c.ramNull);
    EXPECT_EQ(ram.systemTotalRam, c.total);
    EXPECT_EQ(ram.systemFreeRam, c.free);
    EXPECT_EQ(ram.processUsedRam, c.process);
  }
}

TEST(SystemInfoKitTest, ProcessListKeepsAnEntryForEveryIdAndIsEmptyWhenUnreadable) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  for (const char* pid : {"12", "3", "200"}) root.mkpath(QLatin1String(pid));
  root.mkpath(QStringLiteral("self"));
  root.mkpath(QStringLiteral("sys"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/first"), root.filePath(QStringLiteral("3/exe"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/opt/second"), root.filePath(QStringLiteral("200/exe"))));
  const OsInfo os = OsInfoFetcher::fetch(dir.path());
  EXPECT_FALSE(os.isNull);
  EXPECT_FALSE(os.osName.isEmpty());
  EXPECT_EQ(os.processes, (QList<QString>{QStringLiteral("/usr/bin/first"), QString(), QStringLiteral("/opt/second")}));

  const OsInfo missing = OsInfoFetcher::fetch(dir.filePath(QStringLiteral("none")));
  EXPECT_FALSE(missing.isNull);
  EXPECT_TRUE(missing.processes.isEmpty());
}

TEST(SystemInfoKitTest, TheRealProcFileSystemDescribesThisProcess) {
  const RamInfo ram = RamInfo::fetch();
  ASSERT_FALSE(ram.isNull);
  EXPECT_GT(ram.systemTotalRam, ram.systemFreeRam);
  EXPECT_GT(ram.processUsedRam, 0);
  EXPECT_TRUE(OsInfo::fetch().processes.contains(QCoreApplication::applicationFilePath()));
  EXPECT_FALSE(CpuInfo().cpuName.size());
  EXPECT_TRUE(CpuInfo().isNull);
}

}  // namespace
}  // namespace system_info_kit_test
