/*
 * Works the spelling page inside a real options window, mostly by mouse clicks, and compares three
 * places: the controls, the section held by the profile, and the values in QSettings. A test adds
 * dictionaries first, may store a changed section, then opens the page, because the language
 * chooser accepts only names that have a dictionary. Changes stay in the controls until Apply
 * writes them to the section, and one test follows them on into a running spell checker. The
 * fixture starts and ends with empty settings and no user dictionary, so tests do not affect each
 * other. The last test needs no page and compares the texts in the different display languages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "SpellCheckerTestSupport.h"
#include "config/ApplicationConfig.h"
#include "look/MPalette.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/OptionsWidget.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "views/spell_checker/SpellChecker.h"
#include "views/spell_checker/impl/LanguagesListWidget.h"
#include "views/spell_checker/impl/LanguagesWidget.h"
#include "views/spell_checker/impl/Msg.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/SpellCheckerImpl.h"
#include "views/spell_checker/impl/SpellCheckerOptionsPage.h"
#include "views/spell_checker/impl/SpellCheckerSession.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace spell_checker_options_page_test {

using spell_checker_impl::LanguagesListWidget;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerOptionsPage;

// Handling one event can post another, so a single pass may leave work behind; four rounds let
// short chains finish. Objects passed to deleteLater() are a separate matter: outside an event
// loop they wait until TearDown() sends their events explicitly.
void flushEvents() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Clicks near the left edge at half height, so the point lies in the check box whatever its text
// or width.
void clickCheckBox(MCheckBox* checkBox) {
  QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(5, checkBox->height() / 2));
}

// A profile's options window holding the spell checker's page, in a shown host that carries the
// palette. The profile's section holds what the test stored before the window opened.
class SpellCheckerOptionsPageTest : public ::testing::Test {
 protected:
  // The settings are emptied before the profile is created, so "alpha" starts without stored
  // values.
  void SetUp() override {
    QSettings().clear();
    spell_checker_test::removeUserDictionary();
    m_config = std::make_unique<ApplicationConfig>();
    m_profile = m_config->getOrCreateProfile(QStringLiteral("alpha"));
  }
  // Goes from the users to what they use. The host goes first because its widgets work on the
  // profile, then the configuration, and after both the dictionary pool and the stored data.
  void TearDown() override {
    m_host.reset();
    flushEvents();
    m_config.reset();
    // Deletes what is still waiting after deleteLater(), such as the page that store() makes;
    // flushEvents() does not do this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    spell_checker_test::resetDictionaryPool();
    spell_checker_test::removeUserDictionary();
    QSettings().clear();
  }

  void addDictionaries(const QStringList& names) {
    for (const QString& name : names) m_folder.addHunspell(name);
  }

  // The stored section as the test changes it.
  void store(const std::function<void(SpellCheckerConfig&)>& change) {
    // The page is wanted only for its side effect. Without the registration the profile would have
    // no section to read in the next line.
    SpellChecker::createOptionsPage(nullptr)->deleteLater();  // registers the section
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(m_profile);
    change(config);
    config.saveTo(m_profile);
    flushEvents();
  }

  // Builds the window anew and returns its page, or null if the page has another class. It
  // replaces the palette before the host, so a test that opens the page twice resets the host in
  // between.
  SpellCheckerOptionsPage* openPage(bool dark = false) {
    m_palette = std::make_unique<MPalette>();
    if (dark) m_palette->setDarkColors(QColor(0x808080));
    m_host = std::make_unique<QWidget>();
    // The palette is in place before the options window and the page are built inside the host.
    m_palette->setInstanceOn(m_host.get());
    // The host is the parent and deletes the window, which is why the fixture keeps only a
    // QPointer to it.
    m_widget = new OptionsWidget(m_profile, m_host.get());
    auto* box = new QVBoxLayout(m_host.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_widget);
    OptionsPage* page = SpellChecker::createOptionsPage(m_widget);
    m_widget->addOptionsPage(page);
    m_host->resize(760, 720);
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    flushEvents();
    m_page = qobject_cast<SpellCheckerOptionsPage*>(page);
    return m_page;
  }

  // As the window loads its pages (changes of a profile's own sections do not reload it).
  void reload() const {
    // Needed after store() when the page is already open, since the controls would otherwise keep
    // showing the old section.
    m_widget->impl()->load();
    flushEvents();
  }

  // Returns a copy of the profile's section as it is now, so a result kept by a test does not
  // follow later changes.
  SpellCheckerConfig stored() const { return SpellCheckerConfig::getFrom(m_profile); }

  // Clicks the real Apply button, so the test takes the user's path through the window and does
  // not call the page's saving directly.
  void apply() const {
    QTest::mouseClick(m_widget->impl()->pageView()->applyButton(), Qt::LeftButton);
    flushEvents();
  }

  void clickDefault() const {
    QTest::mouseClick(m_page->resetLink(), Qt::LeftButton, {}, m_page->resetLink()->rect().center());
    flushEvents();
  }

  // The pop-up of the language chooser, opened by a click on its label.
  LanguagesListWidget* openLanguagesList() const {
    MLabel* label = m_page->languagesWidget()->label();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, label->height() / 2));
    flushEvents();
    // Searched below the options window, because here the list opens inside it; a chooser without
    // such a window opens a tool window instead. If several lists exist, the last one found is
    // returned, and null if there is none.
    const QList<LanguagesListWidget*> lists = m_widget->findChildren<LanguagesListWidget*>();
    return lists.isEmpty() ? nullptr : lists.last();
  }

  // Returns null for a language that is not offered, so callers pass names for which they have
  // added a dictionary.
  static MCheckBox* checkBoxOf(LanguagesListWidget* list, const QString& language) {
    for (MCheckBox* checkBox : list->checkBoxes()) {
      if (checkBox->text() == language) return checkBox;
    }
    return nullptr;
  }

  // Not the plain opposite of optionGroupsDisabled(): if one group differs from the other two,
  // both functions return false. A test that expects either state therefore fails on a mixed one.
  bool optionGroupsEnabled() const {
    return m_page->generalOptionsGroupBox()->isEnabled() && m_page->suggestOptionsGroupBox()->isEnabled() &&
           m_page->languageDependentOptionsGroupBox()->isEnabled();
  }
  bool optionGroupsDisabled() const {
    return !m_page->generalOptionsGroupBox()->isEnabled() && !m_page->suggestOptionsGroupBox()->isEnabled() &&
           !m_page->languageDependentOptionsGroupBox()->isEnabled();
  }

  // Declared first and so destroyed last, which keeps the dictionary folder until the other
  // members are gone.
  spell_checker_test::TestDictionariesFolder m_folder;
  std::unique_ptr<ApplicationConfig> m_config;
  // Obtained from m_config and not to be used after that is reset.
  Profile* m_profile = nullptr;
  // Stands before m_host, so that the host is also destroyed first when the members are cleaned up
  // without TearDown().
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  QPointer<OptionsWidget> m_widget;
  // Set by openPage() and usable only while the host of that call exists; unlike m_widget it does
  // not turn null by itself.
  SpellCheckerOptionsPage* m_page = nullptr;
};

TEST_F(SpellCheckerOptionsPageTest, ThePageIsMadeBeforeAnySpellCheckerAndFoundByItsName) {
  addDictionaries({"English (USA)", "German"});
  // The profile exists but the section does not, so finding it after openPage() shows that making
  // the page registers it, even for a profile created earlier.
  ASSERT_EQ(m_profile->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName), nullptr);
  SpellCheckerOptionsPage* page = openPage();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(m_profile->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName), nullptr);
  EXPECT_EQ(page->name(), QStringLiteral("spell_checker_impl::SpellCheckerOptionsPage"));
  EXPECT_EQ(page->title(), QStringLiteral("Spelling"));
  EXPECT_EQ(page->autoSavePolicy(), OptionsPage::SaveOnApply);
  EXPECT_FALSE(page->icon().isNull());
  ASSERT_NE(page->resetLink(), nullptr);

  QSignalSpy requested(m_profile, &Profile::showOptionsWidgetRequested);
  SpellChecker::showOptionsPage(m_profile);
  ASSERT_EQ(requested.count(), 1);
  // The page's name travels as the second argument of the signal; this is how the receiver can
  // tell which page to open.
  EXPECT_EQ(requested.at(0).at(1).toString(), page->name());
}

TEST_F(SpellCheckerOptionsPageTest, TheControlsShowTheStoredSection) {
  addDictionaries({"English (USA)", "German"});
  SpellCheckerOptionsPage* page = openPage();
  // Defaults.
  EXPECT_FALSE(page->disableSpellCheckerCheckBox()->isChecked());
  // The order is that of the section's switches after the one that turns checking off. Other tests
  // rely on the same positions: 0 is case sensitivity, 2 possessives, 3 repeated words and 8
  // phonetic suggestions. The last two switches are not in this list and have accessors of their
  // own.
  const QList<bool> defaults = {true, true, false, true, false, false, false, false, false, true};
  for (int i = 0; i < defaults.size(); ++i) EXPECT_EQ(page->optionCheckBoxes().at(i)->isChecked(), defaults.at(i)) << i;
  EXPECT_FALSE(page->splitContractedWordsCheckBox()->isChecked());
  EXPECT_FALSE(page->splitWordsCheckBox()->isChecked());
  EXPECT_EQ(page->maxSuggestCountSpinBox()->value(), 6);
  EXPECT_EQ(page->languagesWidget()->selectedLanguages(), QList<QString>({"English (USA)"}));
  EXPECT_TRUE(optionGroupsEnabled());
  EXPECT_FALSE(page->hasUnsavedChanges());
  EXPECT_EQ(page->maxSuggestCountLabel()->buddy(), page->maxSuggestCountSpinBox());

  // The suggestion count shows bounded to 1 .. 20.
  for (const auto& [storedCount, shown] : {std::pair{0, 1}, std::pair{25, 20}, std::pair{9, 9}}) {
    // The count is copied under a new name because lambdas cannot capture a structured binding
    // directly before C++20.
    store([count = storedCount](SpellCheckerConfig& c) {
      c.m_maxSuggestCount = count;
      c.m_bStripPossessives = true;
      c.m_bSplitWords = true;
      c.m_dictionaries = {"German", "Klingon"};
    });
    reload();
    EXPECT_EQ(page->maxSuggestCountSpinBox()->value(), shown) << storedCount;
    // Neither the bounded count nor the dropped "Klingon" counts as an edit, although the controls
    // now differ from the stored section.
    EXPECT_FALSE(page->hasUnsavedChanges());
  }
  EXPECT_TRUE(page->optionCheckBoxes().at(2)->isChecked());
  EXPECT_TRUE(page->splitWordsCheckBox()->isChecked());
  EXPECT_EQ(page->languagesWidget()->selectedLanguages(), QList<QString>({"German"}));
}

TEST_F(SpellCheckerOptionsPageTest, SwitchingSpellCheckingOffDisablesTheGroups) {
  addDictionaries({"English (USA)", "German"});
  SpellCheckerOptionsPage* page = openPage();
  clickCheckBox(page->disableSpellCheckerCheckBox());
  EXPECT_FALSE(page->languagesGroupBox()->isEnabled());
  EXPECT_TRUE(optionGroupsDisabled());
  // The switch itself has to stay usable, or checking could not be turned on again.
  EXPECT_TRUE(page->disableSpellCheckerCheckBox()->isEnabled());
  EXPECT_TRUE(page->hasUnsavedChanges());
  writeScreenshot(m_host.get(), "spelling-off");

  clickCheckBox(page->disableSpellCheckerCheckBox());
  EXPECT_TRUE(page->languagesGroupBox()->isEnabled());
  EXPECT_TRUE(optionGroupsEnabled());

  // Without a language the options have nothing to apply to; the languages stay choosable.
  page->languagesWidget()->setSelectedLanguages({});
  EXPECT_TRUE(page->languagesGroupBox()->isEnabled());
  EXPECT_TRUE(optionGroupsDisabled());
  // Two clicks turn checking off and on again. The groups stay disabled because they need both
  // conditions, checking switched on and at least one language chosen.
  clickCheckBox(page->disableSpellCheckerCheckBox());
  clickCheckBox(page->disableSpellCheckerCheckBox());
  EXPECT_TRUE(optionGroupsDisabled());
}

TEST_F(SpellCheckerOptionsPageTest, UncheckingTheLastLanguageDisablesTheOptions) {
  addDictionaries({"English (USA)", "German"});
  openPage();
  LanguagesListWidget* list = openLanguagesList();
  ASSERT_NE(list, nullptr);
  // The only chosen language is dropped in the pop-up, and the page reacts at once, without the
  // list being closed.
  clickCheckBox(checkBoxOf(list, "English (USA)"));
  EXPECT_TRUE(m_page->languagesWidget()->selectedLanguages().isEmpty());
  EXPECT_EQ(m_page->languagesWidget()->label()->text(), QStringLiteral("Choose Languages"));
  EXPECT_TRUE(optionGroupsDisabled());
  EXPECT_TRUE(m_page->languagesGroupBox()->isEnabled());
  EXPECT_TRUE(m_page->hasUnsavedChanges());
  // The list is still open, and choosing one language in it is enough to enable the options again.
  clickCheckBox(checkBoxOf(list, "German"));
  EXPECT_TRUE(optionGroupsEnabled());
}

TEST_F(SpellCheckerOptionsPageTest, DefaultFillsTheControlsAndWaitsForApply) {
  addDictionaries({"English (USA)", "German"});
  SpellCheckerOptionsPage* page = openPage();
  // Already the defaults: nothing to save.
  clickDefault();
  EXPECT_FALSE(page->hasUnsavedChanges());

  store([](SpellCheckerConfig& c) {
    c.m_bCaseSensitive = false;
    c.m_maxSuggestCount = 3;
    c.m_dictionaries = {"German"};
  });
  // The page was opened before the section changed, so it has to load the new values first.
  reload();
  // Makes sure the page shows a value that differs from the default; otherwise the checks after
  // the click would prove nothing.
  ASSERT_FALSE(page->optionCheckBoxes().at(0)->isChecked());
  clickDefault();
  EXPECT_TRUE(page->hasUnsavedChanges());
  EXPECT_TRUE(page->optionCheckBoxes().at(0)->isChecked());
  EXPECT_EQ(page->maxSuggestCountSpinBox()->value(), 6);
  EXPECT_EQ(page->languagesWidget()->selectedLanguages(), QList<QString>({"English (USA)"}));
  // The controls already show the defaults, but the profile keeps the old values until Apply.
  EXPECT_FALSE(stored().m_bCaseSensitive);
  EXPECT_EQ(stored().m_dictionaries, QStringList({"German"}));
  apply();
  EXPECT_TRUE(stored().m_bCaseSensitive);
  EXPECT_EQ(stored().m_maxSuggestCount, 6);
  EXPECT_EQ(stored().m_dictionaries, QStringList({"English (USA)"}));
}

TEST_F(SpellCheckerOptionsPageTest, DefaultWithoutTheDefaultDictionaryChoosesNothing) {
  addDictionaries({"German"});
  // Stored before the page is opened, so the page loads it by itself and needs no reload().
  store([](SpellCheckerConfig& c) { c.m_dictionaries = {"German"}; });
  SpellCheckerOptionsPage* page = openPage();
  ASSERT_EQ(page->languagesWidget()->selectedLanguages(), QList<QString>({"German"}));
  // The default asks for "English (USA)", which has no dictionary here. The chooser drops it and
  // ends up empty, which differs from the stored "German" and so counts as an unsaved change.
  clickDefault();
  EXPECT_TRUE(page->languagesWidget()->selectedLanguages().isEmpty());
  EXPECT_TRUE(optionGroupsDisabled());
  EXPECT_TRUE(page->hasUnsavedChanges());
}

TEST_F(SpellCheckerOptionsPageTest, AnEmptyChoiceIsStoredAsNotSelected) {
  addDictionaries({"English (USA)", "German"});
  openPage();
  LanguagesListWidget* list = openLanguagesList();
  ASSERT_NE(list, nullptr);
  clickCheckBox(checkBoxOf(list, "English (USA)"));
  apply();
  EXPECT_TRUE(stored().m_dictionaries.isEmpty());
  EXPECT_EQ(QSettings().value("profile/alpha/spellchecker/m_dictionaries").toString(), QStringLiteral("NOTSELECTED"));
  // Loading again must keep the choice empty. If the stored marker were read like missing text,
  // "English (USA)" would come back.
  m_page->load();
  EXPECT_TRUE(m_page->languagesWidget()->selectedLanguages().isEmpty());
}

TEST_F(SpellCheckerOptionsPageTest, ApplyStoresTheLanguagesInNameOrder) {
  addDictionaries({"English (USA)", "German", "Romanian"});
  // The names are out of order and "Gone" has no dictionary, so the chooser shows a shorter,
  // sorted list.
  store([](SpellCheckerConfig& c) { c.m_dictionaries = {"Romanian", "English (USA)", "Gone"}; });
  SpellCheckerOptionsPage* page = openPage();
  EXPECT_EQ(page->languagesWidget()->selectedLanguages(), QList<QString>({"English (USA)", "Romanian"}));
  // Changes a different option to give the page something to save. The language list is then
  // written as the chooser holds it, sorted and without "Gone", although the user never touched
  // it.
  clickCheckBox(page->optionCheckBoxes().at(3));
  apply();
  EXPECT_EQ(stored().m_dictionaries, QStringList({"English (USA)", "Romanian"}));
  EXPECT_FALSE(stored().m_bCheckRepeatedWords);
}

TEST_F(SpellCheckerOptionsPageTest, SuggestPhoneticIsTheThirdLanguageDependentOption) {
  addDictionaries({"English (USA)"});
  SpellCheckerOptionsPage* page = openPage();
  MCheckBox* phonetic = page->optionCheckBoxes().at(8);
  EXPECT_EQ(phonetic->text(), QStringLiteral("Suggest phonetic (English)"));
  MGroupBox* group = page->languageDependentOptionsGroupBox();
  EXPECT_EQ(phonetic->parentWidget(), group);
  // The position within the group is separate from the index in optionCheckBoxes(): the phonetic
  // box is at 8 there but at 2 in this layout.
  QLayout* layout = group->layout();
  ASSERT_EQ(layout->count(), 3);
  EXPECT_EQ(layout->itemAt(0)->widget(), page->splitContractedWordsCheckBox());
  EXPECT_EQ(layout->itemAt(1)->widget(), page->splitWordsCheckBox());
  EXPECT_EQ(layout->itemAt(2)->widget(), phonetic);
  EXPECT_EQ(page->maxSuggestCountSpinBox()->parentWidget(), page->suggestOptionsGroupBox());
  EXPECT_EQ(page->maxSuggestCountLabel()->parentWidget(), page->suggestOptionsGroupBox());
  clickCheckBox(page->disableSpellCheckerCheckBox());
  // Only the groups are switched off; Qt reports a child as disabled as soon as its parent is.
  EXPECT_FALSE(phonetic->isEnabled());
  EXPECT_FALSE(page->maxSuggestCountSpinBox()->isEnabled());
}

TEST_F(SpellCheckerOptionsPageTest, ChoosingGermanAndApplyingChangesTheVerdicts) {
  addDictionaries({"English (USA)", "German"});
  // The checker is created here before any page, so the registration that making a page would
  // bring has to be done by hand.
  spell_checker_impl::SpellCheckerImpl::registerConfigSection();
  auto* checker = new SpellChecker(m_profile, m_profile);
  checker->setObjectName(QStringLiteral("SpellChecker"));
  auto* session = checker->findChild<spell_checker_impl::SpellCheckerImpl*>()->session();
  ASSERT_NE(session, nullptr);
  // The verdicts below depend on loaded dictionaries, so the test waits for them before asking
  // about a word.
  ASSERT_TRUE(spell_checker_test::waitForDictionaries(session->dictionaryKeys()));
  EXPECT_FALSE(checker->isWordCorrect(QStringLiteral("Haus")));
  EXPECT_TRUE(checker->isWordCorrect(QStringLiteral("house")));

  openPage();
  LanguagesListWidget* list = openLanguagesList();
  ASSERT_NE(list, nullptr);
  // German is added before English is removed, so the choice is never empty in between.
  clickCheckBox(checkBoxOf(list, "German"));
  clickCheckBox(checkBoxOf(list, "English (USA)"));
  EXPECT_EQ(m_page->languagesWidget()->label()->text(), QStringLiteral("German"));
  // The star at the start of the title marks unsaved changes; after Apply it has to be gone.
  EXPECT_TRUE(m_widget->windowTitle().startsWith(QStringLiteral("* Spelling")));
  // Nothing is stored before Apply.
  EXPECT_EQ(stored().m_dictionaries, QStringList({"English (USA)"}));
  EXPECT_FALSE(checker->isWordCorrect(QStringLiteral("Haus")));

  // Created right before Apply, so that signals from the checker's start are not counted. The
  // later check asks for at least one signal and leaves the exact number open.
  QSignalSpy configured(checker, &SpellChecker::configured);
  apply();
  EXPECT_EQ(stored().m_dictionaries, QStringList({"German"}));
  EXPECT_EQ(QSettings().value("profile/alpha/spellchecker/m_dictionaries").toString(), QStringLiteral("German"));
  EXPECT_GE(configured.count(), 1);
  // The session is fetched again instead of using the pointer from before Apply, and its own keys
  // are waited for, since the new choice needs another dictionary.
  session = checker->findChild<spell_checker_impl::SpellCheckerImpl*>()->session();
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(spell_checker_test::waitForDictionaries(session->dictionaryKeys()));
  EXPECT_TRUE(checker->isWordCorrect(QStringLiteral("Haus")));
  EXPECT_FALSE(checker->isWordCorrect(QStringLiteral("recieve")));
  EXPECT_FALSE(m_widget->windowTitle().startsWith('*'));
}

TEST_F(SpellCheckerOptionsPageTest, PicturesOfThePage) {
  addDictionaries({"English (USA)", "German", "French"});
  // The picture is written before it is compared, so it is on disk even when the comparison fails.
  // Grabbing the host also takes in the open language list, which lies inside the options window.
  const auto expectPicture = [this](const QString& name) {
    const QImage picture = m_host->grab().toImage();
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  };
  for (bool dark : {false, true}) {
    const QString palette = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    openPage(dark);
    expectPicture(QStringLiteral("spelling") + palette);
    ASSERT_NE(openLanguagesList(), nullptr);
    expectPicture(QStringLiteral("spelling-languages") + palette);
    // Removes the old window while its palette still exists, because the next openPage() replaces
    // the palette first.
    m_host.reset();
    flushEvents();
  }
}

// The texts have no Romanian wording, so Romanian shows them in English; "Case sensitive" has no
// Spanish one either. Every other language has its own.
TEST(SpellCheckerTextsTest, RomanianShowsEnglishAndSpanishLacksCaseSensitive) {
  using spell_checker_impl::Msg;
  // Holds functions rather than texts, because a text is chosen when its function is called, under
  // the display language set at that moment.
  const QList<const QString& (*)()> texts{&Msg::spelling, &Msg::disable_instant_spelling_check, &Msg::languages,
                                          &Msg::general_options, &Msg::case_sensitive, &Msg::suggest_phonetic};
  QStringList english;
  {
    // The guard lives only in this block, so the English texts are collected before the loop below
    // sets other languages.
    DisplayLanguageGuard guard(Tr::English);
    for (const auto text : texts) english.append(text());
  }
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    for (qsizetype i = 0; i < texts.size(); ++i) {
      // Says whether a wording of its own is expected. Spanish gives false for case_sensitive and
      // true for the other five texts, while English and Romanian give false throughout.
      const bool ownText = language != Tr::English && language != Tr::Romanian &&
                           !(language == Tr::Spanish && texts.at(i) == &Msg::case_sensitive);
      // Works in both directions: it fails when a translation is missing and also when a text
      // expected in English has gained its own wording, in which case the condition above must be
      // adjusted.
      EXPECT_EQ(texts.at(i)() != english.at(i), ownText) << int(language) << " " << english.at(i).toStdString();
    }
  }
}

}  // namespace spell_checker_options_page_test
