/*
 * Plants two files in a temporary folder, builds markup that names given paths, and reads from one
 * inotify queue whether something opened them. The constructor makes the files, then the watches,
 * then the thread that keeps opening the FIFO for writing. check() stops that thread, drains the
 * queue, turns the events into paths and starts the thread again. The writer is told to end
 * through m_releasing, but it may be blocked in an open, so stopping takes both the flag and a
 * reader on the FIFO.
 */
#include "LocalFileTrap.h"

#include "Gzip.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

const char kFileName[] = "trap.png";
const char kFifoName[] = "trap-fifo";

// A 1 x 1 PNG, so that a document that did read the file would also get an image from it.
const char kPngBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==";

}  // namespace

// Each step that fails returns early and leaves m_valid false, after which check() reports
// nothing; what was already made is still released by the destructor.
LocalFileTrap::LocalFileTrap() {
  if (!m_dir.isValid()) return;
  QFile file(filePath());
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QByteArray::fromBase64(kPngBase64));
  file.close();
  const QByteArray fifo = QFile::encodeName(fifoPath());
  if (::mkfifo(fifo.constData(), 0600) != 0) return;
  m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_inotify < 0) return;
  // Watched only after the PNG has been written and closed, so the trap's own open of the file is
  // not queued as an event.
  m_fileWatch = ::inotify_add_watch(m_inotify, QFile::encodeName(filePath()).constData(), IN_OPEN | IN_ACCESS);
  m_fifoWatch = ::inotify_add_watch(m_inotify, fifo.constData(), IN_CLOSE_NOWRITE);
  if (m_fileWatch < 0 || m_fifoWatch < 0) return;
  startFifoWriter();
  m_valid = true;
}

// The writer has to be joined first: destroying a joinable std::thread ends the program. m_dir is
// destroyed after this body, so the FIFO still exists when stopFifoWriter() opens it.
LocalFileTrap::~LocalFileTrap() {
  stopFifoWriter();
  if (m_inotify >= 0) ::close(m_inotify);
}

QString LocalFileTrap::filePath() const { return m_dir.filePath(QString::fromLatin1(kFileName)); }

QString LocalFileTrap::fifoPath() const { return m_dir.filePath(QString::fromLatin1(kFifoName)); }

QString LocalFileTrap::htmlNaming(const QStringList& paths) {
  QString head;
  QString body;
  for (const QString& path : paths) {
    const QString url = QStringLiteral("file://") + path;
    head += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"><style>@import url('%2');</style>").arg(path, url);
    body += QStringLiteral(
                "<p><span style=\"background:url(%1)\">span</span> "
                "<span style=\"background-image:url(%2)\">image</span></p>"
                "<table background=\"%1\"><tr><td background=\"%1\">cell</td>"
                "<td style=\"background-image:url('%2')\">styled</td></tr></table>"
                "<p>picture <img src=\"%1\"> <img src=\"%2\"></p>")
                .arg(path, url);
  }
  return QStringLiteral("<html><head>") + head + QStringLiteral("</head><body>") + body +
         QStringLiteral("</body></html>");
}

QString LocalFileTrap::markdownNaming(const QString& path) {
  QString encoded = path;
  // A space would end the link target in Markdown, so "/a b.png" becomes "/a%20b.png" there. The
  // HTML parts get the path unchanged.
  encoded.replace(QLatin1Char(' '), QStringLiteral("%20"));
  return QStringLiteral(
             "Some *text* ![picture](%1) and <span style=\"background:url(%2)\">inline</span>\n\n"
             "<table background=\"%2\"><tr><td background=\"%2\">cell</td></tr></table>\n\n"
             "after")
      .arg(encoded, path);
}

QByteArray LocalFileTrap::svgNaming(const QStringList& paths) {
  const auto escaped = [](const QString& path) { return path.toHtmlEscaped().toUtf8(); };
  // This inner SVG has no style sheets or document type, just one image per path. It is embedded
  // further down as base64, so its quotes cannot clash with those of the attribute around it.
  QByteArray nested = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>";
  for (const QString& path : paths) nested += "<image width='1' height='1' xlink:href='" + escaped(path) + "'/>";
  nested += "</svg>";
  QByteArray svg = "<?xml version='1.0'?>\n";
  for (const QString& path : paths)
    svg += "<?xml-stylesheet type=\"text/css\" href=\"" + escaped(path) + "\"?>\n";
  // Only the first path is used, since an attribute has a single default. The image without any
  // href near the end is the one that picks it up. The declaration has to stand before the root
  // element.
  if (!paths.isEmpty())
    svg += "<!DOCTYPE svg [<!ATTLIST image xlink:href CDATA \"" + escaped(paths.first()) + "\">]>\n";
  svg += "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='40'>"
         "<rect width='40' height='40' fill='red'/>";
  svg += "<style>";
  for (const QString& path : paths)
    svg += "@import url(\"" + escaped(path) + "\"); circle { fill: url(" + escaped(path) + ") }";
  svg += "</style>";
  for (const QString& path : paths) {
    svg += "<image width='4' height='4' xlink:href='" + escaped(path) + "'/>";
    svg += "<image width='4' height='4' href='" + escaped(path) + "'/>";
    svg += "<use xlink:href='" + escaped(path) + "#part'/>";
    svg += "<circle r='1' style='fill:url(" + escaped(path) + ")'/>";
  }
  svg += "<image width='4' height='4'/>";
  svg += "<image width='4' height='4' xlink:href='data:image/svg+xml;base64," + nested.toBase64() + "'/>";
  svg += "</svg>\n";
  return svg;
}

QByteArray LocalFileTrap::svgzNaming(const QStringList& paths) { return gzipped(svgNaming(paths)); }

// An empty list can also mean that the trap is not valid, so test isValid() first. However often a
// path was opened, it is listed once, the file before the FIFO.
QStringList LocalFileTrap::check() {
  QStringList opened;
  if (!m_valid) return opened;
  stopFifoWriter();
  bool fileOpened = false;
  bool fifoOpenedForReading = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
    // The descriptor does not block, so an empty queue makes read() return -1 and ends the loop.
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      if (event.wd == m_fileWatch) fileOpened = true;
      if (event.wd == m_fifoWatch && (event.mask & IN_CLOSE_NOWRITE) != 0) fifoOpenedForReading = true;
      // Records vary in length: a header, then event.len bytes of name. For a watch on a file
      // itself the name is empty, so two events lie at offsets 0 and 16.
      at += ssize_t(sizeof(inotify_event) + event.len);
    }
  }
  if (fileOpened) opened.append(filePath());
  if (fifoOpenedForReading) opened.append(fifoPath());
  startFifoWriter();
  return opened;
}

void LocalFileTrap::startFifoWriter() {
  // Reset before the thread starts; left true from the last stop, it would end the new writer
  // after its first open.
  m_releasing = false;
  const QByteArray fifo = QFile::encodeName(fifoPath());
  m_writer = std::thread([this, fifo] {
    for (;;) {
      // Blocks until some reader opens the FIFO: the code under test, or stopFifoWriter().
      const int fd = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);
      // An open interrupted by a signal is tried again; any other error, such as a FIFO that is
      // gone, ends the thread.
      if (fd < 0 && errno != EINTR) return;
      if (fd >= 0) ::close(fd);
      if (m_releasing) return;
    }
  });
}

void LocalFileTrap::stopFifoWriter() {
  // Nothing to stop when the constructor returned early or the writer was joined before.
  if (!m_writer.joinable()) return;
  m_releasing = true;
  // A reader that never blocks (a FIFO opened for reading and writing) lets a waiting writer's open
  // return; it stays open until the writer has ended, so that a writer that was between two opens
  // finds a reader at once too. Being open for writing, its close is not taken for a reader's.
  const int reader = ::open(QFile::encodeName(fifoPath()).constData(), O_RDWR | O_CLOEXEC);
  m_writer.join();
  if (reader >= 0) ::close(reader);
}
