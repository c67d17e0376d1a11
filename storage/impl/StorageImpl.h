#pragma once
// The Storage on the SQLite database file of one profile.
#include <QString>

#include "storage/Storage.h"

class SQLiteDatabase;

namespace storage_impl {
class AttachmentDaoImpl;
class AttachmentDownloadTaskDaoImpl;
class AttachmentUploadTaskDaoImpl;
class DaoImplNeeds;
class EntityIdCounterDaoImpl;
class LocalDataItemDaoImpl;
class PreparedStatementPool;
class RoomDaoImpl;
class ServerPropertyDaoImpl;
class TextMessageDaoImpl;
class UserDaoImpl;
class UserPictureDaoImpl;
class UserSessionSnapshotDaoImpl;
class UserToRoomRelationDaoImpl;
class WalCheckpointer;
}  // namespace storage_impl

class StorageImpl : public Storage {
 public:
  // "database_v" + the schema version + ".db".
  static QString databaseFileName();
  static constexpr int kSchemaVersion = 9;

  enum class Keeping {
    InFile,
    // For a run whose file cannot be had: the tables live in memory and go with the storage, while
    // databaseFilePathName() still names the profile's file, beside which its other files lie.
    InMemory,
  };

  // Creates the folder (owner-only) and the tables when missing; throws DataLayerException. A file
  // that proves damaged while in use gets the mark that makes the next opening start over.
  StorageImpl(const QString& databaseFilePathName, QObject* parent, Keeping keeping = Keeping::InFile);
  // Commits an open batch before the connection closes.
  ~StorageImpl() override;

  UserDao* userDao() const override;
  UserPictureDao* userPictureDao() const override;
  RoomDao* roomDao() const override;
  UserToRoomRelationDao* userToRoomRelationDao() const override;
  TextMessageDao* textMessageDao() const override;
  AttachmentDao* attachmentDao() const override;
  AttachmentUploadTaskDao* attachmentUploadTaskDao() const override;
  AttachmentDownloadTaskDao* attachmentDownloadTaskDao() const override;
  LocalDataItemDao* localDataItemDao() const override;
  ServerPropertyDao* serverPropertyDao() const override;
  UserSessionSnapshotDao* userSessionSnapshotDao() const override;
  const QString& databaseFilePathName() const override;
  // Room for about kSparePagesToGrow more pages within the connection's page limit, and
  // kSpareBytesToGrow free on the disk of the database's folder.
  bool hasRoomToGrow() const override;
  void setBatchOutcomeListener(const BatchOutcomeListener& listener) override;

  static constexpr long long kSparePagesToGrow = 256;
  static constexpr long long kSpareBytesToGrow = 8 * 1024 * 1024;

  // The connection, for tests and tools that look at the database itself.
  SQLiteDatabase* database() const { return m_database; }
  bool isInMemory() const { return m_keeping == Keeping::InMemory; }
  // The opening check reads the file while damage is still the opener's to handle, at once (it sets
  // the file aside): the mark for the next opening is only written for damage found after it.
  void runOpeningCheck();

 private:
  void listenForDamage();
  // The write-ahead log's checkpoints on a thread of their own.
  void startWalCheckpointer();
  void onDatabaseDamaged(const DataLayerException& exception);
  void tearDown();
  long long pragmaValue(const QString& pragma) const;

  QString m_databaseFilePathName;
  SQLiteDatabase* m_database = nullptr;
  Keeping m_keeping = Keeping::InFile;
  bool m_isWidgetApplication = false;
  bool m_isDamageMarked = false;
  storage_impl::PreparedStatementPool* m_preparedStatementPool = nullptr;
  storage_impl::EntityIdCounterDaoImpl* m_entityIdCounter = nullptr;
  storage_impl::DaoImplNeeds* m_daoImplNeeds = nullptr;
  storage_impl::UserDaoImpl* m_userDao = nullptr;
  storage_impl::UserPictureDaoImpl* m_userPictureDao = nullptr;
  storage_impl::RoomDaoImpl* m_roomDao = nullptr;
  storage_impl::UserToRoomRelationDaoImpl* m_userToRoomRelationDao = nullptr;
  storage_impl::TextMessageDaoImpl* m_textMessageDao = nullptr;
  storage_impl::AttachmentDaoImpl* m_attachmentDao = nullptr;
  storage_impl::AttachmentUploadTaskDaoImpl* m_attachmentUploadTaskDao = nullptr;
  storage_impl::AttachmentDownloadTaskDaoImpl* m_attachmentDownloadTaskDao = nullptr;
  storage_impl::LocalDataItemDaoImpl* m_localDataItemDao = nullptr;
  storage_impl::ServerPropertyDaoImpl* m_serverPropertyDao = nullptr;
  storage_impl::UserSessionSnapshotDaoImpl* m_userSessionSnapshotDao = nullptr;
  storage_impl::WalCheckpointer* m_walCheckpointer = nullptr;
};
