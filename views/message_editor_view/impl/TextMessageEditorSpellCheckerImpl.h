#pragma once
// The editor's spell checker for one editor view: every question goes to the profile's one shared
// SpellChecker, found among the profile's children or made there.
#include "views/message_editor/TextMessageEditorSpellChecker.h"

class Profile;
class SpellChecker;

namespace text_message_editor_view_impl {

class TextMessageEditorSpellCheckerImpl : public TextMessageEditorSpellChecker {
  Q_OBJECT

 public:
  TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent);

  SpellChecker* spellChecker() const { return m_spellChecker; }

  bool isEnabled() const override;
  bool isWordCorrect(const QString& word) const override;
  QList<QString> suggestionList(const QString& word) const override;
  void addWordToUserDictionary(const QString& word) override;
  QList<TextToken> splitTextIntoTokens(const QString& text) const override;
  void showSpellCheckerOptions() const override;
  void setWordIgnored(const QString& word) override;
  bool isSeparator(unsigned short character) const override;

 private:
  Profile* m_profile;
  SpellChecker* m_spellChecker = nullptr;
};

}  // namespace text_message_editor_view_impl
