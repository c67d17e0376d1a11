#pragma once
// File contents for the download tests: a pattern that shows misplaced bytes, and reading back.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray contentOf(int size, char seed = 'a') {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = char(seed + (i * 13 + i / 509) % 26);
  return bytes;
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
