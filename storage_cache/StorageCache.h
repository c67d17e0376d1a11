#pragma once
// A storage that keeps the data of the storage it wraps in memory: reads are answered from memory
// where it holds them, writes go to the wrapped storage first and then to memory. Part of what it
// holds survives a restart as a snapshot inside the database.
#include <QString>

#include "storage/Storage.h"

class StorageCache : public Storage {
 public:
  explicit StorageCache(QObject* parent);
  ~StorageCache() override;

  // A debug text of everything held in memory.
  virtual QString toString() const = 0;

  // The cache the client works with, built around `storage`, which it takes over (the storage
  // becomes its child and is deleted with it). Loads the snapshot the storage holds, if any.
  static StorageCache* createImpl(Storage* storage, QObject* parent);
};
