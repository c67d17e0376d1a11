#pragma once
// Bytes gzip'd as a gzip file holds them (qCompress writes zlib's own form instead).
#include <QByteArray>

QByteArray gzipped(const QByteArray& bytes);
