#pragma once
// The checking engine of one spell checker configuration: the rules that decide whether a word is
// right, suggestions ranked across the chosen dictionaries, the ignore list and the user
// dictionary. Dictionaries are looked up in the process-wide pool on every use, never kept.
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include "views/spell_checker/impl/DictionaryKey.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/UserDictionary.h"

namespace spell_checker_impl {

class SpellCheckerSession : public QObject {
  Q_OBJECT

 public:
  SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent);
  // Empties the dictionary pool of all profiles: they load again on their next use.
  ~SpellCheckerSession() override;

  bool isWordCorrect(const QString& word) const;
  // Best first; empty for a right word.
  QStringList suggestionList(const QString& word) const;
  void addWordToUserDictionary(const QString& word);
  void ignoreWord(const QString& word);

  // The whole text is a non-negative decimal number.
  static bool stringIsDigit(const QString& text);
  // Whether one of the dictionaries accepts the word.
  bool checkSpelling(const QString& word) const;

  const QList<DictionaryKey>& dictionaryKeys() const { return m_dictionaryKeys; }

 signals:
  void configured();

 private:
  bool isWordCorrectByRules(const QString& word) const;
  bool isHyphenatedWordIncorrect(const QString& word) const;
  bool isMixedCaseWord(const QString& word) const;

  SpellCheckerConfig m_config;
  UserDictionary m_userDictionary;
  QHash<QString, qint32> m_ignoredWords;
  QList<DictionaryKey> m_dictionaryKeys;
};

}  // namespace spell_checker_impl
