/*
 * Holds the key common to the dictionaries, picks an engine class by the key's type, and supplies
 * the placeholder's fixed answers.
 */
#include "views/spell_checker/impl/Dictionary.h"

#include "views/spell_checker/impl/HunspellDictionary.h"
#include "views/spell_checker/impl/SsceDictionary.h"

namespace spell_checker_impl {

Dictionary::Dictionary(const DictionaryKey& key) : m_key(key) {}

Dictionary::~Dictionary() = default;

// A type outside the enum ends up as SSCE here, whereas CreateDictionaryTask::createByKind answers
// it with a placeholder.
Dictionary* Dictionary::createInstance(const DictionaryKey& key) {
  if (key.m_type == DictionaryInfo::Hunspell) return new HunspellDictionary(key);
  return new SsceDictionary(key);
}

bool DummyDictionary::isWordValid(const QString&) const { return true; }

QStringList DummyDictionary::createSuggestionList(const QString&) const { return {}; }

}  // namespace spell_checker_impl
