#pragma once
// The "spellchecker" settings section of a profile: the switches of the checking rules and of the
// dictionaries, the chosen dictionaries by name and the number of suggestions.
#include <QStringList>

#include "config/ConfigSectionBase.h"

namespace spell_checker_impl {

class SpellCheckerConfig : public ConfigSectionBase<SpellCheckerConfig> {
 public:
  static const QString ClassName;

  SpellCheckerConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  // The dictionary lists compare as their names joined with ",", so their order matters.
  bool operator==(const SpellCheckerConfig& other) const;
  bool operator!=(const SpellCheckerConfig& other) const { return !(*this == other); }

  bool m_bDisableSpellChecker = false;
  bool m_bCaseSensitive = true;
  bool m_bSplitHyphenatedWords = true;
  bool m_bStripPossessives = false;
  bool m_bCheckRepeatedWords = true;
  bool m_bIgnoreAllCapsWord = false;
  bool m_bIgnoreCappedWord = false;
  bool m_bIgnoreMixedCase = false;
  bool m_bIgnoreMixedDigits = false;
  bool m_bSuggestPhonetic = false;
  bool m_bSuggestSplitWords = true;
  bool m_bSplitContractedWords = false;
  bool m_bSplitWords = false;
  QStringList m_dictionaries;
  qint32 m_maxSuggestCount = 6;
};

}  // namespace spell_checker_impl
