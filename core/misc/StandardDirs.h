#pragma once
#include <QDir>
#include <QString>

class StandardDirs {
 public:
  StandardDirs() = delete;

  // Where fonts and dictionaries are installed (see resourcesDirFor).
  static QDir resourcesDir();
  // A development build (a path holding "/GeneratedFiles/") uses the part before it; an installed
  // one the "share/quelda" folder beside the executable's folder.
  static QString resourcesDirFor(const QString& applicationDirPath);
  // The folder, created when missing; fallback (and a logged error) when it can't be made.
  static QDir ensureDir(const QString& path, const QDir& fallback);
};
