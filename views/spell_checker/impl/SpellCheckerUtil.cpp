#include "views/spell_checker/impl/SpellCheckerUtil.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/prime/StringUtil.h"

namespace spell_checker_impl {

bool SpellCheckerUtil::isLowerCaseLetter(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'a' && u <= 'z') return true;
  return u >= 0x80 && c.category() == QChar::Letter_Lowercase;
}

bool SpellCheckerUtil::isUpperCaseLetter(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return true;
  return u >= 0x80 && c.category() == QChar::Letter_Uppercase;
}

bool SpellCheckerUtil::isDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return true;
  return u >= 0x80 && c.category() == QChar::Number_DecimalDigit;
}

bool SpellCheckerUtil::isArabicChar(const QChar& c) {
  const char16_t u = c.unicode();
  return (u >= 0x0600 && u <= 0x06ff) || (u >= 0x0750 && u <= 0x077f) || (u >= 0x08a0 && u <= 0x08ff) ||
         (u >= 0xfb50 && u <= 0xfdff) || (u >= 0xfe70 && u <= 0xfeff);
}

bool SpellCheckerUtil::containsLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
    return u >= 0x80 && c.isLetter();
  });
}

bool SpellCheckerUtil::isWordSafe(const QString& text) {
  if (text.size() < 6) return true;
  return std::any_of(text.begin(), text.begin() + 5, [](QChar c) { return isLowerCaseLetter(c); });
}

QStringList SpellCheckerUtil::mergeSuggestionLists(const QString& word, const QList<QStringList>& lists, int maxCount,
                                                   int maxDistance) {
  if (maxCount <= 0) return {};
  std::vector<std::pair<int, QString>> ranked;
  for (const QStringList& list : lists) {
    for (const QString& suggestion : list) {
      const int distance = StringUtil::damerauLevenshteinDistance(word, suggestion);
      if (maxDistance < 0 || distance <= maxDistance) ranked.emplace_back(distance, suggestion);
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList result;
  for (const auto& entry : ranked) {
    if (result.size() >= maxCount) break;
    result.append(entry.second);
  }
  return result;
}

}  // namespace spell_checker_impl
