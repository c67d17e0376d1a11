#pragma once
// A file's bytes for tests that damage files and look at what was kept: whole-file writes and
// reads, and a disk's garbage that is the same on every run.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace test_support {

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Empty when the file cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every byte value, line breaks and control characters among them, in an order the seed fixes.
inline QByteArray seededRandomBytes(quint32 seed, int size) {
  QRandomGenerator generator(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& byte : bytes) byte = char(generator.bounded(256));
  return bytes;
}

}  // namespace test_support
