#pragma once
// An SSCE dictionary: a compressed ".clx" lexicon with a ".tlx" text lexicon, in one session of
// the SSCE engine (platform/ssce) whose options come from the key.
#include "views/spell_checker/impl/Dictionary.h"

namespace spell_checker_impl {

class SsceDictionary : public Dictionary {
 public:
  // Opens the session and its lexicons: on a pool thread.
  explicit SsceDictionary(const DictionaryKey& key);
  ~SsceDictionary() override;

  bool isWordValid(const QString& word) const override;
  QStringList createSuggestionList(const QString& word) const override;

  // -1 when the dictionary has no session.
  short sessionId() const { return m_sessionId; }

 private:
  bool isWordValidNative(const QString& word) const;
  QStringList createSuggestionListNative(const QString& word) const;

  short m_sessionId = -1;
};

}  // namespace spell_checker_impl
