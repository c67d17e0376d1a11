/*
 * Checks the spell checker's configuration section by itself and inside a profile. The first tests
 * turn a section into Opts and back, which shows the defaults, the stored text of each value and
 * what happens to unusable text. Further tests cover comparison and cloning, and the last one
 * saves through a profile into QSettings, which it clears before and after because those values
 * are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include <memory>

#include "config/ApplicationConfig.h"
#include "support/LogCapture.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"

using spell_checker_impl::SpellCheckerConfig;

namespace {

// The 13 switches in the order in which toOpts() writes them. One test compares that order,
// another flips the switches one by one, so a new switch belongs here at its stored position.
const QStringList kSwitchKeys{
    "m_bDisableSpellChecker", "m_bCaseSensitive",    "m_bSplitHyphenatedWords", "m_bStripPossessives",
    "m_bCheckRepeatedWords",  "m_bIgnoreAllCapsWord", "m_bIgnoreCappedWord",    "m_bIgnoreMixedCase",
    "m_bIgnoreMixedDigits",   "m_bSuggestPhonetic",  "m_bSuggestSplitWords",   "m_bSplitContractedWords",
    "m_bSplitWords"};

// Loads a section from Opts that hold nothing but the dictionary text, so the result shows how
// that text alone is read.
SpellCheckerConfig configFromStoredDictionaries(const QString& stored) {
  Opts opts;
  opts.putString("m_dictionaries", stored);
  SpellCheckerConfig config;
  config.fromOpts(opts);
  return config;
}

}  // namespace

TEST(SpellCheckerConfigTest, DefaultsAndStoredForm) {
  const SpellCheckerConfig config;
  EXPECT_EQ(config.subKey(), "spellchecker");
  EXPECT_EQ(config.className(), "spell_checker_impl::SpellCheckerConfig");
  EXPECT_FALSE(config.m_bDisableSpellChecker);
  EXPECT_TRUE(config.m_bCaseSensitive);
  EXPECT_TRUE(config.m_bSplitHyphenatedWords);
  EXPECT_TRUE(config.m_bCheckRepeatedWords);
  EXPECT_TRUE(config.m_bSuggestSplitWords);
  for (bool off : {config.m_bStripPossessives, config.m_bIgnoreAllCapsWord, config.m_bIgnoreCappedWord,
                   config.m_bIgnoreMixedCase, config.m_bIgnoreMixedDigits, config.m_bSuggestPhonetic,
                   config.m_bSplitContractedWords, config.m_bSplitWords}) {
    EXPECT_FALSE(off);
  }
  EXPECT_EQ(config.m_dictionaries, QStringList{"English (USA)"});
  EXPECT_EQ(config.m_maxSuggestCount, 6);

  const Opts opts = config.toOpts();
  QStringList keys;
  // Collected by index because the order of the entries is part of the check, not just their
  // presence.
  for (int i = 0; i < opts.values().size(); ++i) keys.append(opts.values().entryAt(i).m_key);
  EXPECT_EQ(keys, kSwitchKeys + QStringList({"m_maxSuggestCount", "m_dictionaries"}));
  // The second argument is the fallback for a missing key. It is empty, so an absent value cannot
  // pass for the expected text.
  EXPECT_EQ(opts.getString("m_bCaseSensitive", ""), "TRUE");
  EXPECT_EQ(opts.getString("m_bSplitWords", ""), "FALSE");
  EXPECT_EQ(opts.getString("m_maxSuggestCount", ""), "6");
  EXPECT_EQ(opts.getString("m_dictionaries", ""), "English (USA)");
}

TEST(SpellCheckerConfigTest, DictionaryListSurvivesStoring) {
  SpellCheckerConfig config;
  // An empty list needs a marker of its own, since empty text is read back as the default
  // dictionary. The other lists are joined with commas in the given order, without sorting.
  const struct {
    QStringList names;
    QString stored;
  } cases[] = {
      {{}, "NOTSELECTED"},
      {{"German", "English (USA)"}, "German,English (USA)"},
      {{"Romanian"}, "Romanian"},
  };
  for (const auto& c : cases) {
    config.m_dictionaries = c.names;
    const Opts opts = config.toOpts();
    EXPECT_EQ(opts.getString("m_dictionaries", ""), c.stored);
    // A new section already holds "English (USA)", so the empty case passes only if loading
    // replaces that default with an empty list.
    SpellCheckerConfig loaded;
    loaded.fromOpts(opts);
    EXPECT_EQ(loaded.m_dictionaries, c.names) << c.stored.toStdString();
  }
}

TEST(SpellCheckerConfigTest, MissingBlankOrMalformedDictionaryListMeansTheDefault) {
  EXPECT_EQ(configFromStoredDictionaries("").m_dictionaries, QStringList{"English (USA)"});
  EXPECT_EQ(configFromStoredDictionaries("   ").m_dictionaries, QStringList{"English (USA)"});
  // A stray quote discards the whole text and brings back the default, not just a part of the
  // name.
  EXPECT_EQ(configFromStoredDictionaries("Eng\"lish").m_dictionaries, QStringList{"English (USA)"});
  // The marker is matched with its case, so the lower-case word is taken as the name of a
  // dictionary.
  EXPECT_EQ(configFromStoredDictionaries("notselected").m_dictionaries, QStringList{"notselected"});
  SpellCheckerConfig missing;
  missing.fromOpts(Opts());
  EXPECT_EQ(missing.m_dictionaries, QStringList{"English (USA)"});
}

TEST(SpellCheckerConfigTest, EqualityAndClones) {
  SpellCheckerConfig a;
  SpellCheckerConfig b;
  EXPECT_TRUE(a == b);
  a.m_dictionaries = {"German", "French"};
  b.m_dictionaries = {"French", "German"};
  EXPECT_FALSE(a == b);  // order matters
  // One entry with a comma and two separate entries both join to "German,French", so the sections
  // count as equal.
  b.m_dictionaries = {"German,French"};
  EXPECT_TRUE(a == b);   // compared as joined text
  // Makes both sections the same again, so the suggestion count is the only difference left.
  b = a;
  b.m_maxSuggestCount = 7;
  EXPECT_FALSE(a == b);
  // Each switch is flipped through its stored key, then loaded again. This fails for a switch that
  // is left out of loading or of either comparison.
  for (const QString& key : kSwitchKeys) {
    SpellCheckerConfig changed = a;
    Opts opts = changed.toOpts();
    opts.putBool(key, !opts.getBool(key, false));
    changed.fromOpts(opts);
    EXPECT_FALSE(changed == a) << key.toStdString();
    EXPECT_FALSE(changed.onSubclassEquals(a)) << key.toStdString();
  }

  // clone() returns a plain pointer that the caller owns, so it goes straight into a unique_ptr.
  std::unique_ptr<ConfigSection> clone(a.clone());
  auto& copy = static_cast<SpellCheckerConfig&>(*clone);
  EXPECT_TRUE(copy == a);
  EXPECT_EQ(copy.subKey(), "spellchecker");
  // Changes to the clone must not reach the section it came from, neither in the list nor in a
  // switch.
  copy.m_dictionaries.append("Turkish");
  copy.m_bSplitWords = true;
  EXPECT_EQ(a.m_dictionaries, (QStringList{"German", "French"}));
  EXPECT_FALSE(a.m_bSplitWords);
}

TEST(SpellCheckerConfigTest, ProfileWithoutStoredValuesHasTheDefaults) {
  QSettings().clear();
  {
    ApplicationConfig config;
    // Registered before the profile is created, so the section is known when getFrom() asks the
    // profile for it.
    config.registerProfileConfigSection(SpellCheckerConfig());
    Profile* profile = config.getOrCreateProfile("fresh");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(SpellCheckerConfig::getFrom(profile) == SpellCheckerConfig());

    SpellCheckerConfig chosen;
    chosen.m_dictionaries.clear();
    chosen.m_maxSuggestCount = 3;
    chosen.saveTo(profile);
    // The key is made up of the profile's name, the section's subKey() and the name of the value.
    EXPECT_EQ(QSettings().value("profile/fresh/spellchecker/m_dictionaries").toString(), "NOTSELECTED");
    EXPECT_TRUE(SpellCheckerConfig::getFrom(profile).m_dictionaries.isEmpty());
  }
  {
    LogCapture log;
    // A collection without the section yields the defaults and logs a critical message, which the
    // capture created just before picks up.
    const SpellCheckerConfig& fallback = SpellCheckerConfig::getFrom(ConfigSections());
    EXPECT_TRUE(fallback == SpellCheckerConfig());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "ConfigSection not found by configSectionClassName="));
  }
  // The block above has ended, so the ApplicationConfig is already destroyed when the settings are
  // emptied.
  QSettings().clear();
}
