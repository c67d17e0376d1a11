/*
 * Turns hashes keyed by 64-bit ids into bytes and back, as a plain run of key and value pairs with
 * no count in front. A nested hash is written by encoding each inner hash on its own and storing
 * the result as the value of its outer key. Both readers share readPairs(), which fills a local
 * hash and assigns it to the output only on full success, so a failed read leaves the caller's
 * hash untouched.
 */
#include "storage_cache/impl/StorageCacheUtil.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

namespace storage_cache_impl {

namespace {

// Reads (Int64 key, ByteArray value) pairs until the bytes are used up; `store` turns each value
// into the hash's value type and returns false when it cannot.
template <typename Value, typename Store>
bool readPairs(const QByteArray& bytes, QHash<qint64, Value>* out, Store store) {
  ArgReader reader(bytes);
  QHash<qint64, Value> hash;
  while (reader.hasNext()) {
    const qint64 key = reader.nextInt64();
    const QByteArray value = reader.nextByteArray();
    // Leaves the loop before a half-read pair can be stored; the check after the loop logs the
    // error and returns false.
    if (reader.hasError())
      break;
    if (!store(key, value, &hash))
      return false;
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *out = hash;
  return true;
}

}  // namespace

QByteArray StorageCacheUtil::toByteArray(const QHash<qint64, QByteArray>& hash) {
  ArgList args;
  // QHash iterates in no fixed order, so equal hashes may give different bytes; compare them
  // decoded, not encoded.
  for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendByteArray(it.value());
  }
  return args.data();
}

QByteArray StorageCacheUtil::toByteArray(const QHash<qint64, QHash<qint64, QByteArray>>& hash) {
  ArgList args;
  for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendByteArray(toByteArray(it.value()));
  }
  return args.data();
}

bool StorageCacheUtil::fromByteArray(const QByteArray& bytes, QHash<qint64, QByteArray>* out) {
  return readPairs(bytes, out,
                   [](qint64 key, const QByteArray& value, QHash<qint64, QByteArray>* hash) {
                     // Should a key occur twice in the bytes, the later value replaces the earlier
                     // one.
                     hash->insert(key, value);
                     return true;
                   });
}

bool StorageCacheUtil::fromByteArray(const QByteArray& bytes,
                                     QHash<qint64, QHash<qint64, QByteArray>>* out) {
  return readPairs(bytes, out,
                   [](qint64 key, const QByteArray& value,
                      QHash<qint64, QHash<qint64, QByteArray>>* hash) {
                     QHash<qint64, QByteArray> inner;
                     // One inner hash that cannot be read fails the whole outer read; its error is
                     // already logged by the inner call.
                     if (!fromByteArray(value, &inner))
                       return false;
                     hash->insert(key, inner);
                     return true;
                   });
}

}  // namespace storage_cache_impl
