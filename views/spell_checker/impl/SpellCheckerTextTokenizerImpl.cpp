/*
 * Splits a text into word, separator, URL and e-mail tokens and walks through them from the
 * cursor. The constructor does all the splitting: HrefTokenizer separates links and addresses from
 * normal text, and parseNormalTextToTokens() cuts the normal text further. The tokens go into the
 * cache, and afterwards only m_currentIndex moves, forward with nextToken() and back with
 * stepBack().
 */
#include "views/spell_checker/impl/SpellCheckerTextTokenizerImpl.h"

#include "core/html_util/HrefTokenizer.h"

namespace spell_checker_impl {

namespace {

constexpr char16_t kApostrophe = 0x0027;
constexpr char16_t kRightSingleQuotationMark = 0x2019;
constexpr char16_t kHyphenMinus = 0x002d;
constexpr char16_t kObjectReplacementCharacter = 0xfffc;

bool isWhiteSpaceUnit(char16_t c) {
  if ((c >= 0x0009 && c <= 0x000d) || c == 0x0020 || c == 0x0085 || c == 0x00a0) return true;
  return c >= 0x0080 && QChar(c).isSpace();
}

}  // namespace

SpellCheckerTextTokenizerImpl::SpellCheckerTextTokenizerImpl(const QString& text, int cursorPosition) : m_text(text) {
  const QList<HrefToken> pieces = HrefTokenizer().tokenize(text);
  for (const HrefToken& piece : pieces) {
    const StartEndRange range(piece.startIndex(), piece.endIndex());
    switch (piece.type()) {
      case HrefToken::TypeUrl:
      case HrefToken::TypeWwwUrl:
        // Links are kept whole; as normal text they would break at each dot and slash.
        m_tokenCache.insert(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeUrl, piece.text(), range));
        break;
      case HrefToken::TypeEmailAddress:
        m_tokenCache.insert(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeEmailAddress, piece.text(), range));
        break;
      case HrefToken::TypeTextNormal:
        for (const SpellCheckerTextToken& token : parseNormalTextToTokens(piece.text(), piece.startIndex())) {
          m_tokenCache.insert(token);
        }
        break;
    }
  }
  // In "Hi, Bob" the tokens start at 0, 2, 3 and 4, so cursor position 5 starts the walk at "Bob",
  // ordinal 3.
  if (!m_tokenCache.isEmpty()) m_currentIndex = m_tokenCache.getIndexByCursorPosition(cursorPosition);
}

bool SpellCheckerTextTokenizerImpl::hasNextToken() const { return m_currentIndex < m_tokenCache.size(); }

SpellCheckerTextToken SpellCheckerTextTokenizerImpl::nextToken() {
  if (!hasNextToken()) return SpellCheckerTextToken();
  // The index may grow to size(), which marks the end; stepBack() from there returns to the last
  // token.
  return m_tokenCache.findTokenByIndex(m_currentIndex++);
}

void SpellCheckerTextTokenizerImpl::stepBack() {
  if (m_currentIndex > 0) --m_currentIndex;
}

// The start of the token that nextToken() would return, or -1 at the end.
int SpellCheckerTextTokenizerImpl::position() const {
  if (!hasNextToken()) return -1;
  return m_tokenCache.findTokenByIndex(m_currentIndex).charRange().startIndex();
}

// offset is the place of this piece in the whole text. "don't go" at offset 10 gives the word 10
// to 15, a separator 15 to 16 and the word 16 to 18. Each separator character becomes its own
// token.
QList<SpellCheckerTextToken> SpellCheckerTextTokenizerImpl::parseNormalTextToTokens(const QString& text, int offset) {
  QList<SpellCheckerTextToken> tokens;
  QString word;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    const int position = offset + int(i);
    if (unit == kApostrophe || unit == kRightSingleQuotationMark || !isSeparator(unit)) {
      word.append(QChar(unit));
      continue;
    }
    if (!word.isEmpty()) {
      tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeWord, word,
                                          StartEndRange(position - int(word.size()), position)));
      word.clear();
    }
    tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeSeparator, QString(QChar(unit)),
                                        StartEndRange(position, position + 1)));
  }
  // The last word has no separator after it to close it, so it is added here.
  if (!word.isEmpty()) {
    const int end = offset + int(text.size());
    tokens.append(
        SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeWord, word, StartEndRange(end - int(word.size()), end)));
  }
  return tokens;
}

bool SpellCheckerTextTokenizerImpl::isSeparator(unsigned short c) {
  const char16_t unit = c;
  // Both apostrophes are punctuation in Unicode, so they must be answered before isPunct(), or
  // "don't" would fall apart.
  if (unit == kApostrophe || unit == kRightSingleQuotationMark) return false;
  // The object replacement character belongs to the category Symbol_Other, which the switch below
  // does not treat as a separator.
  if (unit == kHyphenMinus || unit == kObjectReplacementCharacter) return true;
  const QChar ch(unit);
  if (ch.isPunct()) return true;
  if (isWhiteSpaceUnit(unit)) return true;
  switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
      return true;
    // Letters, digits and the halves of surrogate pairs end up here and stay within words.
    default:
      return false;
  }
}

}  // namespace spell_checker_impl
