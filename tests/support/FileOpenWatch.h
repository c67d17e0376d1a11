#pragma once
// Tells which of some files anybody opened, for tests that prove a decoder never reads files that
// a received file names. The kernel reports each open (inotify IN_OPEN) in order; a marker file
// that the watch opens itself comes last, so once its report has arrived every earlier open has
// too, and a missing report really means "not opened".
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

class FileOpenWatch {
 public:
  // The files must exist.
  explicit FileOpenWatch(const QStringList& paths) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    QFile marker(markerPath());
    if (marker.open(QIODevice::WriteOnly)) marker.close();
    m_markerWatch = watch(markerPath());
    for (const QString& path : paths) m_paths.insert(watch(path), path);
  }
  ~FileOpenWatch() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileOpenWatch(const FileOpenWatch&) = delete;
  FileOpenWatch& operator=(const FileOpenWatch&) = delete;

  bool isValid() const { return m_fd >= 0 && m_markerWatch >= 0 && !m_paths.contains(-1); }

  // The watched files opened since the watch began (or since the last call), in order of their
  // opening; each open is one entry.
  QStringList opened() {
    QFile marker(markerPath());
    if (!marker.open(QIODevice::ReadOnly)) return {QStringLiteral("<marker not opened>")};
    marker.close();
    QStringList opened;
    bool markerSeen = false;
    while (!markerSeen) {
      pollfd ready{m_fd, POLLIN, 0};
      if (::poll(&ready, 1, 5000) <= 0) return opened << QStringLiteral("<marker report missing>");
      alignas(inotify_event) char buffer[4096];
      const ssize_t length = ::read(m_fd, buffer, sizeof(buffer));
      for (ssize_t offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
        if (event->mask & IN_OPEN) {
          if (event->wd == m_markerWatch)
            markerSeen = true;
          else if (m_paths.contains(event->wd))
            opened.append(m_paths.value(event->wd));
        }
        offset += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
      }
    }
    return opened;
  }

 private:
  int watch(const QString& path) const {
    return ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
  }
  QString markerPath() const { return m_markerDir.filePath(QStringLiteral("marker")); }

  int m_fd;
  QTemporaryDir m_markerDir;
  int m_markerWatch = -1;
  QHash<int, QString> m_paths;
};
