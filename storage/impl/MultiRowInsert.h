#pragma once
// A batch of rows goes to SQLite in statements of many rows each, "INSERT ... VALUES (?, ?), (?, ?)":
// a statement costs more to start and reset than another row costs to bind.
#include <QByteArray>
#include <QtGlobal>

namespace storage_impl {

// The rows of a batch that go to one statement; the batch's remainder goes row by row.
constexpr qsizetype kRowsPerInsert = 16;

// `head` followed by `rows` groups of `columns` placeholders: "<head>(?, ?), (?, ?)".
QByteArray multiRowInsertSql(const char* head, int columns, qsizetype rows);

}  // namespace storage_impl
