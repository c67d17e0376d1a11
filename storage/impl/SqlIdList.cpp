/*
 * Puts brackets around the comma-separated ids: 4 and 7 become [4,7].
 */
#include "storage/impl/SqlIdList.h"

#include "core/prime/CsvUtil.h"

namespace storage_impl {

QString jsonArrayOfIds(const FlatSet<qint64>& ids) {
  return QLatin1Char('[') + CsvUtil::toCsv<qint64>(ids.list(), 10) + QLatin1Char(']');
}

}  // namespace storage_impl
