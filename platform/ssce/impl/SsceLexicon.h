#pragma once
// One loaded lexicon: its words as stored, their lower-case forms and, on first need, their
// sound-alike keys. Immutable once loaded, so sessions share it without a lock.
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/ssce/Ssce.h"

namespace platform_ssce_impl {

class SsceLexicon {
 public:
  // Reads the file; its ending (".clx" or ".tlx", any case) chooses the format. The lexicon, or
  // the engine's error code.
  static SSCE_S16 load(const QString& path, std::shared_ptr<const SsceLexicon>* lexicon);

  explicit SsceLexicon(const QStringList& words);

  bool containsExact(const QString& word) const { return m_exact.contains(word); }
  bool containsFolded(const QString& folded) const { return m_folded.contains(folded); }

  int size() const { return int(m_words.size()); }
  const QString& word(int index) const { return m_words[size_t(index)]; }
  const QString& foldedWord(int index) const { return m_foldedWords[size_t(index)]; }
  // Built on the first call, from whichever thread makes it.
  const std::vector<QString>& soundAlikeKeys() const;

 private:
  std::vector<QString> m_words;
  std::vector<QString> m_foldedWords;
  QSet<QString> m_exact;
  QSet<QString> m_folded;
  mutable std::once_flag m_keysOnce;
  mutable std::vector<QString> m_soundAlikeKeys;
};

}  // namespace platform_ssce_impl
