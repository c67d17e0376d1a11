#pragma once
// A trap for code that parses other users' markup: local paths that such markup names, and a way
// to tell afterwards, without any waiting, whether the code under test opened one of them.
//
// - a regular file, watched with inotify: the kernel queues the open or read during the system
//   call, so the events are there as soon as the code under test returns;
// - a FIFO, which a plain document would block on when opening it for reading: a writer thread
//   keeps opening it for writing, so such an open completes at once (and reads end of file)
//   instead of hanging the test. inotify sees such a reader when it closes the FIFO (a close of a
//   descriptor not open for writing: the writer and its release open it for writing). check()
//   releases the writer.
//
// Call check() after the code under test has returned (or after the signal that tells it ran).
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "QtPrinters.h"  // the paths of a failed check() print as text

class LocalFileTrap {
 public:
  LocalFileTrap();
  ~LocalFileTrap();
  LocalFileTrap(const LocalFileTrap&) = delete;
  LocalFileTrap& operator=(const LocalFileTrap&) = delete;

  // False when the folder, the file, the FIFO or the watch could not be made.
  bool isValid() const { return m_valid; }
  QString filePath() const;
  QString fifoPath() const;

  // HTML that makes a plain QTextDocument (or a rich-text label) read each path: style sheet links
  // and imports in its head; CSS backgrounds, table and cell backgrounds and images in its body.
  static QString htmlNaming(const QStringList& paths);
  static QString htmlNaming(const QString& path) { return htmlNaming(QStringList{path}); }
  // Markdown naming the path as an image, and through an HTML block and inline HTML.
  static QString markdownNaming(const QString& path);
  // An SVG that makes Qt's SVG reader open each path: as the picture of an <image> (also as the
  // default its document type declares, and in an SVG nested in a "data:" image), through an
  // <?xml-stylesheet?>, a <use> of another file, and CSS imports and url() in a style element and
  // attribute. Of its own it draws a red square filling its 40 × 40.
  static QByteArray svgNaming(const QStringList& paths);
  // The same, gzip'd (an SVGZ).
  static QByteArray svgzNaming(const QStringList& paths);
  // The above for both traps.
  QString html() const { return htmlNaming(QStringList{filePath(), fifoPath()}); }
  QByteArray svg() const { return svgNaming(QStringList{filePath(), fifoPath()}); }
  QByteArray svgz() const { return svgzNaming(QStringList{filePath(), fifoPath()}); }
  QString markdown() const { return markdownNaming(filePath()) + QStringLiteral("\n\n") + markdownNaming(fifoPath()); }

  // The trap paths opened since the trap was made or last checked; re-arms the trap.
  QStringList check();

 private:
  void startFifoWriter();
  void stopFifoWriter();

  QTemporaryDir m_dir;
  bool m_valid = false;
  int m_inotify = -1;
  std::thread m_writer;
  std::atomic<bool> m_releasing{false};
  int m_fileWatch = -1;
  int m_fifoWatch = -1;
};
