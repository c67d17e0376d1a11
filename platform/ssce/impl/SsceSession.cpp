#include "platform/ssce/impl/SsceSession.h"

#include <QHash>

#include <algorithm>

#include "platform/ssce/impl/SsceLexicon.h"
#include "platform/ssce/impl/SsceSoundAlike.h"

namespace platform_ssce_impl {

namespace {

// Parts of a run-together word are at least this long, so that stray letters do not make a
// misspelling right ("bthe" is not "b" and "the").
constexpr qsizetype kMinRunTogetherPart = 2;
// Phonetic candidates are ranked by their edit distance, which is counted no further than this.
constexpr int kMaxPhoneticDistance = 20;

bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

bool hasLowerCase(const QString& word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); });
}

bool hasUpperCase(const QString& word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

// Restricted Damerau-Levenshtein distance of two texts, or limit + 1 once it must exceed limit.
int boundedEditDistance(const QString& a, const QString& b, int limit) {
  const qsizetype la = a.size();
  const qsizetype lb = b.size();
  if (std::abs(la - lb) > limit) return limit + 1;
  if (la == 0) return int(lb);
  if (lb == 0) return int(la);
  std::vector<int> rows(3 * size_t(la + 1));
  int* twoBack = rows.data();
  int* previous = twoBack + la + 1;
  int* current = previous + la + 1;
  for (qsizetype j = 0; j <= la; ++j) previous[j] = int(j);
  for (qsizetype i = 1; i <= lb; ++i) {
    current[0] = int(i);
    int rowMinimum = current[0];
    const QChar unitB = b.at(i - 1);
    for (qsizetype j = 1; j <= la; ++j) {
      const QChar unitA = a.at(j - 1);
      const int cost = unitA == unitB ? 0 : 1;
      int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      if (i >= 2 && j >= 2 && unitA == b.at(i - 2) && a.at(j - 2) == unitB) d = std::min(d, twoBack[j - 2] + cost);
      current[j] = d;
      rowMinimum = std::min(rowMinimum, d);
    }
    if (rowMinimum > limit) return limit + 1;
    std::swap(twoBack, previous);
    std::swap(previous, current);
  }
  return std::min(previous[la], limit + 1);
}

// The suggestion written the way the word was typed: all capitals stay all capitals, a capital
// first letter stays capital. Words with capitals of their own keep them.
QString inTypedCase(const QString& typed, const QString& suggestion) {
  if (typed.size() > 1 && hasUpperCase(typed) && !hasLowerCase(typed)) return suggestion.toUpper();
  if (!typed.isEmpty() && typed.at(0).isUpper() && !suggestion.isEmpty() && suggestion.at(0).isLower()) {
    return suggestion.at(0).toUpper() + suggestion.mid(1);
  }
  return suggestion;
}

int maxTypingDistanceForDepth(int depth) {
  if (depth <= 25) return 1;
  if (depth <= 75) return 2;
  return 3;
}

struct Candidate {
  QString word;
  int distance = 0;
  bool keepsFirstLetter = false;
  qsizetype lengthDifference = 0;
  int order = 0;
};

class CandidateList {
 public:
  explicit CandidateList(const QString& typed) : m_typed(typed), m_foldedTyped(typed.toLower()) {}

  void add(const QString& lexiconWord, int distance) {
    const QString word = inTypedCase(m_typed, lexiconWord);
    if (word == m_typed) return;
    const auto found = m_indexByWord.constFind(word);
    if (found != m_indexByWord.constEnd()) {
      Candidate& known = m_candidates[size_t(*found)];
      known.distance = std::min(known.distance, distance);
      return;
    }
    Candidate candidate;
    candidate.word = word;
    candidate.distance = distance;
    candidate.keepsFirstLetter =
        !word.isEmpty() && !m_foldedTyped.isEmpty() && word.at(0).toLower() == m_foldedTyped.at(0);
    candidate.lengthDifference = std::abs(word.size() - m_typed.size());
    candidate.order = int(m_candidates.size());
    m_indexByWord.insert(word, candidate.order);
    m_candidates.push_back(std::move(candidate));
  }

  QList<SsceSuggestion> best(int maxCount) {
    std::sort(m_candidates.begin(), m_candidates.end(), [](const Candidate& a, const Candidate& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      if (a.keepsFirstLetter != b.keepsFirstLetter) return a.keepsFirstLetter;
      if (a.lengthDifference != b.lengthDifference) return a.lengthDifference < b.lengthDifference;
      return a.order < b.order;
    });
    QList<SsceSuggestion> result;
    for (const Candidate& candidate : m_candidates) {
      if (result.size() >= maxCount) break;
      result.append({candidate.word, candidate.distance, std::max(0, 100 - 20 * candidate.distance)});
    }
    return result;
  }

 private:
  QString m_typed;
  QString m_foldedTyped;
  std::vector<Candidate> m_candidates;
  QHash<QString, int> m_indexByWord;
};

}  // namespace

SSCE_S16 SsceSession::addLexicon(std::shared_ptr<const SsceLexicon> lexicon) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lexicons.push_back(std::move(lexicon));
  return SSCE_S16(m_lexicons.size() - 1);
}

int SsceSession::setOption(SSCE_U32 option, bool on) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int earlier = isOn(option) ? 1 : 0;
  m_options = on ? (m_options | option) : (m_options & ~option);
  return earlier;
}

int SsceSession::option(SSCE_U32 option) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return isOn(option) ? 1 : 0;
}

bool SsceSession::isKnown(const QString& word) const {
  if (word.isEmpty()) return false;
  const QString folded = word.toLower();
  auto anyLexicon = [this](auto&& test) {
    return std::any_of(m_lexicons.begin(), m_lexicons.end(), [&test](const auto& lexicon) { return test(*lexicon); });
  };
  if (!isOn(SSCE_CASE_SENSITIVE_OPT)) {
    return anyLexicon([&folded](const SsceLexicon& lexicon) { return lexicon.containsFolded(folded); });
  }
  if (anyLexicon([&word](const SsceLexicon& lexicon) { return lexicon.containsExact(word); })) return true;
  // All capitals, as in a heading, match any spelling of the word.
  if (hasUpperCase(word) && !hasLowerCase(word)) {
    return anyLexicon([&folded](const SsceLexicon& lexicon) { return lexicon.containsFolded(folded); });
  }
  // A capital first letter, as at the start of a sentence, matches the lower-case word.
  if (word.at(0).isUpper() && word.mid(1) == folded.mid(1)) {
    return anyLexicon([&folded](const SsceLexicon& lexicon) { return lexicon.containsExact(folded); });
  }
  return false;
}

bool SsceSession::isContraction(const QString& word) const {
  for (qsizetype i = 1; i + 1 < word.size(); ++i) {
    if (!isApostrophe(word.at(i))) continue;
    // "l'homme": the apostrophe belongs to the first part; "can't": to the second.
    if (isKnown(word.left(i + 1)) && isKnown(word.mid(i + 1))) return true;
    if (isKnown(word.left(i)) && isKnown(word.mid(i))) return true;
  }
  return false;
}

bool SsceSession::isRunTogether(const QString& word) const {
  const qsizetype n = word.size();
  if (n < 2 * kMinRunTogetherPart) return false;
  std::vector<bool> reachable(size_t(n + 1), false);
  reachable[0] = true;
  for (qsizetype end = kMinRunTogetherPart; end <= n; ++end) {
    for (qsizetype start = 0; start + kMinRunTogetherPart <= end && !reachable[size_t(end)]; ++start) {
      if (reachable[size_t(start)] && !(start == 0 && end == n) && isKnown(word.mid(start, end - start))) {
        reachable[size_t(end)] = true;
      }
    }
  }
  return reachable[size_t(n)];
}

bool SsceSession::checkWord(const QString& word) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (word.isEmpty() || isKnown(word)) return true;
  if (isOn(SSCE_SPLIT_CONTRACTED_WORDS_OPT) && isContraction(word)) return true;
  if (isOn(SSCE_SPLIT_WORDS_OPT) && isRunTogether(word)) return true;
  return false;
}

QList<SsceSuggestion> SsceSession::suggest(const QString& word, int depth, int maxCount) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (word.isEmpty() || maxCount <= 0) return {};
  const QString folded = word.toLower();
  const bool byPhonetics = isOn(SSCE_SUGGEST_PHONETIC_OPT);
  const bool byTyping = isOn(SSCE_SUGGEST_TYPOGRAPHICAL_OPT) || !byPhonetics;
  const int maxTypingDistance = maxTypingDistanceForDepth(depth);
  const QString typedKey = byPhonetics ? soundAlikeKey(folded) : QString();

  CandidateList candidates(word);
  for (const auto& lexicon : m_lexicons) {
    const std::vector<QString>* keys = byPhonetics ? &lexicon->soundAlikeKeys() : nullptr;
    for (int i = 0; i < lexicon->size(); ++i) {
      const QString& candidate = lexicon->foldedWord(i);
      if (byTyping) {
        const int distance = boundedEditDistance(folded, candidate, maxTypingDistance);
        if (distance <= maxTypingDistance) {
          candidates.add(lexicon->word(i), distance);
          continue;
        }
      }
      if (keys && !typedKey.isEmpty() && (*keys)[size_t(i)] == typedKey) {
        candidates.add(lexicon->word(i), boundedEditDistance(folded, candidate, kMaxPhoneticDistance));
      }
    }
  }
  if (isOn(SSCE_SUGGEST_SPLIT_WORDS_OPT)) {
    for (qsizetype i = 1; i < word.size(); ++i) {
      const QString left = word.left(i);
      const QString right = word.mid(i);
      if (isKnown(left) && isKnown(right)) candidates.add(left + QLatin1Char(' ') + right, 1);
    }
  }
  return candidates.best(maxCount);
}

}  // namespace platform_ssce_impl
