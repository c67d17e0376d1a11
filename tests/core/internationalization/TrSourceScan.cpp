/*
 * Turns C++ source into a flat list of tokens and searches that list for translated texts, without
 * compiling or running the code. Lexer makes the tokens; Scanner takes them in its constructor,
 * walks them by index and, for each text it meets, fills a map from language to literal that
 * checkText records and checks. Findings and texts pile up in the Scanner, so each entry point
 * near the end builds a new one for its source. clientSourceFiles stands apart: it lists the paths
 * whose contents the callers read and hand in.
 */
#include "TrSourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Other stands for numbers and character literals. Their text is left empty: they keep their
// neighbours apart but match no pattern of the Scanner.
struct Token {
  enum Kind { Identifier, String, Punctuation, Other };
  Kind kind;
  QString text;  // a string literal's contents as written, escapes kept
  int line;
};

bool isIdentifierStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Enough of C++ to find texts: comments and preprocessor include lines are skipped, string literals
// of any prefix are one token each, adjacent literals are joined as the compiler joins them.
class Lexer {
 public:
  explicit Lexer(const QString& source) : m_source(source) {}

  // One pass over the source, in which each branch must move m_pos forward or the loop would not
  // end. The line break is tested before isSpace(), which accepts it as well, because m_line has
  // to count it.
  QList<Token> tokens() {
    QList<Token> result;
    while (m_pos < m_source.size()) {
      const QChar c = m_source.at(m_pos);
      if (c == QLatin1Char('\n')) {
        ++m_line;
        ++m_pos;
      } else if (c.isSpace()) {
        ++m_pos;
      } else if (startsWith("//")) {
        // Stops in front of the line break, so that the loop above counts it.
        skipTo(QStringLiteral("\n"), false);
      } else if (startsWith("/*")) {
        skipTo(QStringLiteral("*/"), true);
      } else if (c == QLatin1Char('#') && atLineStart()) {
        skipDirectiveIfNotDefine(result);
      } else if (isIdentifierStart(c)) {
        readIdentifierOrPrefixedString(result);
      } else if (c == QLatin1Char('"')) {
        appendString(result, readQuoted(QLatin1Char('"')));
      } else if (c == QLatin1Char('\'')) {
        // A character literal is read like a string so that a quote inside it, as in '"', does not
        // open one.
        readQuoted(QLatin1Char('\''));
        result.append({Token::Other, QString(), m_line});
      } else if (c.isDigit()) {
        // The apostrophe of 1'000 belongs to the number; left over, it would be taken for the
        // start of a character literal and swallow the code after it.
        while (m_pos < m_source.size() && (isIdentifierPart(m_source.at(m_pos)) || m_source.at(m_pos) == QLatin1Char('\'') ||
                                           m_source.at(m_pos) == QLatin1Char('.')))
          ++m_pos;
        result.append({Token::Other, QString(), m_line});
      } else if (startsWith("::")) {
        result.append({Token::Punctuation, QStringLiteral("::"), m_line});
        m_pos += 2;
      } else {
        result.append({Token::Punctuation, QString(c), m_line});
        ++m_pos;
      }
    }
    return result;
  }

 private:
  bool startsWith(const char* text) const { return QStringView(m_source).mid(m_pos).startsWith(QLatin1String(text)); }

  // Only blanks may stand before a directive's #. A # further along a line, such as the one that
  // turns a macro argument into a string, stays ordinary punctuation.
  bool atLineStart() const {
    for (qsizetype i = m_pos - 1; i >= 0 && m_source.at(i) != QLatin1Char('\n'); --i) {
      if (!m_source.at(i).isSpace())
        return false;
    }
    return true;
  }

  // Moves to the next occurrence of end, or behind it with pastEnd, and to the end of the source
  // when there is none. The line breaks passed over are added to m_line, which keeps the lines
  // right after a block comment.
  void skipTo(const QString& end, bool pastEnd) {
    const qsizetype found = m_source.indexOf(end, m_pos);
    const qsizetype stop = found < 0 ? m_source.size() : found + (pastEnd ? end.size() : 0);
    m_line += int(QStringView(m_source).mid(m_pos, stop - m_pos).count(QLatin1Char('\n')));
    m_pos = stop;
  }

  // #define bodies are code that may hold texts; every other directive is skipped whole.
  void skipDirectiveIfNotDefine(QList<Token>& result) {
    // \G ties the match to m_pos; without it a #define further down would make any earlier
    // directive look like one.
    static const QRegularExpression define(QStringLiteral("\\G#\\s*define\\b"));
    if (define.match(m_source, m_pos).hasMatch()) {
      // Only the # is consumed, so the loop in tokens() goes on to read the macro's name and body
      // as code.
      result.append({Token::Punctuation, QStringLiteral("#"), m_line});
      ++m_pos;
      return;
    }
    while (m_pos < m_source.size()) {
      const qsizetype end = m_source.indexOf(QLatin1Char('\n'), m_pos);
      if (end < 0) {
        m_pos = m_source.size();
        return;
      }
      // A backslash at the end of the line carries the directive on to the next one, which is then
      // skipped and counted too.
      const bool continued = end > 0 && m_source.at(end - 1) == QLatin1Char('\\');
      m_pos = end;
      if (!continued)
        return;
      ++m_line;
      ++m_pos;
    }
  }

  void readIdentifierOrPrefixedString(QList<Token>& result) {
    const qsizetype start = m_pos;
    while (m_pos < m_source.size() && isIdentifierPart(m_source.at(m_pos)))
      ++m_pos;
    const QString word = m_source.mid(start, m_pos - start);
    static const QSet<QString> prefixes{QStringLiteral("u8"), QStringLiteral("u"), QStringLiteral("U"),
                                        QStringLiteral("L")};
    static const QSet<QString> rawPrefixes{QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"),
                                           QStringLiteral("UR"), QStringLiteral("LR")};
    // A prefix counts only when the quote follows directly; a variable named u or L remains an
    // identifier.
    const bool quoteFollows = m_pos < m_source.size() && m_source.at(m_pos) == QLatin1Char('"');
    if (quoteFollows && prefixes.contains(word)) {
      appendString(result, readQuoted(QLatin1Char('"')));
    } else if (quoteFollows && rawPrefixes.contains(word)) {
      appendString(result, readRaw());
    } else {
      result.append({Token::Identifier, word, m_line});
    }
  }

  // Expects m_pos on the opening quote and leaves it behind the closing one. A backslash takes the
  // next character with it, so "a\"b" is read to its last quote and yields a\"b.
  QString readQuoted(QChar quote) {
    const qsizetype start = ++m_pos;
    while (m_pos < m_source.size() && m_source.at(m_pos) != quote && m_source.at(m_pos) != QLatin1Char('\n'))
      m_pos += m_source.at(m_pos) == QLatin1Char('\\') ? 2 : 1;
    const QString body = m_source.mid(start, m_pos - start);
    ++m_pos;
    return body;
  }

  // Expects m_pos on the quote after the prefix. For R"x(a "b")x" the delimiter is x and the end
  // sought is )x", so the inner quotes and brackets are part of the body. Without an end, the body
  // runs to the end of the source.
  QString readRaw() {
    const qsizetype open = m_source.indexOf(QLatin1Char('('), m_pos);
    const QString delimiter = m_source.mid(m_pos + 1, open - m_pos - 1);
    const QString end = QLatin1Char(')') + delimiter + QLatin1Char('"');
    const qsizetype close = m_source.indexOf(end, open);
    const qsizetype stop = close < 0 ? m_source.size() : close;
    const QString body = m_source.mid(open + 1, stop - open - 1);
    m_line += int(body.count(QLatin1Char('\n')));
    m_pos = stop + end.size();
    return body;
  }

  // Comments and line breaks leave no tokens, so literals split over several lines are still
  // neighbours here and become one token, which keeps the line of the first piece.
  void appendString(QList<Token>& result, const QString& body) {
    if (!result.isEmpty() && result.last().kind == Token::String)
      result.last().text += body;
    else
      result.append({Token::String, body, m_line});
  }

  // A reference, not a copy: the source must outlive the Lexer. Scanner meets this by using a
  // temporary Lexer while it still holds the source.
  const QString& m_source;
  qsizetype m_pos = 0;
  int m_line = 1;
};

struct Language {
  const char* enumerator;  // Tr::German
  const char* member;      // Tr::Texts::de
  const char* name;
};

// The order of this table is the order in which missing languages are listed. The lookups return
// pointers into it, and these are the keys of TextsByLanguage, so a map's entries come in table
// order as well.
constexpr Language kLanguages[] = {
    {"German", "de", "German"},       {"English", "en", "English"},   {"Spanish", "es", "Spanish"},
    {"French", "fr", "French"},       {"Hungarian", "hu", "Hungarian"}, {"Romanian", "ro", "Romanian"},
    {"Russian", "ru", "Russian"},     {"Turkish", "tr", "Turkish"},   {"Ukrainian", "uk", "Ukrainian"},
    {"Chinese", "zh", "Chinese"},
};

const Language* languageOfEnumerator(const QString& enumerator) {
  for (const Language& language : kLanguages) {
    if (enumerator == QLatin1String(language.enumerator))
      return &language;
  }
  return nullptr;
}

const Language* languageOfMember(const QString& member) {
  for (const Language& language : kLanguages) {
    if (member == QLatin1String(language.member))
      return &language;
  }
  return nullptr;
}

// The languages of one text as the scan found them; a language whose value is not one string
// literal maps to a null string.
using TextsByLanguage = QMap<const Language*, QString>;

class Scanner {
 public:
  Scanner(const QString& path, const QString& source) : m_path(path), m_tokens(Lexer(source).tokens()) {}

  // Once a text is recognised, i jumps to its closing brace, so nothing within it is reported a
  // second time. Findings are appended to the member, so a second call on the same Scanner would
  // repeat them.
  QList<TrSourceFinding> scan() {
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
      if (isMapLiteral(i))
        i = scanMapLiteral(i);
      else if (isTexts(i))
        i = scanTexts(i);
      else if (isRuntimeMap(i))
        report(m_tokens.at(i).line, QString(),
               QStringLiteral("assembles the languages of a text at run time; write them as Tr::Texts"));
      else if (isQtTranslation(i))
        report(m_tokens.at(i).line, QString(),
               QStringLiteral("a text for Qt's translation files, which hold no client texts; write it as Tr::Texts"));
    }
    return m_findings;
  }

  // The texts are a by-product of scan(), where checkText records each one, even one that lacks
  // languages.
  QList<TrSourceText> texts() {
    scan();
    return m_texts;
  }

  // Counts designated lists only; map literals are left out. scanTexts also checks each list, so
  // the findings it makes on the way are thrown away.
  int textCount() {
    int count = 0;
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
      if (isTexts(i)) {
        ++count;
        i = scanTexts(i);
      }
    }
    m_findings.clear();
    return count;
  }

 private:
  // An index past the end is simply no match, so patterns can look ahead freely. Looking back
  // needs its own check, since a negative index is not caught here. String tokens never match:
  // code quoted inside a literal is not code.
  bool is(qsizetype i, const char* text) const {
    return i < m_tokens.size() && m_tokens.at(i).kind != Token::String && m_tokens.at(i).text == QLatin1String(text);
  }

  // {{Tr::German, ...}, ...}
  bool isMapLiteral(qsizetype i) const {
    return is(i, "{") && is(i + 1, "{") && is(i + 2, "Tr") && is(i + 3, "::") && i + 4 < m_tokens.size() &&
           languageOfEnumerator(m_tokens.at(i + 4).text);
  }

  // {.de = ..., ...}: any designated list whose first member is a language.
  bool isTexts(qsizetype i) const {
    return is(i, "{") && is(i + 1, ".") && i + 2 < m_tokens.size() && languageOfMember(m_tokens.at(i + 2).text) &&
           is(i + 3, "=");
  }

  // QMap<Tr::LanguageId
  bool isRuntimeMap(qsizetype i) const {
    return is(i, "QMap") && is(i + 1, "<") && is(i + 2, "Tr") && is(i + 3, "::") && is(i + 4, "LanguageId");
  }

  // QCoreApplication::translate("Context", "Text"), tr("Text"), QT_TR_NOOP("Text"), ...: a call
  // that takes the text itself (painter.translate(x, y) does not).
  bool isQtTranslation(qsizetype i) const {
    // The first argument must itself begin with a literal: tr("Name") counts, tr(name) does not.
    const bool takesText = is(i + 1, "(") && i + 2 < m_tokens.size() && m_tokens.at(i + 2).kind == Token::String;
    if (!takesText)
      return false;
    if (is(i, "translate"))
      return i >= 2 && is(i - 1, "::");
    return is(i, "tr") || is(i, "QT_TR_NOOP") || is(i, "QT_TRANSLATE_NOOP") || is(i, "qsTr");
  }

  // Finds the token that closes the bracket at open, with one depth for all three kinds of
  // bracket. Brackets inside strings do not count, as those are String tokens. If nothing closes
  // it, the last token is returned, so callers stay in range.
  qsizetype closing(qsizetype open) const {
    int depth = 0;
    for (qsizetype i = open; i < m_tokens.size(); ++i) {
      const Token& token = m_tokens.at(i);
      if (token.kind != Token::Punctuation)
        continue;
      if (token.text == QLatin1String("{") || token.text == QLatin1String("(") || token.text == QLatin1String("["))
        ++depth;
      else if (token.text == QLatin1String("}") || token.text == QLatin1String(")") ||
               token.text == QLatin1String("]"))
        --depth;
      if (depth == 0)
        return i;
    }
    return m_tokens.size() - 1;
  }

  // The one string literal between first and last (exclusive), wherever it sits in a wrapper such
  // as QStringLiteral(...); null when there is none or more than one.
  QString literalBetween(qsizetype first, qsizetype last) const {
    QString found;
    int count = 0;
    for (qsizetype i = first; i < last; ++i) {
      if (m_tokens.at(i).kind == Token::String) {
        found = m_tokens.at(i).text;
        ++count;
      }
    }
    // Null is reserved for "not one literal", so an empty literal is returned as an empty but
    // non-null string.
    return count == 1 ? (found.isNull() ? QLatin1String("") : found) : QString();
  }

  // Reads entries of the form {Tr::German, value}: with the brace at i, the enumerator is at i + 3
  // and the value starts at i + 5. An entry with an unknown enumerator is passed over, and of two
  // entries for one language the later wins.
  qsizetype scanMapLiteral(qsizetype open) {
    const qsizetype close = closing(open);
    TextsByLanguage texts;
    for (qsizetype i = open + 1; i < close; ++i) {
      if (!is(i, "{"))
        continue;
      const qsizetype entryClose = closing(i);
      if (is(i + 1, "Tr") && is(i + 2, "::") && is(i + 4, ",")) {
        if (const Language* language = languageOfEnumerator(m_tokens.at(i + 3).text))
          texts.insert(language, literalBetween(i + 5, entryClose));
      }
      i = entryClose;
    }
    checkText(m_tokens.at(open).line, texts);
    return close;
  }

  qsizetype scanTexts(qsizetype open) {
    const qsizetype close = closing(open);
    TextsByLanguage texts;
    for (qsizetype i = open + 1; i < close; ++i) {
      if (is(i, ".") && i + 2 < close && is(i + 2, "=")) {
        if (const Language* language = languageOfMember(m_tokens.at(i + 1).text)) {
          // The value runs to the next comma outside brackets. In {.de = f("a", "b"), .en = "c"}
          // the comma inside f(...) is jumped over; the German value then holds two literals and
          // is stored as null, which counts as missing.
          qsizetype end = i + 3;
          while (end < close && !is(end, ","))
            end = is(end, "(") || is(end, "{") ? closing(end) + 1 : end + 1;
          texts.insert(language, literalBetween(i + 3, end));
          i = end;
        }
      }
    }
    checkText(m_tokens.at(open).line, texts, isInSomeLanguages(open) ? SomeLanguages : AllLanguages);
    return close;
  }

  // Tr::inSomeLanguages({.de = ..., .en = ...}): the languages left out show the English text.
  bool isInSomeLanguages(qsizetype open) const {
    return open >= 2 && is(open - 1, "(") && is(open - 2, "inSomeLanguages");
  }

  enum Coverage { AllLanguages, SomeLanguages };

  // Records the text, then checks it. A value that is not one literal is left out of the record
  // but stays in the map as null, so that it is named as missing.
  void checkText(int line, const TextsByLanguage& texts, Coverage coverage = AllLanguages) {
    TrSourceText text{m_path, line, {}};
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
      if (!it->isNull())
        text.byLanguage.insert(QLatin1String(it.key()->name), *it);
    }
    m_texts.append(text);
    const Language* english = languageOfEnumerator(QStringLiteral("English"));
    const QString englishText = texts.value(english);
    QStringList missing;
    for (const Language& language : kLanguages) {
      const auto it = texts.constFind(&language);
      // In SomeLanguages a language is required only if it is English or was written down. {.de =
      // "Symbole", .ru = " "} therefore lacks English, which is absent, and Russian, which is
      // blank, but not French.
      const bool required = coverage == AllLanguages || &language == english || it != texts.constEnd();
      if (required && (it == texts.constEnd() || it->isNull() || it->trimmed().isEmpty()))
        missing.append(QLatin1String(language.name));
    }
    if (!missing.isEmpty())
      report(line, englishText, QStringLiteral("lacks ") + missing.join(QStringLiteral(", ")));
    // Without an English literal there is nothing to compare the other languages with.
    if (englishText.isNull())
      return;
    checkPlaceholders(line, texts, englishText);
    checkCopies(line, texts, englishText);
  }

  // Sorted and without duplicates, so a translation may reorder or repeat them: "%2 of %1, %2"
  // gives %1 and %2.
  static QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
      found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
  }

  void checkPlaceholders(int line, const TextsByLanguage& texts, const QString& englishText) {
    const QStringList expected = placeholders(englishText);
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
      if (it->isNull())
        continue;
      const QStringList found = placeholders(*it);
      if (found != expected)
        report(line, englishText,
               QStringLiteral("%1 has the placeholders {%2} where English has {%3}")
                   .arg(QLatin1String(it.key()->name), found.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
    }
  }

  // A Cyrillic or Chinese text equal to an English one that has words is English left untranslated;
  // the product's name, codes and abbreviations (SMTP, Ok, %1) and markup may stay as they are.
  void checkCopies(int line, const TextsByLanguage& texts, const QString& englishText) {
    // A word needs at least two small letters after an optional first letter: "Save" and "users"
    // are words, "SMTP" and "Ok" are not. Names, tags and entities are removed first, so that
    // letters within them do not count.
    static const QRegularExpression englishWords(QStringLiteral("\\b[A-Za-z]?[a-z]{2,}"));
    static const QRegularExpression names(QStringLiteral("\\bQuelda( Client)?\\b|<[^>]*>|&\\w+;"));
    QString words = englishText;
    words.remove(names);
    if (!englishWords.match(words).hasMatch())
      return;
    for (const char* member : {"ru", "uk", "zh"}) {
      const Language* language = languageOfMember(QLatin1String(member));
      // A missing language gives a null string here, which cannot equal an English text that has
      // words, so it is not named twice.
      if (texts.value(language) == englishText)
        report(line, englishText, QLatin1String(language->name) + QStringLiteral(" is the English text"));
    }
  }

  void report(int line, const QString& english, const QString& problem) {
    m_findings.append({m_path, line, english, problem});
  }

  QString m_path;
  QList<Token> m_tokens;
  QList<TrSourceFinding> m_findings;
  QList<TrSourceText> m_texts;
};

}  // namespace

// The English text is left out when it is null, as it is for run-time maps and Qt translations:
// "file:3: problem" instead of "file:3 "Save": problem".
QString TrSourceFinding::toString() const {
  QString text = file + QLatin1Char(':') + QString::number(line);
  if (!english.isNull())
    text += QStringLiteral(" \"") + english + QLatin1Char('"');
  return text + QStringLiteral(": ") + problem;
}

QList<TrSourceFinding> scanTrSource(const QString& path, const QString& source) { return Scanner(path, source).scan(); }

QList<TrSourceText> readTrTexts(const QString& path, const QString& source) { return Scanner(path, source).texts(); }

int countTrTexts(const QString& source) { return Scanner(QString(), source).textCount(); }

QStringList clientSourceFiles(const QString& root) {
  static const QSet<QString> notClient{QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("scripts"),
                                       QStringLiteral("cmake"), QStringLiteral("build")};
  // Tr itself holds the map that every text becomes.
  static const QSet<QString> definition{QStringLiteral("core/internationalization/Tr.h"),
                                        QStringLiteral("core/internationalization/impl/Tr.cpp")};
  const QDir rootDir(root);
  QStringList files;
  // Only folders directly below root are tried against the names to leave out; a folder named
  // tests deeper down is still read. Sources lying in root itself are not listed.
  for (const QString& top : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (notClient.contains(top) || top.startsWith(QLatin1String("build")))
      continue;
    QDirIterator it(rootDir.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString relative = rootDir.relativeFilePath(it.next());
      if (!definition.contains(relative))
        files.append(relative);
    }
  }
  // The iterator promises no order; sorting keeps the findings in the same order on every machine.
  std::sort(files.begin(), files.end());
  return files;
}
