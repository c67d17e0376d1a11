#include "views/spell_checker/SpellChecker.h"

#include "views/spell_checker/impl/SpellCheckerImpl.h"

using spell_checker_impl::SpellCheckerImpl;

SpellChecker::SpellChecker(Profile* profile, QObject* parent)
    : QObject(parent), m_impl(new SpellCheckerImpl(profile, this)) {
  // Connected after the implementation is made: its first configured() reaches nobody.
  connect(m_impl, &SpellCheckerImpl::configured, this, &SpellChecker::configured);
}

SpellChecker::~SpellChecker() = default;

Profile* SpellChecker::profile() const { return m_impl->profile(); }

bool SpellChecker::isEnabled() const { return m_impl->isEnabled(); }

bool SpellChecker::isWordCorrect(const QString& word) const { return m_impl->isWordCorrect(word); }

QStringList SpellChecker::suggestionList(const QString& word) const { return m_impl->suggestionList(word); }

void SpellChecker::addWordToUserDictionary(const QString& word) { m_impl->addWordToUserDictionary(word); }

void SpellChecker::ignoreWord(const QString& word) { m_impl->ignoreWord(word); }

bool SpellChecker::isRepeatedWord(const QString& first, const QString& second, const QString& between) const {
  return SpellCheckerImpl::isRepeatedWord(first, second, between);
}

bool SpellChecker::isCheckRepeatedWordsEnbaled() const { return m_impl->isCheckRepeatedWordsEnbaled(); }

SpellCheckerTextTokenizer SpellChecker::tokenizer(const QString& text, int cursorPosition) {
  return SpellCheckerImpl::tokenizer(text, cursorPosition);
}

OptionsPage* SpellChecker::createOptionsPage(OptionsWidget* widget) { return SpellCheckerImpl::createOptionsPage(widget); }

void SpellChecker::showOptionsPage(Profile* profile) { SpellCheckerImpl::showOptionsPage(profile); }

void SpellChecker::prepareDictionaries() { SpellCheckerImpl::prepareDictionaries(); }

#include "views/spell_checker/moc_SpellChecker.cpp"
