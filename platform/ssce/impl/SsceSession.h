#pragma once
// One engine session: its lexicons and option bits, the word check and the suggestion search.
// Each public operation takes the session's own lock.
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/ssce/Ssce.h"

namespace platform_ssce_impl {

class SsceLexicon;

struct SsceSuggestion {
  QString word;
  int distance = 0;
  int score = 0;
};

class SsceSession {
 public:
  // The lexicon's id within the session.
  SSCE_S16 addLexicon(std::shared_ptr<const SsceLexicon> lexicon);
  // The bit's earlier value.
  int setOption(SSCE_U32 option, bool on);
  int option(SSCE_U32 option) const;

  bool checkWord(const QString& word) const;
  // Best first: by edit distance, then words that keep the typed first letter, then those closest
  // in length, then lexicon order. At most maxCount.
  QList<SsceSuggestion> suggest(const QString& word, int depth, int maxCount) const;

 private:
  bool isOn(SSCE_U32 option) const { return (m_options & option) != 0; }
  // The lexicons alone, under the case rule, without splitting.
  bool isKnown(const QString& word) const;
  bool isContraction(const QString& word) const;
  bool isRunTogether(const QString& word) const;

  mutable std::mutex m_mutex;
  SSCE_U32 m_options = 0;
  std::vector<std::shared_ptr<const SsceLexicon>> m_lexicons;
};

}  // namespace platform_ssce_impl
