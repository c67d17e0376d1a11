#pragma once
// Byte forms of the id-keyed hashes of byte arrays that travel inside the storage cache snapshot:
// an argument list of (Int64 key, ByteArray value) pairs in the hash's order, no count in front.
#include <QByteArray>
#include <QHash>

namespace storage_cache_impl {

class StorageCacheUtil {
 public:
  StorageCacheUtil() = delete;

  static QByteArray toByteArray(const QHash<qint64, QByteArray>& hash);
  // The inner hashes are written in the flat form above, each as the value of its outer key.
  static QByteArray toByteArray(const QHash<qint64, QHash<qint64, QByteArray>>& hash);

  // False, logging the reader's error text, on any malformed input; *out is replaced only on
  // success. A later pair with the same key wins.
  static bool fromByteArray(const QByteArray& bytes, QHash<qint64, QByteArray>* out);
  static bool fromByteArray(const QByteArray& bytes, QHash<qint64, QHash<qint64, QByteArray>>* out);
};

}  // namespace storage_cache_impl
