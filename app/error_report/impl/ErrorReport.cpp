/*
 * Gathers the report in a fixed order of sections, each opened and closed on one ErrorReportWriter
 * that collects the text. System facts are fetched first, then the active profiles are written as
 * XML, and the end of the log comes last. It has to work early in a start and beside a stuck
 * logger, so the settings are optional and the wait for the log is limited.
 */
#include "app/error_report/ErrorReport.h"

#include <QCoreApplication>

#include "app/error_report/impl/ErrorReportWriter.h"
#include "app/error_report/impl/Msg.h"
#include "app/system_info_kit/CpuInfo.h"
#include "app/system_info_kit/OsInfo.h"
#include "app/system_info_kit/RamInfo.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/misc/DistributionChannel.h"
#include "core/xml_util/XmlContent.h"
#include "logger/ApplicationLogger.h"

namespace {

constexpr int kErrorReportLogTailBytes = 1048576;
// Long enough for a logger busy with one line; a thread that crashed holding it never lets go.
constexpr int kErrorReportLogLockMillis = 2000;

// Whole units of 1048576 bytes, rounded down: 1572864 bytes give "1", and anything smaller than
// one unit gives "0".
QString megabytesOf(long long bytes) { return QString::number(bytes / 1048576); }

}  // namespace

QString ErrorReport::text() {
  const OsInfo osInfo = OsInfo::fetch();
  const CpuInfo cpuInfo = CpuInfo::fetch();
  const RamInfo ramInfo = RamInfo::fetch();

  error_report_impl::ErrorReportWriter writer;
  // The title ends with a line break and each keyed item starts with one, so a blank line stands
  // between the title and the first item.
  writer.beginSection(QStringLiteral("Application Info"));
  writer.append(QStringLiteral("Application Name"), QCoreApplication::applicationName());
  writer.append(QStringLiteral("Application Version"), QCoreApplication::applicationVersion());
  writer.append(QStringLiteral("Distribution Channel"), DistributionChannel::channelName());
  writer.endSection();

  writer.beginSection(QStringLiteral("Process Info"));
  writer.append(QStringLiteral("Process Use RAM (MB)"), megabytesOf(ramInfo.processUsedRam));
  writer.append(QStringLiteral("Process Binary Translated"),
                cpuInfo.isProcessBinaryTranslated ? QStringLiteral("true") : QStringLiteral("false"));
  writer.endSection();

  writer.beginSection(QStringLiteral("Hardware Info"));
  writer.append(QStringLiteral("CPU Name"), cpuInfo.cpuName);
  writer.append(QStringLiteral("System Total RAM (MB)"), megabytesOf(ramInfo.systemTotalRam));
  writer.append(QStringLiteral("System Free RAM (MB)"), megabytesOf(ramInfo.systemFreeRam));
  writer.endSection();

  writer.beginSection(QStringLiteral("OS Info"));
  writer.append(QStringLiteral("OS Name"), osInfo.osName);
  writer.append(QStringLiteral("OS Processes"), osInfo.processes.join(QStringLiteral("\r\n")));
  writer.endSection();

  writer.beginSection(QStringLiteral("Active Profiles"));
  // A failure before the settings exist has no profiles to tell of.
  if (ApplicationConfig::hasGlobal()) {
    for (const Profile* profile : ApplicationConfig::global()->activeProfiles()) {
      writer.append(QStringLiteral("----------Profile Name"), profile->profileName());
      // Fresh for each profile, so that one profile's XML does not run into the next.
      XmlContent xml;
      profile->toXml(&xml);
      // The empty key leaves out the "key: " prefix, so the XML starts at the beginning of its
      // line.
      writer.append(QString(), xml.toXmlString());
    }
  }
  writer.endSection();

  writer.beginSection(QStringLiteral("Logs"));
  // Tells a log that was read but is empty from one that could not be read: only the second puts
  // the replacement message into the section.
  bool isTaken = false;
  const QString tail =
      ApplicationLogger::global()->tryLogTail(kErrorReportLogTailBytes, kErrorReportLogLockMillis, &isTaken);
  writer.append(QString(), isTaken ? tail : error_report_impl::Msg::logTailNotAvailable());
  writer.endSection();
  return writer.text();
}
