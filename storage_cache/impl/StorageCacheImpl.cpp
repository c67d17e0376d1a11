/*
 * Wires the per-table caches to the wrapped storage, routes the end of each batch to those that
 * need it, and carries the text message cache's state from one run to the next. The constructor
 * builds the caches, connects them to each other and then loads the snapshot; the destructor goes
 * the other way, saving while everything is alive and deleting the storage last. The caches hold
 * pointers into the storage and to the shared m_unkeptWrites, so both must outlive them. In
 * between, the snapshot is also written by saveCache() and at the end of the application.
 */
#include "storage_cache/impl/StorageCacheImpl.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QGuiApplication>
#include <QStringList>

#include "core/prime/DataLayerException.h"
#include "core/prime/StringUtil.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"
#include "storage_cache/impl/AttachmentCache.h"
#include "storage_cache/impl/AttachmentDownloadTaskCache.h"
#include "storage_cache/impl/AttachmentUploadTaskCache.h"
#include "storage_cache/impl/LocalDataItemCache.h"
#include "storage_cache/impl/RoomCache.h"
#include "storage_cache/impl/ServerPropertyCache.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "storage_cache/impl/UserCache.h"
#include "storage_cache/impl/UserPictureCache.h"
#include "storage_cache/impl/UserToRoomRelationCache.h"

// The returned object owns the storage from here on and deletes it, so the caller must not.
StorageCache* StorageCache::createImpl(Storage* storage, QObject* parent) {
  return new storage_cache_impl::StorageCacheImpl(storage, parent);
}

namespace storage_cache_impl {

namespace {

const LocalDataItemDataType kSnapshotDataType(LocalDataItemDataType::StorageCache);

}  // namespace

StorageCacheImpl::StorageCacheImpl(Storage* storage, QObject* parent)
    : StorageCache(parent), m_storage(storage) {
  // Were a later step of the constructor to throw, the QObject base would still delete the storage
  // as its child.
  m_storage->setParent(this);
  m_unkeptWrites.setReporter([this](const DataLayerException& exception) { reportDataLayerException(exception); });
  m_userCache = std::make_unique<UserCache>(m_storage->userDao());
  m_userPictureCache = std::make_unique<UserPictureCache>(m_storage->userPictureDao());
  m_roomCache = std::make_unique<RoomCache>(m_storage->roomDao());
  m_userToRoomRelationCache = std::make_unique<UserToRoomRelationCache>(m_storage->userToRoomRelationDao());
  m_textMessageCache = std::make_unique<TextMessageCache>(m_storage->textMessageDao(), this, &m_unkeptWrites);
  m_attachmentCache = std::make_unique<AttachmentCache>(m_storage->attachmentDao(), &m_unkeptWrites);
  m_attachmentUploadTaskCache = std::make_unique<AttachmentUploadTaskCache>(m_storage->attachmentUploadTaskDao());
  m_attachmentDownloadTaskCache =
      std::make_unique<AttachmentDownloadTaskCache>(m_storage->attachmentDownloadTaskDao(), &m_unkeptWrites);
  m_localDataItemCache = std::make_unique<LocalDataItemCache>(m_storage->localDataItemDao(), &m_unkeptWrites);
  m_serverPropertyCache = std::make_unique<ServerPropertyCache>(m_storage->serverPropertyDao());

  // Unread summaries count the messages of the rooms the user was in when they were read.
  TextMessageCache* textMessageCache = m_textMessageCache.get();
  // The captured pointer stays valid for this listener: the destructor deletes the relation cache
  // before the text message cache.
  m_userToRoomRelationCache->setMembershipChangedListener(
      [textMessageCache](qint64 userId) { textMessageCache->onUserMembershipChanged(userId); });
  // A history reads the attachments of its messages as it reads the messages.
  m_attachmentCache->setTextMessageNeighbourSource(
      [textMessageCache](qint64 textMessageId) { return textMessageCache->heldHistoryNeighbours(textMessageId); });

  m_storage->setBatchOutcomeListener([this](bool isKept) { onBatchEnded(isKept); });

  // Needs every cache in place, because reading a snapshot starts with clearCache(), which calls
  // each of them.
  loadFromLocalDataItem();
  connectToApplicationEnd();
}

StorageCacheImpl::~StorageCacheImpl() {
  // Comes first because the snapshot is taken from the text message cache and written through the
  // local data item cache.
  saveToLocalDataItemLoggingFailure("at teardown");
  // The storage commits its last batch after the caches are gone.
  m_storage->setBatchOutcomeListener({});
  // Reset by hand because members are destroyed only after the destructor's body, which would be
  // after the storage whose data-access objects the caches point to.
  m_userCache.reset();
  m_userPictureCache.reset();
  m_roomCache.reset();
  m_userToRoomRelationCache.reset();
  m_textMessageCache.reset();
  m_attachmentCache.reset();
  m_attachmentUploadTaskCache.reset();
  m_attachmentDownloadTaskCache.reset();
  m_localDataItemCache.reset();
  m_serverPropertyCache.reset();
  // Deleting a child takes it off its parent's list, so the QObject base does not delete it a
  // second time.
  delete m_storage;
}

UserDao* StorageCacheImpl::userDao() const {
  return m_userCache.get();
}

UserPictureDao* StorageCacheImpl::userPictureDao() const {
  return m_userPictureCache.get();
}

RoomDao* StorageCacheImpl::roomDao() const {
  return m_roomCache.get();
}

UserToRoomRelationDao* StorageCacheImpl::userToRoomRelationDao() const {
  return m_userToRoomRelationCache.get();
}

TextMessageDao* StorageCacheImpl::textMessageDao() const {
  return m_textMessageCache.get();
}

AttachmentDao* StorageCacheImpl::attachmentDao() const {
  return m_attachmentCache.get();
}

AttachmentUploadTaskDao* StorageCacheImpl::attachmentUploadTaskDao() const {
  return m_attachmentUploadTaskCache.get();
}

AttachmentDownloadTaskDao* StorageCacheImpl::attachmentDownloadTaskDao() const {
  return m_attachmentDownloadTaskCache.get();
}

LocalDataItemDao* StorageCacheImpl::localDataItemDao() const {
  return m_localDataItemCache.get();
}

ServerPropertyDao* StorageCacheImpl::serverPropertyDao() const {
  return m_serverPropertyCache.get();
}

UserSessionSnapshotDao* StorageCacheImpl::userSessionSnapshotDao() const {
  // No cache stands in front of this table; callers work on the wrapped storage directly.
  return m_storage->userSessionSnapshotDao();
}

const QString& StorageCacheImpl::databaseFilePathName() const {
  return m_storage->databaseFilePathName();
}

void StorageCacheImpl::onBatchEnded(bool isKept) {
  // The shared state learns of a lost batch before the two caches that refer to it are told.
  if (!isKept)
    m_unkeptWrites.onBatchLost();
  m_textMessageCache->onBatchEnded(isKept);
  m_attachmentCache->onBatchEnded(isKept);
}

void StorageCacheImpl::clearCache() {
  m_unkeptWrites.clear();
  m_userCache->clear();
  m_userPictureCache->clear();
  m_roomCache->clear();
  m_userToRoomRelationCache->clear();
  m_textMessageCache->clear();
  m_attachmentCache->clear();
  m_attachmentUploadTaskCache->clear();
  m_attachmentDownloadTaskCache->clear();
  m_localDataItemCache->clear();
  m_serverPropertyCache->clear();
}

void StorageCacheImpl::saveCache() {
  // A failure reaches the caller here, unlike in the saves made on quitting and at teardown.
  saveToLocalDataItem();
}

// The messages first, then what refers to them.
void StorageCacheImpl::writeWhatMemoryKept() {
  // Outside a lasting full disk there is nothing to write. A step that throws keeps the ones after
  // it from running.
  if (!m_unkeptWrites.isLasting())
    return;
  m_textMessageCache->writeUnkept();
  m_attachmentCache->writeUnkept();
  m_attachmentDownloadTaskCache->writeAll();
  m_localDataItemCache->writeUnkept();
}

bool StorageCacheImpl::hasRoomToGrow() const {
  return m_storage->hasRoomToGrow();
}

QString StorageCacheImpl::toString() const {
  const QStringList parts = {
      m_userCache->toString(),
      m_userPictureCache->toString(),
      m_roomCache->toString(),
      m_userToRoomRelationCache->toString(),
      m_textMessageCache->toString(),
      m_attachmentCache->toString(),
      m_attachmentUploadTaskCache->toString(),
      m_attachmentDownloadTaskCache->toString(),
      m_localDataItemCache->toString(),
      m_serverPropertyCache->toString(),
  };
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + "[" + parts.join(", ") + "]";
}

void StorageCacheImpl::setDataLayerExceptionHandler(const DataLayerExceptionHandler& handler) {
  // Both levels need the handler: this object reports failures of its own, such as those
  // m_unkeptWrites passes on, and the storage reports separately.
  StorageCache::setDataLayerExceptionHandler(handler);
  m_storage->setDataLayerExceptionHandler(handler);
}

void StorageCacheImpl::setDatabaseDamageHandler(const DatabaseDamageHandler& handler) {
  StorageCache::setDatabaseDamageHandler(handler);
  m_storage->setDatabaseDamageHandler(handler);
}

QByteArray StorageCacheImpl::toByteArray() const {
  // Only the text message cache goes into the snapshot; the other caches start the next run empty.
  // Fields must be appended in the order fromByteArray() reads them.
  const QByteArray payload = m_textMessageCache->toByteArray();
  ArgList args;
  args.appendInt16(kSerializationVersion);
  args.appendByteArray(payload);
  args.appendByteArray(checksum({payload}));
  return args.data();
}

bool StorageCacheImpl::fromByteArray(const QByteArray& bytes) {
  clearCache();
  ArgReader reader(bytes);
  const short version = reader.nextInt16();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  // Checked before the other fields are read, since another version may lay them out differently.
  // A change of layout needs a new kSerializationVersion: the checksum would still match an older
  // snapshot and not reveal the difference.
  if (version != kSerializationVersion) {
    qCritical() << "Wrong serialization version:" << version << "," << kSerializationVersion << "expected";
    return false;
  }
  const QByteArray payload = reader.nextByteArray();
  const QByteArray storedChecksum = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  // Compared before the payload is parsed, so damaged bytes never reach the text message cache.
  // The checksum covers the payload alone, not the version.
  if (checksum({payload}) != storedChecksum) {
    qCritical() << "Checksum mismatch";
    return false;
  }
  // A payload can match its checksum and still fail to parse; the second clear removes whatever
  // was loaded until then.
  if (!m_textMessageCache->fromByteArray(payload)) {
    clearCache();
    return false;
  }
  return true;
}

// Items go into one running hash in order, so the result equals the hash of their concatenation.
// Both callers pass the payload alone.
QByteArray StorageCacheImpl::checksum(const QList<QByteArray>& items) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QByteArray& item : items)
    hash.addData(item);
  return hash.result();
}

void StorageCacheImpl::loadFromLocalDataItem() {
  LocalDataItemDao* items = localDataItemDao();
  // The negative limit asks for all snapshots. Should there be several, the last of the list is
  // loaded and the deletion below removes every one.
  const LocalDataItemList snapshots = items->selectLocalDataItemsByDataType(kSnapshotDataType, -1);
  if (snapshots.isEmpty())
    return;
  // Removed before it is read, so that a crash later in this run never finds it again.
  items->deleteLocalDataItemsByDataType(kSnapshotDataType);
  // A snapshot that cannot be read is not an error for the caller: the caches are empty and fill
  // from the database.
  if (!fromByteArray(snapshots.constLast().data()))
    qCritical() << "Can't deserialize StorageCacheImpl, app start may slow down";
}

void StorageCacheImpl::saveToLocalDataItem() {
  LocalDataItemDao* items = localDataItemDao();
  // The old snapshot goes first, so repeated saves in one run, say on the session manager's
  // request and then on quit, do not pile up.
  items->deleteLocalDataItemsByDataType(kSnapshotDataType);
  const qint64 id = items->nextLocalDataItemId();
  items->insertOrReplaceLocalDataItem(LocalDataItem(id, kSnapshotDataType, toByteArray()));
}

void StorageCacheImpl::saveToLocalDataItemLoggingFailure(const char* occasion) noexcept {
  try {
    saveToLocalDataItem();
  } catch (const DataLayerException& exception) {
    qCritical() << "Cannot save the storage cache snapshot" << occasion << exception.toString();
  } catch (const std::exception& exception) {
    qCritical() << "Cannot save the storage cache snapshot" << occasion << exception.what();
  }
}

// Linux desktops never report the suspended state on which the main widget saves; quitting and
// the session manager's request to save are the last chances there.
void StorageCacheImpl::connectToApplicationEnd() {
  QCoreApplication* application = QCoreApplication::instance();
  // Without an application object there is no signal to wait for, which leaves saveCache() and the
  // destructor to save.
  if (!application)
    return;
  // With this object as the context, Qt drops the connection when it is destroyed, so the lambda
  // never runs on a deleted cache.
  QObject::connect(application, &QCoreApplication::aboutToQuit, this,
                   [this]() { saveToLocalDataItemLoggingFailure("on quit"); });
#ifndef QT_NO_SESSIONMANAGER
  // The cast gives null for an application without a GUI, which has no session manager signal.
  if (auto* guiApplication = qobject_cast<QGuiApplication*>(application)) {
    QObject::connect(guiApplication, &QGuiApplication::commitDataRequest, this,
                     [this]() { saveToLocalDataItemLoggingFailure("on the session manager's request"); });
  }
#endif
}

}  // namespace storage_cache_impl
