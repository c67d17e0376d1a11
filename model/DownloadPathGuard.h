#pragma once
// Where a downloaded attachment may be written. File names come from the server and are never
// trusted as paths: they are reduced to one harmless component, and every file a download writes
// must lie inside one of the allowed download folders once symlinks are resolved.
#include <QString>
#include <QStringList>

class DownloadPathGuard {
 public:
  DownloadPathGuard() = delete;

  // ".part" and 16 hexadecimal digits follow the target's name in the partial file's name.
  static constexpr int PartialFileSuffixLength = 21;
  // The longest name most file systems take, in UTF-8 bytes, less the partial-file suffix.
  static constexpr int MaxFileNameBytes = 255 - PartialFileSuffixLength;

  // The name given to a file whose server name reduces to nothing.
  static QString fallbackFileName();

  // The last component of the name, without control characters, direction overrides, invisible
  // characters (StringUtil::displaySafe) and surrounding spaces, never
  // "." or "..", shortened (extension kept) to MaxFileNameBytes.
  static QString safeFileName(const QString& serverFileName);
  // The safe name inside the folder.
  static QString filePathNameInFolder(const QString& dirPath, const QString& serverFileName);

  // The given folders, or the system's download location when none is given.
  static QStringList effectiveDirPaths(const QStringList& dirPaths);

  // The path with every symlink of its existing part resolved; missing trailing components are
  // appended as they are. Empty for a path with a ".." component, which could climb out of a
  // symlinked folder.
  static QString resolvedPath(const QString& path);
  // True when the file name is already safe and the file lies strictly inside one of the folders
  // (symlinks of both resolved). A symlink at the path itself is judged by where it lies, not
  // where it points: a rename replaces it and never writes through it.
  static bool isAllowedTarget(const QString& filePathName, const QStringList& dirPaths);
};
