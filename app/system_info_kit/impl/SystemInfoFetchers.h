#pragma once
// Linux readers of the facts, from the proc file system under a root that tests may replace.
#include <QList>
#include <QString>

#include "app/system_info_kit/CpuInfo.h"
#include "app/system_info_kit/OsInfo.h"
#include "app/system_info_kit/RamInfo.h"

namespace system_info_kit_impl {

inline const QString& defaultProcRoot() {
  static const QString root = QStringLiteral("/proc");
  return root;
}

// In ascending order of id, as the proc file system lists them; empty when it cannot be read.
QList<qint32> getProcessesPids(const QString& procRoot = defaultProcRoot());
// Empty when the process's executable link cannot be read.
QString getProcessPathNameByPid(int pid, const QString& procRoot = defaultProcRoot());

class CpuInfoFetcher {
 public:
  static CpuInfo fetch(const QString& procRoot = defaultProcRoot());
};

class OsInfoFetcher {
 public:
  static OsInfo fetch(const QString& procRoot = defaultProcRoot());
};

class RamInfoFetcher {
 public:
  static RamInfo fetch(const QString& procRoot = defaultProcRoot());
};

}  // namespace system_info_kit_impl
