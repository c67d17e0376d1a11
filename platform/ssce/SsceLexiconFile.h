#pragma once
// The lexicon files of our SSCE engine (Ssce.h):
// - ".tlx": UTF-8 text, one word a line (LF or CR LF); blank lines are skipped.
// - ".clx": the words sorted by UTF-16 units and without repeats, each stored as the length of the
//   part it shares with the word before and the UTF-8 bytes of the rest, the whole deflated, behind
//   the magic "QCLX", a format version and the word count. Made by ssce-make-clx or writeCompressed.
#include <QByteArray>
#include <QString>
#include <QStringList>

class SsceLexiconFile {
 public:
  SsceLexiconFile() = delete;

  // The words of a UTF-8 word list: one a line, white space around a word dropped, blank lines
  // and a leading byte-order mark skipped, order kept.
  static QStringList parseWordList(const QByteArray& utf8);

  static QByteArray encodeCompressed(const QStringList& words);
  // False for anything that is not a whole, well-formed compressed lexicon.
  static bool decodeCompressed(const QByteArray& data, QStringList* words);

  // Write through a temporary file; false with a reason when the file cannot be written.
  static bool writeCompressed(const QStringList& words, const QString& path, QString* errorText = nullptr);
  static bool writeText(const QStringList& words, const QString& path, QString* errorText = nullptr);
};
