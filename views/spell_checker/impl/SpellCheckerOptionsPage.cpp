/*
 * Builds the controls of the spelling settings and copies values between them and a
 * SpellCheckerConfig. The constructor creates the controls, then lays them out, then watches them
 * for changes; the later steps need the controls of the earlier ones. load() fills the controls
 * from a section and save() writes them back to the profile. Ten check boxes are handled by index,
 * so their creation order, the kOptionSwitches table and the indexes used in the layout have to
 * stay in step.
 */
#include "views/spell_checker/impl/SpellCheckerOptionsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "options_widget/OptionsWidget.h"
#include "views/spell_checker/impl/LanguagesWidget.h"
#include "views/spell_checker/impl/Msg.h"
#include "views/spell_checker/impl/Resources.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace spell_checker_impl {

namespace {

// Limits of the suggestion count that can be chosen here; the section's initial value of 6 lies
// between them.
constexpr int kSuggestCountMinimum = 1;
constexpr int kSuggestCountMaximum = 20;
constexpr int kOptionsPageSpacingInDip = 20;

// The settings behind the option check boxes, in the order of the check boxes.
constexpr bool SpellCheckerConfig::*kOptionSwitches[] = {
    &SpellCheckerConfig::m_bCaseSensitive,     &SpellCheckerConfig::m_bSplitHyphenatedWords,
    &SpellCheckerConfig::m_bStripPossessives,  &SpellCheckerConfig::m_bCheckRepeatedWords,
    &SpellCheckerConfig::m_bIgnoreAllCapsWord, &SpellCheckerConfig::m_bIgnoreCappedWord,
    &SpellCheckerConfig::m_bIgnoreMixedCase,   &SpellCheckerConfig::m_bIgnoreMixedDigits,
    &SpellCheckerConfig::m_bSuggestPhonetic,   &SpellCheckerConfig::m_bSuggestSplitWords,
};

}  // namespace

// A null optionsWidget is accepted here and gives the languages widget a null profile. The group
// boxes come first because the check boxes made in the body take them as parents.
SpellCheckerOptionsPage::SpellCheckerOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_generalOptionsGroupBox(new MGroupBox(Msg::general_options(), this)),
      m_suggestOptionsGroupBox(new MGroupBox(Msg::suggest_options(), this)),
      m_languageDependentOptionsGroupBox(new MGroupBox(Msg::language_dependent_options(), this)),
      m_languagesGroupBox(new MGroupBox(Msg::languages(), this)),
      m_disableSpellCheckerCheckBox(new MCheckBox(Msg::disable_instant_spelling_check(), this)),
      m_languagesWidget(new LanguagesWidget(optionsWidget ? optionsWidget->profile() : nullptr, this)) {
  // These eight become indexes 0 to 7 and must follow the order of kOptionSwitches:
  // ignore_mixed_digits() is the eighth text and m_bIgnoreMixedDigits the eighth switch. Taking
  // addresses works because the Msg functions return references to strings that outlive the loop.
  for (const QString* text : {&Msg::case_sensitive(), &Msg::split_hyphenated_words(), &Msg::strip_possessives(),
                              &Msg::check_repeated_words(), &Msg::ignore_upper_case_words(),
                              &Msg::ignore_capitalized_words(), &Msg::ignore_mixed_case(), &Msg::ignore_mixed_digits()}) {
    m_optionCheckBoxes.append(new MCheckBox(*text, m_generalOptionsGroupBox));
  }
  // Phonetic suggestions get index 8 and split-word suggestions index 9, the last two entries of
  // kOptionSwitches. A new switch inserted before them would shift the indexes that
  // layoutControls() uses.
  m_optionCheckBoxes.append(new MCheckBox(Msg::suggest_phonetic(), m_suggestOptionsGroupBox));
  m_optionCheckBoxes.append(new MCheckBox(Msg::suggest_split_words(), m_suggestOptionsGroupBox));
  m_maxSuggestCountLabel = new QLabel(Msg::max_words_in_suggestion_list_colon(), this);
  m_maxSuggestCountSpinBox = new MSpinBox(this);
  m_splitContractedWordsCheckBox = new MCheckBox(Msg::split_contracted_words(), m_languageDependentOptionsGroupBox);
  m_splitWordsCheckBox = new MCheckBox(Msg::split_words(), m_languageDependentOptionsGroupBox);

  // With a buddy set, a mnemonic in the label's text moves the focus to the spin box.
  m_maxSuggestCountLabel->setBuddy(m_maxSuggestCountSpinBox);
  m_maxSuggestCountSpinBox->setMinimum(kSuggestCountMinimum);
  m_maxSuggestCountSpinBox->setMaximum(kSuggestCountMaximum);

  setIcon(Resources::global()->spellingIcon());
  setTitle(Msg::spelling());
  setResetEnabled(true);
  setAutoSavePolicy(SaveOnApply);
  layoutControls();
  connectControls();
}

SpellCheckerOptionsPage::~SpellCheckerOptionsPage() = default;

// Needs the complete m_optionCheckBoxes list, since it picks the boxes by index. Sizes are given
// in device-independent units and converted for this widget's screen.
void SpellCheckerOptionsPage::layoutControls() {
  const DpiInfo dpi(this);
  auto* page = new QVBoxLayout(this);
  page->setAlignment(Qt::AlignTop);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(dpi.dipToLogicalY(kOptionsPageSpacingInDip));
  const QMargins groupMargins = dpi.dipToLogicalMargins(0, 4, 0, 0);

  auto* languages = new QHBoxLayout(m_languagesGroupBox);
  languages->setContentsMargins(groupMargins);
  languages->addWidget(m_languagesWidget, 1);

  auto* general = new QVBoxLayout(m_generalOptionsGroupBox);
  general->setContentsMargins(groupMargins);
  // Indexes 0 to 7 are the general checking rules; 8 and 9 are placed in other groups below.
  for (int index = 0; index < 8; ++index) general->addWidget(m_optionCheckBoxes.at(index));

  auto* suggest = new QVBoxLayout(m_suggestOptionsGroupBox);
  suggest->setContentsMargins(groupMargins);
  suggest->addWidget(m_optionCheckBoxes.at(9));
  auto* count = new QHBoxLayout();
  count->addWidget(m_maxSuggestCountLabel);
  count->addWidget(m_maxSuggestCountSpinBox);
  // The stretch takes the spare width, so the label and the spin box stay together at the leading
  // edge.
  count->addStretch(1);
  suggest->addLayout(count);

  auto* languageDependent = new QVBoxLayout(m_languageDependentOptionsGroupBox);
  languageDependent->setContentsMargins(groupMargins);
  languageDependent->addWidget(m_splitContractedWordsCheckBox);
  languageDependent->addWidget(m_splitWordsCheckBox);
  // This box was created as a child of the suggestion group. Adding it to this layout moves it to
  // the language-dependent group, so it is enabled and disabled together with that group.
  languageDependent->addWidget(m_optionCheckBoxes.at(8));

  page->addWidget(m_disableSpellCheckerCheckBox);
  page->addWidget(m_languagesGroupBox);
  page->addWidget(m_generalOptionsGroupBox);
  page->addWidget(m_suggestOptionsGroupBox);
  page->addWidget(m_languageDependentOptionsGroupBox);
}

// The languages widget reports changes through its own signal and is connected by itself; the
// plain controls go to watchForChange() as one list. A control left out of that list would not be
// watched for changes here.
void SpellCheckerOptionsPage::connectControls() {
  connect(m_languagesWidget, &LanguagesWidget::changed, this, &SpellCheckerOptionsPage::onOptionChanged);
  QList<QWidget*> controls = {m_disableSpellCheckerCheckBox};
  for (MCheckBox* checkBox : std::as_const(m_optionCheckBoxes)) controls.append(checkBox);
  controls << m_splitContractedWordsCheckBox << m_splitWordsCheckBox << m_maxSuggestCountSpinBox;
  watchForChange(controls);
}

// The languages group depends on the off switch alone. If it were also disabled while no language
// is selected, the first language could never be chosen. The three option groups need both:
// checking on and at least one selected language.
void SpellCheckerOptionsPage::adjustControls() {
  const bool off = m_disableSpellCheckerCheckBox->isChecked();
  const bool optionsApply = !off && !m_languagesWidget->selectedLanguages().isEmpty();
  m_languagesGroupBox->setEnabled(!off);
  for (MGroupBox* group : {m_generalOptionsGroupBox, m_suggestOptionsGroupBox, m_languageDependentOptionsGroupBox}) {
    group->setEnabled(optionsApply);
  }
}

void SpellCheckerOptionsPage::load() { load(SpellCheckerConfig::getFrom(profile())); }

void SpellCheckerOptionsPage::load(const SpellCheckerConfig& config) {
  m_disableSpellCheckerCheckBox->setChecked(config.m_bDisableSpellChecker);
  // The list size is the bound for the table too, so kOptionSwitches needs an entry for each check
  // box. For index 3 the member pointer reads m_bCheckRepeatedWords.
  for (int index = 0; index < m_optionCheckBoxes.size(); ++index) {
    m_optionCheckBoxes.at(index)->setChecked(config.*kOptionSwitches[index]);
  }
  m_splitContractedWordsCheckBox->setChecked(config.m_bSplitContractedWords);
  m_splitWordsCheckBox->setChecked(config.m_bSplitWords);
  m_maxSuggestCountSpinBox->setValue(config.m_maxSuggestCount);
  m_languagesWidget->setSelectedLanguages(config.m_dictionaries);
  // Comes last because it reads the off switch and the selected languages set above.
  adjustControls();
}

void SpellCheckerOptionsPage::save() {
  if (!profile()) return;
  // Starts from the stored section, so anything in it that is not assigned below keeps its value.
  SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile());
  config.m_bDisableSpellChecker = m_disableSpellCheckerCheckBox->isChecked();
  config.m_dictionaries = m_languagesWidget->selectedLanguages();
  for (int index = 0; index < m_optionCheckBoxes.size(); ++index) {
    config.*kOptionSwitches[index] = m_optionCheckBoxes.at(index)->isChecked();
  }
  config.m_bSplitContractedWords = m_splitContractedWordsCheckBox->isChecked();
  config.m_bSplitWords = m_splitWordsCheckBox->isChecked();
  config.m_maxSuggestCount = m_maxSuggestCountSpinBox->value();
  config.saveTo(profile());
}

// Puts the values of a default-constructed section into the controls only; the profile keeps its
// settings until save() runs.
void SpellCheckerOptionsPage::reset() { load(SpellCheckerConfig()); }

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_SpellCheckerOptionsPage.cpp"
