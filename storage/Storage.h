#pragma once
// The local data of one profile, reached through one data-access object per table. The engines ask
// for the object on each use; an accessor always returns the same object, which lives as long as
// the storage.
#include <QObject>
#include <QString>

#include <functional>

class DataLayerException;
class UserDao;
class UserPictureDao;
class RoomDao;
class UserToRoomRelationDao;
class TextMessageDao;
class AttachmentDao;
class AttachmentUploadTaskDao;
class AttachmentDownloadTaskDao;
class LocalDataItemDao;
class ServerPropertyDao;
class UserSessionSnapshotDao;

class Storage : public QObject {
 public:
  using DataLayerExceptionHandler = std::function<void(const DataLayerException&)>;

  explicit Storage(QObject* parent);
  ~Storage() override;

  // The SQLite database of a profile at `databaseFilePathName`: creates the folder (owner-only) and
  // the tables when missing; throws DataLayerException.
  static Storage* createImpl(const QString& databaseFilePathName, QObject* parent);
  // The name of the database file in a profile's folder, which carries the schema version.
  static QString databaseFileName();
  static int schemaVersion();

  virtual UserDao* userDao() const = 0;
  virtual UserPictureDao* userPictureDao() const = 0;
  virtual RoomDao* roomDao() const = 0;
  virtual UserToRoomRelationDao* userToRoomRelationDao() const = 0;
  virtual TextMessageDao* textMessageDao() const = 0;
  virtual AttachmentDao* attachmentDao() const = 0;
  virtual AttachmentUploadTaskDao* attachmentUploadTaskDao() const = 0;
  virtual AttachmentDownloadTaskDao* attachmentDownloadTaskDao() const = 0;
  virtual LocalDataItemDao* localDataItemDao() const = 0;
  virtual ServerPropertyDao* serverPropertyDao() const = 0;
  virtual UserSessionSnapshotDao* userSessionSnapshotDao() const = 0;
  virtual const QString& databaseFilePathName() const = 0;
  // Drops what is held in memory; nothing here.
  virtual void clearCache();
  // Writes the in-memory snapshot to the database; nothing here.
  virtual void saveCache();
  // Writes to the database what memory kept of the writes the database could not take (a full
  // disk), once it has room again: memory shows them, and the database then holds them too.
  // Nothing here.
  virtual void writeWhatMemoryKept();
  // Whether the database has room to grow now, both on its disk and within its own limit of pages:
  // how the end of a full disk is noticed. True where the storage cannot tell.
  virtual bool hasRoomToGrow() const;

  // Who hears of a DataLayerException that no caller could receive: one raised inside a Qt slot
  // (the batch commit, a message handler) must not unwind through the event loop. Without a
  // handler the exception is logged at the critical level. A storage that wraps another passes the
  // handler on.
  virtual void setDataLayerExceptionHandler(const DataLayerExceptionHandler& handler);
  // For slots: hands the exception to the handler by a queued call, so the handler runs on a turn
  // of the event loop of its own, after the slot has returned.
  void reportDataLayerException(const DataLayerException& exception);

  // Who hears how each batch of writes ended, on the thread that wrote it: true when the database
  // kept it, false when it was lost with every write in it (its commit failed, or SQLite rolled
  // it back on its own after a full disk or an I/O error). Nothing here.
  using BatchOutcomeListener = std::function<void(bool isKept)>;
  virtual void setBatchOutcomeListener(const BatchOutcomeListener& listener);

  // Who hears, once, that the database file proved damaged while it was in use (a statement failed
  // with SQLITE_CORRUPT or SQLITE_NOTADB): the next opening already starts over on a new file, and
  // what was read stays in memory until then. The handler runs on a turn of the event loop of its
  // own. A storage that wraps another passes the handler on.
  using DatabaseDamageHandler = std::function<void()>;
  virtual void setDatabaseDamageHandler(const DatabaseDamageHandler& handler);

 protected:
  // For the storage that finds the damage: the handler hears of it by a queued call, once however
  // many statements fail.
  void reportDatabaseDamage();

 private:
  DataLayerExceptionHandler m_dataLayerExceptionHandler;
  DatabaseDamageHandler m_databaseDamageHandler;
  bool m_isDatabaseDamageReported = false;
};
