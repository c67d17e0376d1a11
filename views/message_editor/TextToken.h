#pragma once
// One token of text as the spell checker splits it: a word, a URL, an e-mail address or separators.
#include <QString>
#include <QtGlobal>

class TextToken {
 public:
  // The kinds of the spell checker's tokenizer, in the same order; anything else is a Separator.
  enum Type : qint32 {
    Word = 0,
    Url = 1,
    EmailAddress = 2,
    Separator = 3,
  };

  // The null token: no token.
  TextToken() = default;
  TextToken(Type type, const QString& text, int pos) : isNull(false), type(type), text(text), pos(pos) {}

  // Just behind the token.
  int endPos() const { return pos + int(text.size()); }

  bool operator==(const TextToken& other) const {
    return isNull == other.isNull && type == other.type && text == other.text && pos == other.pos;
  }
  bool operator!=(const TextToken& other) const { return !(*this == other); }

  bool isNull = true;
  Type type = Word;
  QString text;
  // Index of the first character in the text the token was split from.
  int pos = 0;
};
