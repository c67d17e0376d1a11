#pragma once
// The running processes as the kernel lists them, read from the proc file system.
#include <QStringList>

class ProcessTable {
 public:
  ProcessTable() = delete;

  static QString defaultProcRoot() { return QStringLiteral("/proc"); }

  // The short command name of every process; the kernel keeps at most 15 characters of it.
  // Empty when the proc file system cannot be read.
  static QStringList commandNames(const QString& procRoot = defaultProcRoot());
  // Whether some process has exactly this short command name (case-sensitive).
  static bool isRunning(const QString& name, const QString& procRoot = defaultProcRoot());
};
