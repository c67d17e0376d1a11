/*
 * Hands the parent to Storage and adds no state.
 */
#include "storage_cache/StorageCache.h"

StorageCache::StorageCache(QObject* parent) : Storage(parent) {}

StorageCache::~StorageCache() = default;
