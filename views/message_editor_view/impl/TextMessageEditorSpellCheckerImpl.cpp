#include "views/message_editor_view/impl/TextMessageEditorSpellCheckerImpl.h"

#include <QTextBoundaryFinder>

#include "config/Profile.h"
#include "views/spell_checker/SpellChecker.h"

namespace text_message_editor_view_impl {

namespace {

const QString kSharedSpellCheckerName = QStringLiteral("SpellChecker");

TextToken::Type textTokenTypeOf(SpellCheckerTextToken::TokenType type) {
  switch (type) {
    case SpellCheckerTextToken::TokenTypeWord:
      return TextToken::Word;
    case SpellCheckerTextToken::TokenTypeUrl:
      return TextToken::Url;
    case SpellCheckerTextToken::TokenTypeEmailAddress:
      return TextToken::EmailAddress;
    default:
      return TextToken::Separator;
  }
}

bool holdsLetter(QStringView text) {
  for (const char32_t codePoint : text.toUcs4()) {
    if (QChar::isLetter(codePoint)) return true;
  }
  return false;
}

// Variation selectors (an emoji's U+FE0F among them) and format characters such as the joiners:
// inside a word they may belong to its script, at its ends they belong to what stands beside it.
bool isSelectorOrJoiner(char32_t codePoint) {
  return (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || (codePoint >= 0xE0100 && codePoint <= 0xE01EF) ||
         QChar::category(codePoint) == QChar::Other_Format;
}

// The code point ending just before text[end], and its length in UTF-16 units.
char32_t codePointBefore(QStringView text, qsizetype end, qsizetype* length) {
  *length = end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
  return text.mid(end - *length, *length).toUcs4().value(0);
}

char32_t codePointAt(QStringView text, qsizetype start, qsizetype* length) {
  *length = start + 1 < text.size() && text[start].isHighSurrogate() && text[start + 1].isLowSurrogate() ? 2 : 1;
  return text.mid(start, *length).toUcs4().value(0);
}

void appendSeparator(QList<TextToken>* tokens, const QString& text, qsizetype start, qsizetype end, int offset) {
  if (end > start) tokens->append(TextToken(TextToken::Separator, text.mid(start, end - start), offset + int(start)));
}

// The tokenizer keeps together whatever is no separator, so that a symbol (©, ™), an emoji or the
// selector left behind an emoticon object would be checked, and marked, as a word. The words of the
// run are cut at Unicode's word boundaries, and only those that hold a letter are words; the rest,
// and a selector or joiner at a word's end, are separators.
void appendWordsOf(QList<TextToken>* tokens, const QString& run, int offset) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Word, run);
  qsizetype start = 0;
  for (qsizetype end = boundaries.toNextBoundary(); end > start; start = end, end = boundaries.toNextBoundary()) {
    if (!holdsLetter(QStringView(run).mid(start, end - start))) {
      appendSeparator(tokens, run, start, end, offset);
      continue;
    }
    qsizetype wordStart = start;
    qsizetype wordEnd = end;
    qsizetype length = 0;
    while (isSelectorOrJoiner(codePointAt(run, wordStart, &length))) wordStart += length;
    while (isSelectorOrJoiner(codePointBefore(run, wordEnd, &length))) wordEnd -= length;
    appendSeparator(tokens, run, start, wordStart, offset);
    tokens->append(TextToken(TextToken::Word, run.mid(wordStart, wordEnd - wordStart), offset + int(wordStart)));
    appendSeparator(tokens, run, wordEnd, end, offset);
  }
}

}  // namespace

TextMessageEditorSpellCheckerImpl::TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent)
    : TextMessageEditorSpellChecker(parent), m_profile(profile) {
  // One checker per profile, shared by the editors of all its rooms; it lives as long as the profile.
  m_spellChecker = profile->findChild<SpellChecker*>(kSharedSpellCheckerName, Qt::FindChildrenRecursively);
  if (!m_spellChecker) {
    m_spellChecker = new SpellChecker(profile, profile);
    m_spellChecker->setObjectName(kSharedSpellCheckerName);
  }
  connect(m_spellChecker, &SpellChecker::configured, this, &TextMessageEditorSpellChecker::configured);
}

bool TextMessageEditorSpellCheckerImpl::isEnabled() const { return m_spellChecker->isEnabled(); }

bool TextMessageEditorSpellCheckerImpl::isWordCorrect(const QString& word) const {
  return m_spellChecker->isWordCorrect(word);
}

QList<QString> TextMessageEditorSpellCheckerImpl::suggestionList(const QString& word) const {
  return m_spellChecker->suggestionList(word);
}

void TextMessageEditorSpellCheckerImpl::addWordToUserDictionary(const QString& word) {
  m_spellChecker->addWordToUserDictionary(word);
  emit configured();
}

QList<TextToken> TextMessageEditorSpellCheckerImpl::splitTextIntoTokens(const QString& text) const {
  QList<TextToken> tokens;
  SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
  while (tokenizer.hasNextToken()) {
    const SpellCheckerTextToken token = tokenizer.nextToken();
    if (token.isNull()) break;
    if (token.tokenType() == SpellCheckerTextToken::TokenTypeWord) {
      appendWordsOf(&tokens, token.data(), token.charRange().startIndex());
      continue;
    }
    tokens.append(TextToken(textTokenTypeOf(token.tokenType()), token.data(), token.charRange().startIndex()));
  }
  return tokens;
}

void TextMessageEditorSpellCheckerImpl::showSpellCheckerOptions() const { SpellChecker::showOptionsPage(m_profile); }

void TextMessageEditorSpellCheckerImpl::setWordIgnored(const QString& word) { m_spellChecker->ignoreWord(word); }

bool TextMessageEditorSpellCheckerImpl::isSeparator(unsigned short character) const {
  return SpellCheckerTextTokenizer::isSeparator(character);
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_TextMessageEditorSpellCheckerImpl.cpp"
