#pragma once
// The identity of a loaded dictionary: its record and the settings that change what it answers.
// Sessions of all profiles whose keys are equal share one loaded dictionary.
#include "views/spell_checker/impl/DictionaryInfo.h"

namespace spell_checker_impl {

class SpellCheckerConfig;

class DictionaryKey {
 public:
  DictionaryKey() = default;
  // A Hunspell dictionary takes only the case switch: the other four are options of the SSCE engine.
  DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config);

  DictionaryInfo info() const;
  size_t hashCode(size_t seed) const;
  QString toString() const;

  bool operator==(const DictionaryKey& other) const;
  bool operator!=(const DictionaryKey& other) const { return !(*this == other); }

  bool m_isNull = true;
  QString m_name;
  QString m_dictFilePathName;
  QString m_additionalFilePathName;
  DictionaryInfo::DictionaryType m_type = DictionaryInfo::Ssce;
  bool m_bCaseSensitive = false;
  bool m_bSuggestPhonetic = false;
  bool m_bSplitContractedWords = false;
  bool m_bSplitWords = false;
  bool m_bSuggestSplitWords = false;
};

inline size_t qHash(const DictionaryKey& key, size_t seed = 0) { return key.hashCode(seed); }

}  // namespace spell_checker_impl
