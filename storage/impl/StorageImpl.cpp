#include "storage/impl/StorageImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

#include <sqlite3.h>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/AttachmentDaoImpl.h"
#include "storage/impl/AttachmentDownloadTaskDaoImpl.h"
#include "storage/impl/AttachmentUploadTaskDaoImpl.h"
#include "storage/impl/DamagedDatabaseFiles.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"
#include "storage/impl/LocalDataItemDaoImpl.h"
#include "storage/impl/OpeningCheck.h"
#include "storage/impl/PreparedStatementPool.h"
#include "storage/impl/RoomDaoImpl.h"
#include "storage/impl/ServerPropertyDaoImpl.h"
#include "storage/impl/TextMessageDaoImpl.h"
#include "storage/impl/TransactionAutomator.h"
#include "storage/impl/UserDaoImpl.h"
#include "storage/impl/UserPictureDaoImpl.h"
#include "storage/impl/UserSessionSnapshotDaoImpl.h"
#include "storage/impl/UserToRoomRelationDaoImpl.h"
#include "storage/impl/WalCheckpointer.h"

namespace {

const char kConstructorPlace[] = "StorageImpl::StorageImpl(const QString &, QObject *)";

QString place(int line) {
  return QLatin1String(kConstructorPlace) + QLatin1Char(':') + QString::number(line);
}

bool isWidgetApplication() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && application->inherits("QApplication");
}

// Creates the folder and its missing parents, each readable by the owner alone: the database
// holds the profile's messages.
bool makeOwnerOnlyPath(const QString& folderPath) {
  QString existing = QDir::cleanPath(folderPath);
  QStringList missing;
  while (!QFileInfo::exists(existing)) {
    missing.prepend(existing);
    const QString parent = QFileInfo(existing).path();
    if (parent == existing)
      return false;
    existing = parent;
  }
  if (!QFileInfo(existing).isDir())
    return false;
  for (const QString& path : missing) {
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return false;
  }
  return true;
}

}  // namespace

QString StorageImpl::databaseFileName() {
  return QLatin1String("database_v") + QString::number(kSchemaVersion) + QLatin1String(".db");
}

StorageImpl::StorageImpl(const QString& databaseFilePathName, QObject* parent, Keeping keeping)
    : Storage(parent), m_keeping(keeping), m_isWidgetApplication(isWidgetApplication()) {
  if (databaseFilePathName.isEmpty())
    throw DataLayerException(place(__LINE__), QStringLiteral("The databaseFilePathName is empty."));
  m_databaseFilePathName = databaseFilePathName;
  const QString folderPath = QFileInfo(databaseFilePathName).absolutePath();
  if (!isInMemory() && !makeOwnerOnlyPath(folderPath))
    throw DataLayerException(place(__LINE__), QLatin1String("Cannot create folder: ") + folderPath);

  try {
    m_database = new SQLiteDatabase(isInMemory() ? QStringLiteral(":memory:") : m_databaseFilePathName);
    // Every write would fail, each told on its own, and nothing that arrives would be kept.
    if (m_database->isReadOnly()) {
      throw DataLayerException(place(__LINE__),
                               QLatin1String("attempt to write a readonly database (the file can only be read); ") +
                                   m_databaseFilePathName,
                               SQLITE_READONLY);
    }
    m_database->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (m_isWidgetApplication)
      m_database->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    m_preparedStatementPool = new storage_impl::PreparedStatementPool(m_database);
    m_preparedStatementPool->transactionAutomator()->setErrorHandler(
        [this](const DataLayerException& exception) { reportDataLayerException(exception); });
    m_entityIdCounter = new storage_impl::EntityIdCounterDaoImpl(m_preparedStatementPool);
    m_daoImplNeeds = new storage_impl::DaoImplNeeds(m_preparedStatementPool, m_entityIdCounter);
    m_userDao = new storage_impl::UserDaoImpl(m_daoImplNeeds);
    m_userPictureDao = new storage_impl::UserPictureDaoImpl(m_daoImplNeeds);
    m_roomDao = new storage_impl::RoomDaoImpl(m_daoImplNeeds);
    m_userToRoomRelationDao = new storage_impl::UserToRoomRelationDaoImpl(m_daoImplNeeds);
    m_textMessageDao = new storage_impl::TextMessageDaoImpl(m_daoImplNeeds);
    m_attachmentDao = new storage_impl::AttachmentDaoImpl(m_daoImplNeeds);
    m_attachmentUploadTaskDao = new storage_impl::AttachmentUploadTaskDaoImpl(m_daoImplNeeds);
    m_attachmentDownloadTaskDao = new storage_impl::AttachmentDownloadTaskDaoImpl(m_daoImplNeeds);
    m_localDataItemDao = new storage_impl::LocalDataItemDaoImpl(m_daoImplNeeds);
    m_serverPropertyDao = new storage_impl::ServerPropertyDaoImpl(m_daoImplNeeds);
    m_userSessionSnapshotDao = new storage_impl::UserSessionSnapshotDaoImpl(m_daoImplNeeds);
    // Damage found while building reaches the builder as the exception itself.
    listenForDamage();
    if (m_isWidgetApplication && !isInMemory())
      startWalCheckpointer();
  } catch (const DataLayerException&) {
    // The destructor does not run for a half-built object: close what is open, so the file is
    // not held and nothing leaks.
    tearDown();
    throw;
  }
}

StorageImpl::~StorageImpl() {
  tearDown();
}

void StorageImpl::setBatchOutcomeListener(const BatchOutcomeListener& listener) {
  if (m_preparedStatementPool != nullptr)
    m_preparedStatementPool->transactionAutomator()->setBatchOutcomeListener(listener);
}

void StorageImpl::listenForDamage() {
  if (!isInMemory())
    m_database->setDamageListener([this](const DataLayerException& exception) { onDatabaseDamaged(exception); });
}

void StorageImpl::runOpeningCheck() {
  m_database->setDamageListener({});
  // Thrown on, the storage is given up, so listening again matters only when the check passes.
  storage_impl::OpeningCheck::run(m_database);
  listenForDamage();
}

void StorageImpl::onDatabaseDamaged(const DataLayerException& exception) {
  if (m_isDamageMarked)
    return;
  m_isDamageMarked = true;
  qCritical() << "The database file is damaged; the next opening starts over on a new one:" << exception.toString();
  storage_impl::DamagedDatabaseFiles::writeMark(m_databaseFilePathName, exception.toString());
  reportDatabaseDamage();
}

void StorageImpl::startWalCheckpointer() {
  try {
    m_walCheckpointer = new storage_impl::WalCheckpointer(m_database);
  } catch (const DataLayerException& exception) {
    // The commits checkpoint as SQLite does, on the window's thread: slower, and nothing lost.
    qWarning().noquote() << "The write-ahead log is checkpointed by its writer:" << exception.toString();
  }
}

void StorageImpl::tearDown() {
  // Before the last batch's commit: from here on the commits checkpoint as SQLite does, and the
  // checkpoint below finds the log to itself.
  delete m_walCheckpointer;
  m_walCheckpointer = nullptr;
  delete m_entityIdCounter;
  m_entityIdCounter = nullptr;
  delete m_daoImplNeeds;
  m_daoImplNeeds = nullptr;
  delete m_userDao;
  delete m_userPictureDao;
  delete m_roomDao;
  delete m_userToRoomRelationDao;
  delete m_textMessageDao;
  delete m_attachmentDao;
  delete m_attachmentUploadTaskDao;
  delete m_attachmentDownloadTaskDao;
  delete m_localDataItemDao;
  delete m_serverPropertyDao;
  delete m_userSessionSnapshotDao;
  m_userDao = nullptr;
  m_userPictureDao = nullptr;
  m_roomDao = nullptr;
  m_userToRoomRelationDao = nullptr;
  m_textMessageDao = nullptr;
  m_attachmentDao = nullptr;
  m_attachmentUploadTaskDao = nullptr;
  m_attachmentDownloadTaskDao = nullptr;
  m_localDataItemDao = nullptr;
  m_serverPropertyDao = nullptr;
  m_userSessionSnapshotDao = nullptr;
  // Commits the last batch, then finalizes the statements, which the close requires. A storage
  // whose building stopped before the pool has nothing to checkpoint, and a file it could not set
  // up would only fail again.
  const bool wasSetUp = m_preparedStatementPool != nullptr;
  delete m_preparedStatementPool;
  m_preparedStatementPool = nullptr;
  if (m_database != nullptr && m_isWidgetApplication && wasSetUp) {
    try {
      // 3 is no mode name: SQLite runs a passive checkpoint, which never waits for readers.
      m_database->exec(QStringLiteral("PRAGMA wal_checkpoint(3)"));
    } catch (const DataLayerException& exception) {
      qCritical() << exception.toString();
    }
  }
  delete m_database;
  m_database = nullptr;
}

UserDao* StorageImpl::userDao() const {
  return m_userDao;
}

UserPictureDao* StorageImpl::userPictureDao() const {
  return m_userPictureDao;
}

RoomDao* StorageImpl::roomDao() const {
  return m_roomDao;
}

UserToRoomRelationDao* StorageImpl::userToRoomRelationDao() const {
  return m_userToRoomRelationDao;
}

TextMessageDao* StorageImpl::textMessageDao() const {
  return m_textMessageDao;
}

AttachmentDao* StorageImpl::attachmentDao() const {
  return m_attachmentDao;
}

AttachmentUploadTaskDao* StorageImpl::attachmentUploadTaskDao() const {
  return m_attachmentUploadTaskDao;
}

AttachmentDownloadTaskDao* StorageImpl::attachmentDownloadTaskDao() const {
  return m_attachmentDownloadTaskDao;
}

LocalDataItemDao* StorageImpl::localDataItemDao() const {
  return m_localDataItemDao;
}

ServerPropertyDao* StorageImpl::serverPropertyDao() const {
  return m_serverPropertyDao;
}

UserSessionSnapshotDao* StorageImpl::userSessionSnapshotDao() const {
  return m_userSessionSnapshotDao;
}

const QString& StorageImpl::databaseFilePathName() const {
  return m_databaseFilePathName;
}

bool StorageImpl::hasRoomToGrow() const {
  try {
    const long long sparePages = pragmaValue(QStringLiteral("PRAGMA max_page_count")) -
                                 pragmaValue(QStringLiteral("PRAGMA page_count")) +
                                 pragmaValue(QStringLiteral("PRAGMA freelist_count"));
    if (sparePages < kSparePagesToGrow)
      return false;
  } catch (const DataLayerException& exception) {
    qCritical() << exception.toString();
    return false;
  }
  // Written through the write-ahead log, which grows on the disk before the file does.
  QStorageInfo disk(QFileInfo(m_databaseFilePathName).absolutePath());
  return !disk.isValid() || disk.bytesAvailable() >= kSpareBytesToGrow;
}

long long StorageImpl::pragmaValue(const QString& pragma) const {
  SQLiteStatementWrapper statement(pragma, m_database);
  return statement.nextRow() ? statement.nextInt64() : 0;
}
