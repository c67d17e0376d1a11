#pragma once
// Keeps a second client process (or a second main widget of the same identity) off the database
// a main widget uses: the lock file beside the database file is held for the locker's lifetime.
#include <QObject>
#include <QString>

#include <memory>

#include "app/main_widget/impl/DatabaseKey.h"

class QLockFile;

namespace main_widget_impl {

class DatabaseFileLocker : public QObject {
  Q_OBJECT

 public:
  DatabaseFileLocker(const DatabaseKey& key, QObject* parent);
  // Releases the lock and removes the lock file.
  ~DatabaseFileLocker() override;

  // Locks the first numbered folder that can be locked (creating it) and returns the path of its
  // database file. Ends the process when none of them can be locked.
  QString obtainDataBaseFilePathName();

  // The first numbered folder that exists and whose lock no live owner holds; empty when none.
  // Takes no lock and creates nothing.
  static QString findFirstExistingUnlockedDatabaseDir(const DatabaseKey& key);

 private:
  DatabaseKey m_key;
  std::unique_ptr<QLockFile> m_lockFile;
};

}  // namespace main_widget_impl
