#pragma once
// The file system's immutable flag on a file or folder while the object lives: nobody, root
// included, may change, replace or remove it, nor put anything into such a folder. Root ignores
// file modes, so this is how a test makes a place that cannot be written, where the file system
// and the process's capabilities allow the flag (isSet() tells).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace test_support {

class ImmutableFlag {
 public:
  explicit ImmutableFlag(const QString& path) : m_path(path) { m_isSet = change(true); }
  ~ImmutableFlag() {
    if (m_isSet) change(false);
  }
  ImmutableFlag(const ImmutableFlag&) = delete;
  ImmutableFlag& operator=(const ImmutableFlag&) = delete;

  bool isSet() const { return m_isSet; }

 private:
  bool change(bool on) const {
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  QString m_path;
  bool m_isSet = false;
};

}  // namespace test_support
