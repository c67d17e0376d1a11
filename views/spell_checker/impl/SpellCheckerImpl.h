#pragma once
// Keeps one checking session that matches the profile's "spellchecker" section, or none while
// spell checking is switched off, and rebuilds it whenever that section changes.
#include <QObject>
#include <QStringList>

#include "views/spell_checker/SpellCheckerTextTokenizer.h"

class OptionsPage;
class OptionsWidget;
class Profile;
class ProfileUpdatedEvent;

namespace spell_checker_impl {

class SpellCheckerSession;

class SpellCheckerImpl : public QObject {
  Q_OBJECT

 public:
  SpellCheckerImpl(Profile* profile, QObject* parent);
  ~SpellCheckerImpl() override;

  Profile* profile() const { return m_profile; }
  bool isEnabled() const { return m_session != nullptr; }
  bool isWordCorrect(const QString& word) const;
  QStringList suggestionList(const QString& word) const;
  void addWordToUserDictionary(const QString& word);
  void ignoreWord(const QString& word);
  static bool isRepeatedWord(const QString& first, const QString& second, const QString& between);
  bool isCheckRepeatedWordsEnbaled() const;

  static SpellCheckerTextTokenizer tokenizer(const QString& text, int cursorPosition);
  static OptionsPage* createOptionsPage(OptionsWidget* widget);
  static void showOptionsPage(Profile* profile);
  static void prepareDictionaries();
  // Makes every profile carry a "spellchecker" section; again changes nothing.
  static void registerConfigSection();

  SpellCheckerSession* session() const { return m_session; }

 signals:
  void configured();

 public slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void configure();

 private:
  Profile* m_profile = nullptr;
  SpellCheckerSession* m_session = nullptr;
};

}  // namespace spell_checker_impl
