#include "views/message_editor_view/impl/TextMessageEditorSpellCheckerImpl.h"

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
