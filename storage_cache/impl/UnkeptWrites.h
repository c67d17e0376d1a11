#pragma once
// What memory keeps of the writes that a full disk kept out of the database, so that what arrived
// still shows: the writes of a lost batch, and those the database refused for want of room, until
// the owner writes them once the database has room again, or drops the memory. A write refused so
// is told as the full disk, and memory takes it instead of the caller's exception.
// GUI thread only.
#include <QDebug>
#include <QHash>
#include <QList>

#include <functional>

#include "core/prime/DataLayerException.h"

namespace storage_cache_impl {

class UnkeptWrites {
 public:
  using Reporter = std::function<void(const DataLayerException&)>;

  void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

  // Whether the failed write is one memory keeps instead: the disk had no room for it, or, once
  // that has happened, it refers to a row the disk did not keep.
  bool isUnkept(const DataLayerException& exception) const {
    return exception.isDiskFull() || (m_isLasting && exception.isConstraintFailure());
  }
  // A write that isUnkept: told as the full disk; memory keeps it.
  void take(const DataLayerException& exception) {
    m_isLasting = true;
    const DataLayerException told = asFullDisk(exception);
    if (m_reporter)
      m_reporter(told);
    else
      qCritical() << told.toString();
  }
  void onBatchLost() { m_isLasting = true; }
  // From the first write the database did not keep until the memory is dropped.
  bool isLasting() const { return m_isLasting; }
  // Memory holds only what the database does again.
  void clear() { m_isLasting = false; }

 private:
  // SQLite's SQLITE_FULL, spelled here so that the cache does not depend on SQLite's header.
  static constexpr int kSqliteFull = 13;

  // A constraint refused only because the disk did not keep the row it refers to is the full
  // disk's failure: told in its words, never as a failure of its own, even once its box is closed.
  static DataLayerException asFullDisk(const DataLayerException& exception) {
    if (exception.isDiskFull())
      return exception;
    return DataLayerException(exception.place(), exception.message(), kSqliteFull);
  }

  Reporter m_reporter;
  bool m_isLasting = false;
};

// Whether a cache keeps this failed write in memory; false for a cache without such memory.
inline bool isUnkept(const UnkeptWrites* writes, const DataLayerException& exception) {
  return writes != nullptr && writes->isUnkept(exception);
}

// The records of one table that the database may lack, by id: those written in the batch not yet
// kept, which a lost batch hands on, and those whose write the database refused for want of room.
// Without UnkeptWrites nothing is kept.
template <typename T>
class UnkeptRecords {
 public:
  explicit UnkeptRecords(const UnkeptWrites* writes) : m_writes(writes) {}

  // Held until its batch ends: kept, it is the database's; lost, memory keeps it.
  void onWritten(qint64 id, const T& record) {
    if (m_writes != nullptr)
      m_batch.insert(id, record);
  }
  // A write the database did not take at all.
  void keep(qint64 id, const T& record) { m_kept.insert(id, record); }
  void onBatchEnded(bool isKept) {
    if (!isKept)
      m_kept.insert(m_batch);
    m_batch.clear();
  }
  void remove(qint64 id) {
    m_kept.remove(id);
    m_batch.remove(id);
  }
  bool contains(qint64 id) const { return m_kept.contains(id); }
  // The kept record, the null record when memory keeps none.
  T value(qint64 id) const { return m_kept.value(id); }
  QList<T> values() const { return m_kept.values(); }
  bool isEmpty() const { return m_kept.isEmpty(); }
  void clear() {
    m_kept.clear();
    m_batch.clear();
  }

 private:
  const UnkeptWrites* m_writes;
  QHash<qint64, T> m_batch;
  QHash<qint64, T> m_kept;
};

}  // namespace storage_cache_impl
