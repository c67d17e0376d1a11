/*
 * Combines a dictionary record with the settings that affect its answers into one comparable
 * value. The constructor copies the settings, so later changes to the configuration don't alter a
 * key already used in a hash. Hash, equality and text all go through info() for the record part
 * and add the five switches.
 */
#include "views/spell_checker/impl/DictionaryKey.h"

#include <QHash>

#include "views/spell_checker/impl/SpellCheckerConfig.h"

namespace spell_checker_impl {

DictionaryKey::DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config)
    : m_isNull(info.m_isNull),
      m_name(info.m_name),
      m_dictFilePathName(info.m_dictFilePathName),
      m_additionalFilePathName(info.m_additionalFilePathName),
      m_type(info.m_type),
      m_bCaseSensitive(config.m_bCaseSensitive) {
  // For Hunspell the four switches keep their default false, so two profiles that differ only in
  // m_bSplitWords get equal keys and need one load; for SSCE the same two profiles get different
  // keys.
  if (m_type != DictionaryInfo::Hunspell) {
    m_bSuggestPhonetic = config.m_bSuggestPhonetic;
    m_bSplitContractedWords = config.m_bSplitContractedWords;
    m_bSplitWords = config.m_bSplitWords;
    m_bSuggestSplitWords = config.m_bSuggestSplitWords;
  }
}

// A null key gives a default record whatever its name and paths hold, so those fields don't count
// when null keys are compared or hashed.
DictionaryInfo DictionaryKey::info() const {
  if (m_isNull) return DictionaryInfo();
  return DictionaryInfo(m_name, m_dictFilePathName, m_additionalFilePathName, m_type);
}

// Must use no field that operator== ignores. A new setting that changes a dictionary's answers
// belongs in both, or sessions with different settings would share one dictionary.
size_t DictionaryKey::hashCode(size_t seed) const {
  return info().hashCode(seed) + ::qHash(m_bCaseSensitive, seed) + ::qHash(m_bSuggestPhonetic, seed) +
         ::qHash(m_bSplitContractedWords, seed) + ::qHash(m_bSplitWords, seed) + ::qHash(m_bSuggestSplitWords, seed);
}

QString DictionaryKey::toString() const {
  auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  return QStringLiteral("DictionaryKey[") + info().toString() + QStringLiteral(", m_bCaseSensitive=") +
         flag(m_bCaseSensitive) + QStringLiteral(", m_bSuggestPhonetic=") + flag(m_bSuggestPhonetic) +
         QStringLiteral(", m_bSplitContractedWords=") + flag(m_bSplitContractedWords) +
         QStringLiteral(", m_bSplitWords=") + flag(m_bSplitWords) + QStringLiteral(", m_bSuggestSplitWords=") +
         flag(m_bSuggestSplitWords) + QStringLiteral("]");
}

bool DictionaryKey::operator==(const DictionaryKey& other) const {
  return info() == other.info() && m_bCaseSensitive == other.m_bCaseSensitive &&
         m_bSuggestPhonetic == other.m_bSuggestPhonetic && m_bSplitContractedWords == other.m_bSplitContractedWords &&
         m_bSplitWords == other.m_bSplitWords && m_bSuggestSplitWords == other.m_bSuggestSplitWords;
}

}  // namespace spell_checker_impl
