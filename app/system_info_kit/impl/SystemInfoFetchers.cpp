#include "app/system_info_kit/impl/SystemInfoFetchers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <optional>

CpuInfo CpuInfo::fetch() { return system_info_kit_impl::CpuInfoFetcher::fetch(); }
OsInfo OsInfo::fetch() { return system_info_kit_impl::OsInfoFetcher::fetch(); }
RamInfo RamInfo::fetch() { return system_info_kit_impl::RamInfoFetcher::fetch(); }

namespace system_info_kit_impl {
namespace {

// The text after the first "key:" line's colon, trimmed; nothing when the file or the key is missing.
std::optional<QString> systemInfoFieldOf(const QString& filePath, const QString& key) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    if (QString::fromUtf8(line.left(colon)).trimmed() == key) return QString::fromUtf8(line.mid(colon + 1)).trimmed();
  }
  return std::nullopt;
}

// A "1234 kB" value in bytes; nothing when it is missing or not such a number.
std::optional<long long> systemInfoKibFieldOf(const QString& filePath, const QString& key) {
  const std::optional<QString> text = systemInfoFieldOf(filePath, key);
  if (!text) return std::nullopt;
  const QStringList parts = text->split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.size() != 2 || parts.at(1) != QStringLiteral("kB")) return std::nullopt;
  bool ok = false;
  const long long kib = parts.at(0).toLongLong(&ok);
  if (!ok || kib < 0) return std::nullopt;
  return kib * 1024;
}

}  // namespace

QList<qint32> getProcessesPids(const QString& procRoot) {
  QList<qint32> pids;
  const QStringList names = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    bool ok = false;
    const int pid = name.toInt(&ok);
    if (ok && pid > 0) pids.append(pid);
  }
  if (pids.isEmpty()) {
    qDebug() << "Error on listing the processes of" << procRoot;
    return pids;
  }
  std::sort(pids.begin(), pids.end());
  return pids;
}

QString getProcessPathNameByPid(int pid, const QString& procRoot) {
  const QString link = procRoot + QStringLiteral("/") + QString::number(pid) + QStringLiteral("/exe");
  const QString target = QFileInfo(link).symLinkTarget();
  if (target.isEmpty()) {
    qDebug() << "Error on reading the executable link" << link;
    return QString();
  }
  return target;
}

CpuInfo CpuInfoFetcher::fetch(const QString& procRoot) {
  const QString path = procRoot + QStringLiteral("/cpuinfo");
  const std::optional<QString> name = systemInfoFieldOf(path, QStringLiteral("model name"));
  if (!name) {
    qDebug() << "Error on reading 'model name' of" << path;
    return CpuInfo();
  }
  // Linux runs foreign binaries through no translator that a process could ask about.
  return CpuInfo(*name, false);
}

OsInfo OsInfoFetcher::fetch(const QString& procRoot) {
  QList<QString> processes;
  for (qint32 pid : getProcessesPids(procRoot)) processes.append(getProcessPathNameByPid(pid, procRoot));
  return OsInfo(QSysInfo::prettyProductName(), processes);
}

RamInfo RamInfoFetcher::fetch(const QString& procRoot) {
  const QString meminfo = procRoot + QStringLiteral("/meminfo");
  const std::optional<long long> total = systemInfoKibFieldOf(meminfo, QStringLiteral("MemTotal"));
  const std::optional<long long> free = systemInfoKibFieldOf(meminfo, QStringLiteral("MemFree"));
  if (!total || !free) {
    qCritical() << "Error on reading 'MemTotal' and 'MemFree' of" << meminfo;
    return RamInfo();
  }
  const QString status = procRoot + QStringLiteral("/self/status");
  const std::optional<long long> resident = systemInfoKibFieldOf(status, QStringLiteral("VmRSS"));
  if (!resident) {
    qCritical() << "Error on reading 'VmRSS' of" << status;
    return RamInfo();
  }
  return RamInfo(*total, *free, *resident);
}

}  // namespace system_info_kit_impl
