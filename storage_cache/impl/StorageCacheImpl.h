#pragma once
// The storage the client works with: one in-memory cache per table in front of the database
// storage it owns, and a checksummed snapshot of the costly text message summaries kept as a local
// data item between runs.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include "storage_cache/StorageCache.h"
#include "storage_cache/impl/UnkeptWrites.h"

namespace storage_cache_impl {

class AttachmentCache;
class AttachmentDownloadTaskCache;
class AttachmentUploadTaskCache;
class LocalDataItemCache;
class RoomCache;
class ServerPropertyCache;
class TextMessageCache;
class UserCache;
class UserPictureCache;
class UserToRoomRelationCache;

class StorageCacheImpl : public StorageCache {
 public:
  static constexpr short kSerializationVersion = 1;

  // Takes the storage over as its child, builds the caches over its data-access objects and loads
  // (and removes) the snapshot the file holds. Throws DataLayerException as the storage does.
  StorageCacheImpl(Storage* storage, QObject* parent);
  // Saves the snapshot, deletes the caches, then the storage (which commits the open batch).
  ~StorageCacheImpl() override;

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

  void clearCache() override;
  void saveCache() override;
  void writeWhatMemoryKept() override;
  // The wrapped storage's.
  bool hasRoomToGrow() const override;
  QString toString() const override;
  // The wrapped storage reports what its own slots (the batch commit) catch to the same handler.
  void setDataLayerExceptionHandler(const DataLayerExceptionHandler& handler) override;
  void setDatabaseDamageHandler(const DatabaseDamageHandler& handler) override;

  // The snapshot: [Int16 version, ByteArray payload, ByteArray SHA-1 of the payload].
  QByteArray toByteArray() const;
  // Clears first; on false (logged) every cache is empty, never half-loaded.
  bool fromByteArray(const QByteArray& bytes);
  static QByteArray checksum(const QList<QByteArray>& items);

  void loadFromLocalDataItem();
  void saveToLocalDataItem();

 private:
  // Saving from a signal or the destructor must not throw: a failure is logged.
  void saveToLocalDataItemLoggingFailure(const char* occasion) noexcept;
  void connectToApplicationEnd();
  void onBatchEnded(bool isKept);

  Storage* m_storage;
  // Before the caches, which refer to it.
  UnkeptWrites m_unkeptWrites;
  std::unique_ptr<UserCache> m_userCache;
  std::unique_ptr<UserPictureCache> m_userPictureCache;
  std::unique_ptr<RoomCache> m_roomCache;
  std::unique_ptr<UserToRoomRelationCache> m_userToRoomRelationCache;
  std::unique_ptr<TextMessageCache> m_textMessageCache;
  std::unique_ptr<AttachmentCache> m_attachmentCache;
  std::unique_ptr<AttachmentUploadTaskCache> m_attachmentUploadTaskCache;
  std::unique_ptr<AttachmentDownloadTaskCache> m_attachmentDownloadTaskCache;
  std::unique_ptr<LocalDataItemCache> m_localDataItemCache;
  std::unique_ptr<ServerPropertyCache> m_serverPropertyCache;
};

}  // namespace storage_cache_impl
