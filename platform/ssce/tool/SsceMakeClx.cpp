// ssce-make-clx WORD-LIST OUTPUT.clx: makes a compressed lexicon of our SSCE engine from a UTF-8
// word list (one word a line, such as /usr/share/dict/words or a ".tlx" file).
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

#include "platform/ssce/SsceLexiconFile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "Usage: ssce-make-clx WORD-LIST OUTPUT.clx\n");
    return 2;
  }
  QFile input(arguments.at(1));
  if (!input.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "Cannot read %s: %s\n", qPrintable(arguments.at(1)), qPrintable(input.errorString()));
    return 1;
  }
  const QStringList words = SsceLexiconFile::parseWordList(input.readAll());
  QString error;
  if (!SsceLexiconFile::writeCompressed(words, arguments.at(2), &error)) {
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(arguments.at(2)), qPrintable(error));
    return 1;
  }
  std::printf("%lld words read, lexicon written to %s\n", static_cast<long long>(words.size()), qPrintable(arguments.at(2)));
  return 0;
}
