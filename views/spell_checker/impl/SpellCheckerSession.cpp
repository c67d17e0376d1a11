/*
 * Decides whether words are right and collects suggestions for wrong ones. isWordCorrect() asks
 * the ignore list and the user dictionary first, then the hyphen check, then the ignore rules, and
 * last the chosen dictionaries. suggestionList() starts with the same check. The session holds
 * only keys, so after the shared pool is emptied the next lookup goes through the pool again.
 */
#include "views/spell_checker/impl/SpellCheckerSession.h"

#include <algorithm>

#include "views/spell_checker/impl/DictionariesFolder.h"
#include "views/spell_checker/impl/Dictionary.h"
#include "views/spell_checker/impl/DictionaryPool.h"
#include "views/spell_checker/impl/SpellCheckerUtil.h"

namespace spell_checker_impl {

namespace {

constexpr int kMaxSuggestionDistance = 3;
// The tokenizer keeps apostrophes in words, so a lone one can arrive here as a word.
const QString kApostropheWord = QStringLiteral("'");

// The word without a trailing "'s" or "'" (possessive) for the dictionary check.
QString withoutPossessiveForCheck(const QString& word) {
  // One ending at most is removed: "dog's" gives "dog", "dogs'" gives "dogs", and "x's'" gives
  // "x's".
  if (word.endsWith(QLatin1String("'s"))) return word.chopped(2);
  if (word.endsWith(QLatin1Char('\''))) return word.chopped(1);
  return word;
}

// For suggestions both endings go one after the other: "x's'" becomes "x".
QString withoutPossessiveForSuggestions(QString word) {
  // The single apostrophe must go first, otherwise the "'s" before it would not be at the end.
  if (word.endsWith(QLatin1Char('\''))) word.chop(1);
  if (word.endsWith(QLatin1String("'s"))) word.chop(2);
  return word;
}

}  // namespace

SpellCheckerSession::SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent)
    : QObject(parent), m_config(config) {
  m_ignoredWords.insert(QStringLiteral("-"), 0);
  // Keys follow the order of the available dictionaries, not that of the settings; a chosen name
  // that is not available gets no key.
  for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries()) {
    if (m_config.m_dictionaries.contains(info.m_name)) m_dictionaryKeys.append(DictionaryKey(info, m_config));
  }
  connect(DictionaryPool::global(), &DictionaryPool::changed, this, &SpellCheckerSession::configured);
}

SpellCheckerSession::~SpellCheckerSession() {
  if (DictionaryPool* pool = DictionaryPool::global()) pool->clear();
}

// "12" passes; "12a", the empty text and numbers above 18446744073709551615 do not.
bool SpellCheckerSession::stringIsDigit(const QString& text) {
  bool ok = false;
  text.toULongLong(&ok, 10);
  return ok;
}

// Ignored and user words win over every rule. The early return for an empty word also guarantees
// the rules a first character to read.
bool SpellCheckerSession::isWordCorrect(const QString& word) const {
  if (word.isEmpty() || m_ignoredWords.contains(word) || m_userDictionary.containsWord(word)) return true;
  if (word == kApostropheWord || stringIsDigit(word)) return true;
  if (m_config.m_bSplitHyphenatedWords && isHyphenatedWordIncorrect(word)) return false;
  return isWordCorrectByRules(word);
}

// Can only reject: when both parts pass, the whole word still goes through the rules. The
// recursion ends at once because the parts contain no hyphen, and an empty part, as in "-a-b",
// counts as right.
bool SpellCheckerSession::isHyphenatedWordIncorrect(const QString& word) const {
  const QStringList parts = word.split(QLatin1Char('-'), Qt::KeepEmptyParts);
  // Two parts ("e-mail") are left to the dictionaries as a whole.
  if (parts.size() < 3) return false;
  return !isWordCorrect(parts.at(0)) || !isWordCorrect(parts.at(1));
}

// Needs a non-empty word. "HelLo" is mixed: e, l and o make three lower-case letters and L is one
// other. "Hello" is not, as its capital equals the first character and is not counted.
bool SpellCheckerSession::isMixedCaseWord(const QString& word) const {
  const QChar first = word.at(0);
  int lowerCaseCount = 0;
  int otherCount = 0;
  for (const QChar c : word) {
    if (SpellCheckerUtil::isLowerCaseLetter(c) || c == QLatin1Char('\'')) {
      ++lowerCaseCount;
    } else if (c != first) {
      ++otherCount;
    }
  }
  return lowerCaseCount >= 2 && otherCount >= 1;
}

bool SpellCheckerSession::isWordCorrectByRules(const QString& word) const {
  if (m_config.m_bIgnoreMixedDigits && std::any_of(word.begin(), word.end(), SpellCheckerUtil::isDigit)) return true;
  if (m_config.m_bIgnoreCappedWord && SpellCheckerUtil::isUpperCaseLetter(word.at(0))) return true;
  if (m_config.m_bIgnoreMixedCase && isMixedCaseWord(word)) return true;
  // Arabic letters have no case, so without the second test Arabic words would pass as all
  // capitals.
  if (m_config.m_bIgnoreAllCapsWord && std::none_of(word.begin(), word.end(), [](QChar c) {
        return SpellCheckerUtil::isLowerCaseLetter(c) || SpellCheckerUtil::isArabicChar(c);
      })) {
    return true;
  }
  return checkSpelling(m_config.m_bStripPossessives ? withoutPossessiveForCheck(word) : word);
}

// One accepting dictionary is enough; with no keys the result is false.
bool SpellCheckerSession::checkSpelling(const QString& word) const {
  DictionaryPool* pool = DictionaryPool::global();
  for (const DictionaryKey& key : m_dictionaryKeys) {
    if (pool->find(key)->isWordValid(word)) return true;
  }
  return false;
}

QStringList SpellCheckerSession::suggestionList(const QString& word) const {
  if (isWordCorrect(word)) return {};
  const QString stripped = m_config.m_bStripPossessives ? withoutPossessiveForSuggestions(word) : word;
  DictionaryPool* pool = DictionaryPool::global();
  QList<QStringList> lists;
  for (const DictionaryKey& key : m_dictionaryKeys) lists.append(pool->find(key)->createSuggestionList(stripped));
  // Candidates come from the stripped word, but the merge gets the word as typed.
  QStringList merged =
      SpellCheckerUtil::mergeSuggestionLists(word, lists, m_config.m_maxSuggestCount, kMaxSuggestionDistance);
  // Several dictionaries can offer the same word; the first occurrence stays, so the order holds.
  merged.removeDuplicates();
  return merged;
}

void SpellCheckerSession::addWordToUserDictionary(const QString& word) { m_userDictionary.addWord(word); }

// Only the key matters, the 0 is never read. The entry lasts as long as this session.
void SpellCheckerSession::ignoreWord(const QString& word) { m_ignoredWords.insert(word, 0); }

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_SpellCheckerSession.cpp"
