#pragma once
// A loaded dictionary: made on a pool thread, then asked on the GUI thread only.
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "views/spell_checker/impl/DictionaryKey.h"

namespace spell_checker_impl {

class Dictionary {
 public:
  explicit Dictionary(const DictionaryKey& key);
  virtual ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  virtual bool isWordValid(const QString& word) const = 0;
  // In the dictionary's own order.
  virtual QStringList createSuggestionList(const QString& word) const = 0;

  const DictionaryKey& key() const { return m_key; }

  // A Hunspell dictionary for kind Hunspell, an SSCE one for any other; the caller owns it.
  static Dictionary* createInstance(const DictionaryKey& key);

 protected:
  DictionaryKey m_key;
};

// Stands in for a dictionary while it loads: every word is right, nothing is suggested, so that
// no word is marked wrong before its dictionary can judge it.
class DummyDictionary : public Dictionary {
 public:
  using Dictionary::Dictionary;

  bool isWordValid(const QString& word) const override;
  QStringList createSuggestionList(const QString& word) const override;
};

}  // namespace spell_checker_impl

Q_DECLARE_METATYPE(spell_checker_impl::Dictionary*)
