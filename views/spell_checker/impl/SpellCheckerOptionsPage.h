#pragma once
// The "Spelling" page of a profile's options window: switches spell checking off, chooses the
// languages and sets the checking and suggestion options of the profile's "spellchecker" section.
// Its changes wait for Apply.
#include <QList>

#include "options_widget/OptionsPage.h"

class MCheckBox;
class MGroupBox;
class MSpinBox;
class QLabel;

namespace spell_checker_impl {

class LanguagesWidget;
class SpellCheckerConfig;

class SpellCheckerOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit SpellCheckerOptionsPage(OptionsWidget* optionsWidget);
  ~SpellCheckerOptionsPage() override;

  void adjustControls() override;
  void load() override;
  void save() override;
  void reset() override;
  void load(const SpellCheckerConfig& config);

  MGroupBox* generalOptionsGroupBox() const { return m_generalOptionsGroupBox; }
  MGroupBox* suggestOptionsGroupBox() const { return m_suggestOptionsGroupBox; }
  MGroupBox* languageDependentOptionsGroupBox() const { return m_languageDependentOptionsGroupBox; }
  MGroupBox* languagesGroupBox() const { return m_languagesGroupBox; }
  MCheckBox* disableSpellCheckerCheckBox() const { return m_disableSpellCheckerCheckBox; }
  LanguagesWidget* languagesWidget() const { return m_languagesWidget; }
  // The check boxes of the ten consecutive switches from case sensitivity to split-word
  // suggestions, in that order.
  const QList<MCheckBox*>& optionCheckBoxes() const { return m_optionCheckBoxes; }
  MCheckBox* splitContractedWordsCheckBox() const { return m_splitContractedWordsCheckBox; }
  MCheckBox* splitWordsCheckBox() const { return m_splitWordsCheckBox; }
  QLabel* maxSuggestCountLabel() const { return m_maxSuggestCountLabel; }
  MSpinBox* maxSuggestCountSpinBox() const { return m_maxSuggestCountSpinBox; }

 private:
  void layoutControls();
  void connectControls();

  MGroupBox* m_generalOptionsGroupBox;
  MGroupBox* m_suggestOptionsGroupBox;
  MGroupBox* m_languageDependentOptionsGroupBox;
  MGroupBox* m_languagesGroupBox;
  MCheckBox* m_disableSpellCheckerCheckBox;
  LanguagesWidget* m_languagesWidget;
  QList<MCheckBox*> m_optionCheckBoxes;
  QLabel* m_maxSuggestCountLabel;
  MSpinBox* m_maxSuggestCountSpinBox;
  MCheckBox* m_splitContractedWordsCheckBox;
  MCheckBox* m_splitWordsCheckBox;
};

}  // namespace spell_checker_impl
