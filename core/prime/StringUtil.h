#pragma once
// Stateless helpers on Qt text (UTF-16 code units; no surrogate or grapheme handling).
#include <QChar>
#include <QString>
#include <QStringList>

class StringUtil {
 public:
  StringUtil() = delete;

  static bool containsAnyOfChars(const QString& text, const QString& chars);
  static bool contains(const QString& text, QChar unit);

  // Trim every unit that occurs in chars; empty chars leave the text whole.
  static QString trimmed(const QString& text, const QString& chars);
  static QString trimmedLeft(const QString& text, const QString& chars);
  static QString trimmedRight(const QString& text, const QString& chars);
  // Trim white space (QChar::isSpace).
  static QString trimmedLeft(const QString& text);
  static QString trimmedRight(const QString& text);

  static QStringList trimmedAll(const QStringList& list);
  static QStringList trimmedLeftAll(const QStringList& list);
  static QStringList trimmedRightAll(const QStringList& list);
  static QStringList toUpperAll(const QStringList& list);
  static QStringList toLowerAll(const QStringList& list);
  static QStringList removeEmptyStrings(const QStringList& list);

  static QString reversed(const QString& text);

  // A name another user chose, as it may be shown or stored: without the characters that reorder
  // or hide what is shown (direction overrides, embeddings, isolates and marks; zero-width and
  // other invisible format characters; control characters and line separators). What is left
  // shows in the order it is stored. A zero-width joiner between two pictographs stays, since it
  // only joins an emoji sequence.
  static QString displaySafe(const QString& text);
  // h = 31 * h + unit over the code units, wrapping.
  static int hashCode(const QString& text);
  static qint64 int64HashCode(const QString& text);

  static QStringList splitTextToLines(const QString& text);
  static QString joinLinesToText(const QStringList& lines);
  static QStringList splitTextToTrimmedNonBlankLines(const QString& text);

  static bool equalsCaseInsensitive(const QString& a, const QString& b);
  static QString fromHtmlEscaped(const QString& text);
  // Reads a UTF-8 text resource; logs and gives false (text untouched) when it cannot.
  static bool loadFromResource(const QString& resourcePathName, QString* text);
  static QStringList splitCamelCase(const QString& identifier);

  // From a compiler signature such as "QString HostPort::toString() const".
  static QString shortClassNameFromFullMethodName(const QString& fullMethodName);
  static QString fullClassNameFromFullMethodName(const QString& fullMethodName);

  // Restricted Damerau-Levenshtein (optimal string alignment) distance.
  static int damerauLevenshteinDistance(const QString& a, const QString& b);
  // Smallest distance between pattern and any substring of text. matched and position (either may
  // be null) receive the best substring and its start when the distance is within maxDistance;
  // otherwise an empty text and -1.
  static int damerauLevenshteinDistanceSubstringMatch(const QString& text, const QString& pattern,
                                                      QString* matched, int* position,
                                                      int maxDistance);
};
