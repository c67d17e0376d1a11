#pragma once
// Folder trees: create, copy, measure, tidy, and find the development tree.
// The walks follow links to folders but never enter a folder twice.
#include <QString>

class QDir;

class DirUtil {
 public:
  DirUtil() = delete;

  // Creates the folder and its missing parents; backslashes count as separators. An absolute path
  // is created below the root, a relative one below the current folder. False for an empty path.
  static bool mkpath(const QString& path);
  // Copies the tree (hidden entries left out) into target; existing files are not overwritten.
  static void copy(const QString& sourcePath, const QString& targetPath);
  // Bytes of all files of the tree, hidden ones included; 0 for a missing folder.
  static qint64 totalSizeOfAllFilesInDirectory(const QString& path);
  // Removes every folder of the tree, dir itself included, that holds no entry at all. A folder
  // with hidden files is kept, and links are not followed, so nothing outside the tree goes.
  static void deleteEmptyDirsRecursively(const QDir& dir);
  // The nearest folder at or above the application folder holding "devkit/cpp/qtaux"; empty if none.
  static QString reposDir();
  static QString reposDirFrom(const QString& startPath);
};
