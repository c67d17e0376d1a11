#include "views/spell_checker/impl/SpellCheckerConfig.h"

#include "core/prime/CsvUtil.h"

namespace spell_checker_impl {

namespace {

const QString kDictionariesKey = QStringLiteral("m_dictionaries");
const QString kMaxSuggestCountKey = QStringLiteral("m_maxSuggestCount");
// Stored for an empty choice, which a missing or blank value could not tell from the default.
const QString kNoDictionarySelected = QStringLiteral("NOTSELECTED");
const QString kDefaultDictionary = QStringLiteral("English (USA)");
constexpr qint32 kDefaultMaxSuggestCount = 6;

struct SwitchField {
  const char* key;
  bool SpellCheckerConfig::*member;
  bool defaultValue;
};

// In stored order.
const SwitchField kSwitchFields[] = {
    {"m_bDisableSpellChecker", &SpellCheckerConfig::m_bDisableSpellChecker, false},
    {"m_bCaseSensitive", &SpellCheckerConfig::m_bCaseSensitive, true},
    {"m_bSplitHyphenatedWords", &SpellCheckerConfig::m_bSplitHyphenatedWords, true},
    {"m_bStripPossessives", &SpellCheckerConfig::m_bStripPossessives, false},
    {"m_bCheckRepeatedWords", &SpellCheckerConfig::m_bCheckRepeatedWords, true},
    {"m_bIgnoreAllCapsWord", &SpellCheckerConfig::m_bIgnoreAllCapsWord, false},
    {"m_bIgnoreCappedWord", &SpellCheckerConfig::m_bIgnoreCappedWord, false},
    {"m_bIgnoreMixedCase", &SpellCheckerConfig::m_bIgnoreMixedCase, false},
    {"m_bIgnoreMixedDigits", &SpellCheckerConfig::m_bIgnoreMixedDigits, false},
    {"m_bSuggestPhonetic", &SpellCheckerConfig::m_bSuggestPhonetic, false},
    {"m_bSuggestSplitWords", &SpellCheckerConfig::m_bSuggestSplitWords, true},
    {"m_bSplitContractedWords", &SpellCheckerConfig::m_bSplitContractedWords, false},
    {"m_bSplitWords", &SpellCheckerConfig::m_bSplitWords, false},
};

}  // namespace

const QString SpellCheckerConfig::ClassName = QStringLiteral("spell_checker_impl::SpellCheckerConfig");

SpellCheckerConfig::SpellCheckerConfig() : ConfigSectionBase(QStringLiteral("spellchecker")) { fromOpts(Opts()); }

Opts SpellCheckerConfig::toOpts() const {
  Opts opts;
  for (const SwitchField& field : kSwitchFields) opts.putBool(QLatin1String(field.key), this->*field.member);
  opts.putInt32(kMaxSuggestCountKey, m_maxSuggestCount);
  opts.putString(kDictionariesKey, m_dictionaries.isEmpty() ? kNoDictionarySelected : CsvUtil::toCsv(m_dictionaries));
  return opts;
}

void SpellCheckerConfig::fromOpts(const Opts& opts) {
  for (const SwitchField& field : kSwitchFields) {
    this->*field.member = opts.getBool(QLatin1String(field.key), field.defaultValue);
  }
  m_maxSuggestCount = opts.getInt32(kMaxSuggestCountKey, kDefaultMaxSuggestCount);
  const QString dictionaries = opts.getString(kDictionariesKey, QString());
  m_dictionaries.clear();
  if (dictionaries == kNoDictionarySelected) return;
  // A malformed line leaves the list empty, and so does a missing or blank one: the default then.
  CsvUtil::fromCsv(dictionaries, &m_dictionaries);
  if (m_dictionaries.isEmpty()) m_dictionaries = QStringList{kDefaultDictionary};
}

bool SpellCheckerConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const SpellCheckerConfig&>(other);
}

bool SpellCheckerConfig::operator==(const SpellCheckerConfig& other) const {
  for (const SwitchField& field : kSwitchFields) {
    if (this->*field.member != other.*field.member) return false;
  }
  return m_maxSuggestCount == other.m_maxSuggestCount &&
         m_dictionaries.join(QLatin1Char(',')) == other.m_dictionaries.join(QLatin1Char(','));
}

}  // namespace spell_checker_impl
