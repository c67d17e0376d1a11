/*
 * Forwards Storage's static functions to StorageImpl, so callers can create a storage knowing only
 * the base class.
 */
#include "storage/Storage.h"
#include "storage/impl/StorageImpl.h"

Storage* Storage::createImpl(const QString& databaseFilePathName, QObject* parent) {
  return new StorageImpl(databaseFilePathName, parent);
}

QString Storage::databaseFileName() { return StorageImpl::databaseFileName(); }

int Storage::schemaVersion() { return StorageImpl::kSchemaVersion; }
