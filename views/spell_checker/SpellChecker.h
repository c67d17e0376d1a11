#pragma once
// The spell checker of one profile, shared by all its editors: checks words, suggests, keeps the
// user dictionary and the ignore list, and cuts texts into words, following the profile's
// "spellchecker" settings. It is a child of the profile named "SpellChecker"; editors find it
// there or make it. configured() asks them to check their texts again: after every change of the
// settings and whenever dictionaries have loaded.
#include <QObject>
#include <QString>
#include <QStringList>

#include "views/spell_checker/SpellCheckerTextTokenizer.h"

class OptionsPage;
class OptionsWidget;
class Profile;

namespace spell_checker_impl {
class SpellCheckerImpl;
}

class SpellChecker : public QObject {
  Q_OBJECT

 public:
  SpellChecker(Profile* profile, QObject* parent);
  ~SpellChecker() override;

  Profile* profile() const;
  // False while spell checking is switched off for the profile.
  bool isEnabled() const;
  // True when spell checking is off or the word is empty.
  bool isWordCorrect(const QString& word) const;
  // Best first; empty when spell checking is off or the word is empty.
  QStringList suggestionList(const QString& word) const;
  void addWordToUserDictionary(const QString& word);
  // Until the settings change next.
  void ignoreWord(const QString& word);
  // The two words are the same ignoring case, with only spaces between them on one line.
  bool isRepeatedWord(const QString& first, const QString& second, const QString& between) const;
  bool isCheckRepeatedWordsEnbaled() const;

  static SpellCheckerTextTokenizer tokenizer(const QString& text, int cursorPosition);
  // The spell checker's page for a profile's options window, which takes it over; makes every
  // profile carry the spell checker's section first.
  static OptionsPage* createOptionsPage(OptionsWidget* widget);
  // Asks for the profile's options window, opened at the spell checker's page.
  static void showOptionsPage(Profile* profile);
  static void prepareDictionaries();

 signals:
  void configured();

 private:
  spell_checker_impl::SpellCheckerImpl* m_impl = nullptr;
};
