#pragma once
// Reads the client's sources for its translated texts and names every text that lacks one of the
// ten languages.
//
// Most texts are function-local statics that exist only once their function ran, so no run of the
// client sees them all; their sources do. Texts written as Tr::Texts cannot lack a language (the
// compiler refuses), so the scan looks at what the compiler cannot check:
// - a map literal of languages ({Tr::German, ...}, ...): every language present, each a literal
//   text that is not blank;
// - a QMap<Tr::LanguageId, ...> in client code: the languages of a text assembled at run time;
// - a text handed to Qt's translation (tr("..."), QCoreApplication::translate(...)), which stays
//   English: Qt's translation files know Qt's own texts only;
// - a text written as Tr::inSomeLanguages({...}) names the languages it has: English and no blank
//   one; the others show the English text;
// - in every text, the placeholders (%1, %2, ...) of each language are those of the English text,
//   and the Russian, Ukrainian and Chinese texts are not the English words copied unchanged.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TrSourceFinding {
  QString file;
  int line = 0;
  QString english;  // the English text, when the finding belongs to one text
  QString problem;

  QString toString() const;
};

// The findings in one source file; path names the file in the findings.
QList<TrSourceFinding> scanTrSource(const QString& path, const QString& source);

// One text as written in a source: each language's literal by the language's English name
// ("German", ...), escapes kept.
struct TrSourceText {
  QString file;
  int line = 0;
  QMap<QString, QString> byLanguage;
};

// The texts of one source file, in both ways of writing them.
QList<TrSourceText> readTrTexts(const QString& path, const QString& source);

// Every .cpp and .h of the client below root (tests, benchmarks, build folders and scripts are not
// the client), as paths relative to root, sorted.
QStringList clientSourceFiles(const QString& root);

// The number of texts written as Tr::Texts that scanTrSource saw in a source, so that a test can
// tell a clean scan from one that read nothing.
int countTrTexts(const QString& source);
