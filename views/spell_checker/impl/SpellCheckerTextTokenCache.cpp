/*
 * Keeps tokens sorted by start index and finds them by ordinal or by text position. The binary
 * searches in insert() and getIndexByCursorPosition() rely on that order.
 */
#include "views/spell_checker/impl/SpellCheckerTextTokenCache.h"

#include <algorithm>

namespace spell_checker_impl {

namespace {

bool startsBefore(const SpellCheckerTextToken& token, int start) { return token.charRange().startIndex() < start; }

}  // namespace

void SpellCheckerTextTokenCache::insert(const SpellCheckerTextToken& token) {
  const int start = token.charRange().startIndex();
  // Tokens arriving in text order take this path and need no search.
  if (m_tokens.isEmpty() || m_tokens.constLast().charRange().startIndex() < start) {
    m_tokens.append(token);
    return;
  }
  // Finds the first token starting at or after start, which is either the one to replace or the
  // place to insert before.
  const auto place = std::lower_bound(m_tokens.begin(), m_tokens.end(), start, startsBefore);
  if (place != m_tokens.end() && place->charRange().startIndex() == start) {
    *place = token;
  } else {
    m_tokens.insert(place, token);
  }
}

SpellCheckerTextToken SpellCheckerTextTokenCache::findTokenByIndex(int ordinal) const {
  if (ordinal < 0 || ordinal >= m_tokens.size()) return SpellCheckerTextToken();
  return m_tokens.at(ordinal);
}

int SpellCheckerTextTokenCache::getIndexByCursorPosition(int position) const {
  const auto after = std::upper_bound(m_tokens.begin(), m_tokens.end(), position,
                                      [](int value, const SpellCheckerTextToken& token) {
                                        return value < token.charRange().startIndex();
                                      });
  // With starts 0, 4 and 5, position 4 finds index 2 and returns 1.
  return std::max(0, int(after - m_tokens.begin()) - 1);
}

}  // namespace spell_checker_impl
