#pragma once
// What can stand in the place of a file that the client opens and that is no regular file: a FIFO,
// whose opening for reading waits for a writer that never comes, and a link to a device that reads
// without end. Each is made at a path of the test's own, and told apart again by what is left of
// it once it has been set aside.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <vector>

namespace test_support {

inline bool makeFifo(const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

inline bool isFifo(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

inline bool linkToZeroDevice(const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

inline bool isLinkToZeroDevice(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/zero");
}

// A file of that many bytes that takes no room on the disk.
inline bool makeSparseFile(const QString& path, qint64 bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

struct UnfitFile {
  const char* label;
  std::function<bool(const QString& path)> make;
  // Whether what stands at the path is the thing made, as it was made.
  std::function<bool(const QString& path)> isKept;
};

inline std::vector<UnfitFile> noRegularFiles() {
  return {{"a FIFO", &makeFifo, &isFifo}, {"a link to /dev/zero", &linkToZeroDevice, &isLinkToZeroDevice}};
}

}  // namespace test_support
