/*
 * Finds processes by reading the comm file in each all-digit folder under the proc root. Nothing
 * is cached, so isRunning rescans the folders on every call.
 */
#include "platform/process/ProcessTable.h"

#include <QDir>
#include <QFile>

namespace {

bool isProcessFolderName(const QString& name) {
  // Without this check an empty name would pass the loop and count as a number.
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    if (!c.isDigit()) return false;
  }
  return true;
}

// A process can end between the listing and the read; such an entry is just skipped.
bool readCommandName(const QString& processFolder, QString* name) {
  QFile file(processFolder + QStringLiteral("/comm"));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.read(256);
  // The kernel ends comm with a newline that is not part of the name: "bash\n" must become "bash"
  // for isRunning's exact comparison.
  if (bytes.endsWith('\n')) bytes.chop(1);
  *name = QString::fromUtf8(bytes);
  return true;
}

}  // namespace

QStringList ProcessTable::commandNames(const QString& procRoot) {
  QStringList names;
  const QDir root(procRoot);
  const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QString& entry : entries) {
    QString name;
    if (isProcessFolderName(entry) && readCommandName(root.filePath(entry), &name)) {
      names.append(name);
    }
  }
  return names;
}

bool ProcessTable::isRunning(const QString& name, const QString& procRoot) {
  return commandNames(procRoot).contains(name, Qt::CaseSensitive);
}
