#pragma once
// Character classes of the checking rules and the merging of the dictionaries' suggestions.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

class SpellCheckerUtil {
 public:
  SpellCheckerUtil() = delete;

  // "a" to "z", or a unit from U+0080 up of category lower-case letter (likewise for the others).
  static bool isLowerCaseLetter(QChar c);
  static bool isUpperCaseLetter(QChar c);
  static bool isDigit(QChar c);
  static bool isArabicChar(const QChar& c);

  // Some unit is an ASCII letter or, from U+0080 up, a letter.
  static bool containsLetters(const QString& text);
  // Fewer than six units, or a lower-case letter among the first five.
  static bool isWordSafe(const QString& text);

  // The suggestions of all lists within maxDistance edits of the word (no limit when negative),
  // nearest first; equal distances keep the lists' order. At most maxCount of them.
  static QStringList mergeSuggestionLists(const QString& word, const QList<QStringList>& lists, int maxCount,
                                          int maxDistance);
};

}  // namespace spell_checker_impl
