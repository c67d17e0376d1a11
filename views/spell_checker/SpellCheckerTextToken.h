#pragma once
// One piece of a text cut by the spell checker's tokenizer: a word, a link, an e-mail address or
// a single separator character, with the range of characters it came from.
#include <QString>

#include "core/prime/StartEndRange.h"

class SpellCheckerTextToken {
 public:
  enum TokenType : qint32 {
    TokenTypeWord = 0,
    TokenTypeUrl = 1,
    TokenTypeEmailAddress = 2,
    TokenTypeSeparator = 3,
  };

  SpellCheckerTextToken() = default;
  // A text whose length differs from the range's is refused (logged): the token is then null.
  SpellCheckerTextToken(TokenType type, const QString& data, const StartEndRange& charRange);

  bool isNull() const { return m_isNull; }
  TokenType tokenType() const { return m_tokenType; }
  const QString& data() const { return m_data; }
  const StartEndRange& charRange() const { return m_charRange; }

  QString toString() const;

  bool operator==(const SpellCheckerTextToken& other) const;
  bool operator!=(const SpellCheckerTextToken& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  TokenType m_tokenType = TokenTypeWord;
  QString m_data;
  StartEndRange m_charRange;
};
