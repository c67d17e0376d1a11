#pragma once
// Where the database folders of profiles lie: up to fifty numbered folders per identity under
// the application's cache root, so that several clients of one identity each get their own.
#include <QString>
#include <QStringList>

namespace main_widget_impl {

class DatabaseKey;

class CacheFolder {
 public:
  CacheFolder() = delete;

  static constexpr int kMaxDatabaseDirCount = 50;

  static QString composeCacheRootDirPath();
  // Folder n (1 to kMaxDatabaseDirCount) of the key; nothing is created. A name longer than a
  // file name may be is cut and ends in a hash of the whole name.
  static QString composeDatabaseDirPath(const DatabaseKey& key, int n);
  // The same path after creating the folder and its missing parents; empty (logged) when it cannot
  // be made. `madeFolders` gets the folders this call made, parents first, also after a failure:
  // whoever finds the folder of no use removes them again.
  static QString createDatabaseDir(const DatabaseKey& key, int n, QStringList* madeFolders);
  // Removes the folders, the last first, each only while empty: nothing that was put into one
  // meanwhile is lost.
  static void removeMadeFolders(const QStringList& madeFolders);
  // One path component made of ASCII letters, digits and ( ) - . _ @; every other code unit
  // becomes "_<lower-case hex>_". One-way: names are never decoded.
  static QString escapeInvalidCharactersInPath(const QString& name);

  // "database_v<schema version>.db" and "database_v<schema version>.lock".
  static QString databaseFileName();
  static QString lockFileName();
};

}  // namespace main_widget_impl
