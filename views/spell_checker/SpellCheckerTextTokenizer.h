#pragma once
// Walks the tokens of one text in order (SpellCheckerTextToken): words and single separators, with
// links and e-mail addresses as whole tokens so that they are never checked as words. A value:
// copies walk on independently. Made by SpellChecker::tokenizer.
#include <QString>

#include "views/spell_checker/SpellCheckerTextToken.h"

namespace spell_checker_impl {
class SpellCheckerTextTokenizerImpl;
}

class SpellCheckerTextTokenizer {
 public:
  // A null tokenizer: no text, no tokens.
  SpellCheckerTextTokenizer() = default;
  // Takes ownership.
  explicit SpellCheckerTextTokenizer(spell_checker_impl::SpellCheckerTextTokenizerImpl* impl);
  SpellCheckerTextTokenizer(const SpellCheckerTextTokenizer& other);
  SpellCheckerTextTokenizer& operator=(const SpellCheckerTextTokenizer& other);
  SpellCheckerTextTokenizer(SpellCheckerTextTokenizer&& other) noexcept;
  SpellCheckerTextTokenizer& operator=(SpellCheckerTextTokenizer&& other) noexcept;
  ~SpellCheckerTextTokenizer();

  bool isNull() const { return m_impl == nullptr; }
  const QString& text() const;
  // Start index of the token that nextToken() returns next; -1 when none is left (0 when null).
  int position() const;
  bool hasNextToken() const;
  // The next token, or a null token at the end.
  SpellCheckerTextToken nextToken();
  // Makes nextToken() return the token before again; nothing at the first token.
  void stepBack();

  // Whether a character ends a word: punctuation (but not the apostrophes U+0027 and U+2019), white
  // space, the hyphen, the object replacement character, control characters and mathematical,
  // currency and modifier symbols.
  static bool isSeparator(unsigned short c);

 private:
  spell_checker_impl::SpellCheckerTextTokenizerImpl* m_impl = nullptr;
};
