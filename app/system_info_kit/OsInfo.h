#pragma once
#include <QList>
#include <QString>

// The operating system's product name and the executable path of every running process.
class OsInfo {
 public:
  OsInfo() = default;
  OsInfo(const QString& name, const QList<QString>& processes) : isNull(false), osName(name), processes(processes) {}

  // Never null: an unreadable process list gives an empty list.
  static OsInfo fetch();

  bool isNull = true;
  QString osName;
  // An empty entry where a process's path could not be read.
  QList<QString> processes;
};
