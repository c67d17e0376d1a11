#pragma once
// Bytes gzip'd as a gzip file holds them (qCompress writes zlib's own form instead).
#include <QByteArray>

// level: zlib's, 1 (fastest) to 9 (smallest, as "gzip -9"); -1 its default.
QByteArray gzipped(const QByteArray& bytes, int level = -1);
