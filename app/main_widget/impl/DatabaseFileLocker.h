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

  // Locks the first numbered folder that no other client holds (creating it) and returns the path
  // of its database file, what is no lock in the lock's places set aside first. Empty when no
  // folder can be had (problem() says why): a folder or a lock file that cannot be written (a full
  // or read-only disk), or no lock that cannot be set aside, ends the search, since the next
  // folders lie on the same disk, and a try removes the folders it made for nothing.
  QString obtainDataBaseFilePathName();
  // Why obtainDataBaseFilePathName() found no folder, in the system's terms; empty otherwise.
  const QString& problem() const { return m_problem; }

  // The first numbered folder that exists and whose lock no live owner holds; empty when none.
  // Takes no lock and creates nothing; what stands in a lock's place and is no lock (a FIFO, a link
  // to a device, a folder, a file of megabytes) it sets aside, as the lock's owner would.
  static QString findFirstExistingUnlockedDatabaseDir(const DatabaseKey& key);

 private:
  // Logs and keeps the problem; returns the empty path.
  QString giveUp(const QString& problem);

  DatabaseKey m_key;
  std::unique_ptr<QLockFile> m_lockFile;
  QString m_problem;
};

}  // namespace main_widget_impl
