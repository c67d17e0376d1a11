/*
 * Builds one row's placeholder group and repeats it: 2 columns and 3 rows give 6 placeholders, to
 * be bound row by row.
 */
#include "storage/impl/MultiRowInsert.h"

namespace storage_impl {

QByteArray multiRowInsertSql(const char* head, int columns, qsizetype rows) {
  QByteArray group = "(";
  for (int column = 0; column < columns; ++column)
    group += column == 0 ? "?" : ", ?";
  group += ')';
  QByteArray sql = head;
  for (qsizetype row = 0; row < rows; ++row)
    sql += row == 0 ? group : ", " + group;
  return sql;
}

}  // namespace storage_impl
