#pragma once
// The tokens of one text ordered by start index; tokens never overlap, so a start index names one
// token, and a token's ordinal is its place in that order. A sorted list: the tokenizer inserts in
// text order and reads by ordinal, both at constant cost.
#include <QList>

#include "views/spell_checker/SpellCheckerTextToken.h"

namespace spell_checker_impl {

class SpellCheckerTextTokenCache {
 public:
  // Replaces a token with the same start index.
  void insert(const SpellCheckerTextToken& token);
  // The token of that ordinal; a null token when the ordinal is outside 0 to size() - 1.
  SpellCheckerTextToken findTokenByIndex(int ordinal) const;
  // The ordinal of the last token starting at or before the position; 0 for a position before the
  // first token and for an empty cache.
  int getIndexByCursorPosition(int position) const;

  bool isEmpty() const { return m_tokens.isEmpty(); }
  int size() const { return int(m_tokens.size()); }

 private:
  QList<SpellCheckerTextToken> m_tokens;
};

}  // namespace spell_checker_impl
