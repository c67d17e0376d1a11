#pragma once
// A Hunspell dictionary: a ".dic" word list with its ".aff" affix file, in the byte encoding the
// dictionary declares.
#include <memory>

#include "views/spell_checker/impl/Dictionary.h"

class Hunspell;
class QTextCodec;

namespace spell_checker_impl {

class HunspellDictionary : public Dictionary {
 public:
  // Reads the files: on a pool thread.
  explicit HunspellDictionary(const DictionaryKey& key);
  ~HunspellDictionary() override;

  bool isWordValid(const QString& word) const override;
  QStringList createSuggestionList(const QString& word) const override;

  // Qt's name for the declared encoding; empty (logged) for an encoding we have no codec for.
  QString getCodecName() const;

 private:
  std::unique_ptr<Hunspell> m_hunspell;
  bool m_bCaseSensitive = true;
  // Found once, when loaded; null without an engine or for an unknown encoding, and then every
  // word is not valid and nothing is suggested.
  QTextCodec* m_codec = nullptr;
};

}  // namespace spell_checker_impl
