#pragma once
// Cuts a text into tokens once, when made, and walks them by ordinal.
#include <QList>
#include <QString>

#include "views/spell_checker/SpellCheckerTextToken.h"
#include "views/spell_checker/impl/SpellCheckerTextTokenCache.h"

namespace spell_checker_impl {

class SpellCheckerTextTokenizerImpl {
 public:
  // The first token returned is the one in which the cursor position lies (the last one for a
  // position at or past the end; the first one for a negative position).
  SpellCheckerTextTokenizerImpl(const QString& text, int cursorPosition);

  const QString& text() const { return m_text; }
  bool hasNextToken() const;
  SpellCheckerTextToken nextToken();
  void stepBack();
  // Start index of the token that nextToken() returns next; -1 when none is left.
  int position() const;

  // The word and separator tokens of a piece of plain text that starts at offset in the whole text.
  static QList<SpellCheckerTextToken> parseNormalTextToTokens(const QString& text, int offset);
  static bool isSeparator(unsigned short c);

 private:
  QString m_text;
  SpellCheckerTextTokenCache m_tokenCache;
  int m_currentIndex = 0;
};

}  // namespace spell_checker_impl
