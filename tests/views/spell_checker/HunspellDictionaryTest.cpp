/*
 * Runs HunspellDictionary on real files: the build's dictionaries for whole languages, and tiny
 * ones written to a temporary folder for encodings. Each helper puts the paths, the name and the
 * settings into a DictionaryKey and constructs the dictionary directly, with no pool or thread
 * between. The tests follow a word through optional upper-casing, the Romanian letter replacement
 * and the conversion to the dictionary's encoding, and also cover an unsupported encoding and
 * missing files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "SpellCheckerTestSupport.h"
#include "support/LogCapture.h"
#include "views/spell_checker/impl/DictionaryKey.h"
#include "views/spell_checker/impl/HunspellDictionary.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::HunspellDictionary;
using spell_checker_impl::SpellCheckerConfig;

namespace {

// One of the build's dictionaries, under any name, with the case switch given.
std::unique_ptr<HunspellDictionary> buildDictionary(const QString& folder, const QString& code, bool caseSensitive,
                                                    const QString& name = QString()) {
  // The two files share a stem: "German" and "de_DE" give /German/de_DE below the build's folder,
  // to which .dic and .aff are added.
  const QString base = spell_checker_test::buildLexFolder() + "/" + folder + "/" + code;
  SpellCheckerConfig config;
  config.m_bCaseSensitive = caseSensitive;
  // The name can differ from the folder because it affects the lookup: the Romanian letter
  // replacement depends on it.
  return std::make_unique<HunspellDictionary>(DictionaryKey(
      DictionaryInfo(name.isEmpty() ? folder : name, base + ".dic", base + ".aff", DictionaryInfo::Hunspell), config));
}

// A small dictionary in the given encoding: the affix file declares it, the word list is in it.
std::unique_ptr<HunspellDictionary> tinyDictionary(const QTemporaryDir& dir, const QByteArray& declared,
                                                   const QByteArray& wordListBytes) {
  // EXPECT is used because ASSERT works only in functions that return void. Each call overwrites
  // the same two files, so a test finishes with one tiny dictionary before it makes the next.
  QFile aff(dir.filePath("tiny.aff"));
  EXPECT_TRUE(aff.open(QIODevice::WriteOnly));
  aff.write("SET " + declared + "\n");
  aff.close();
  QFile dic(dir.filePath("tiny.dic"));
  EXPECT_TRUE(dic.open(QIODevice::WriteOnly));
  dic.write(wordListBytes);
  // Closing flushes the buffered bytes, which must be on disk before the dictionary is constructed
  // from these paths.
  dic.close();
  return std::make_unique<HunspellDictionary>(
      DictionaryKey(DictionaryInfo("Tiny", dir.filePath("tiny.dic"), dir.filePath("tiny.aff"), DictionaryInfo::Hunspell),
                    SpellCheckerConfig()));
}

}  // namespace

TEST(HunspellDictionaryTest, AmericanEnglishChecksAndSuggests) {
  const auto dictionary = buildDictionary("English (USA)", "en_US", true);
  EXPECT_EQ(dictionary->getCodecName(), "UTF-8");
  EXPECT_TRUE(dictionary->isWordValid("receive"));
  // A lower-case entry may also be written with a capital, but not the reverse: "paris" fails
  // below because the word is a proper name.
  EXPECT_TRUE(dictionary->isWordValid("Receive"));
  EXPECT_FALSE(dictionary->isWordValid("recieve"));
  EXPECT_TRUE(dictionary->createSuggestionList("recieve").contains("receive"));
  EXPECT_TRUE(dictionary->isWordValid("Paris"));
  EXPECT_FALSE(dictionary->isWordValid("paris"));
}

TEST(HunspellDictionaryTest, CaseSwitchUpperCasesTheLookupButNotTheSuggestions) {
  const auto blind = buildDictionary("English (USA)", "en_US", false);
  EXPECT_TRUE(blind->isWordValid("paris"));  // looked up as PARIS
  EXPECT_TRUE(blind->isWordValid("hElLo"));
  // Upper-casing must not make the check accept everything: HELO is still no word.
  EXPECT_FALSE(blind->isWordValid("helo"));
  // Suggestions are made for the word as typed.
  EXPECT_EQ(blind->createSuggestionList("recieve"), buildDictionary("English (USA)", "en_US", true)->createSuggestionList("recieve"));
  // Needed beside the comparison above, which two empty lists would also pass.
  EXPECT_TRUE(blind->createSuggestionList("recieve").contains("receive"));
}

TEST(HunspellDictionaryTest, GermanAndOtherLanguagesLoad) {
  // Most wrong words just add letters to the right one. The Spanish pair differs in the accent
  // alone, so it also shows that accented letters survive the conversion.
  const struct {
    const char* folder;
    const char* code;
    QString right;
    QString wrong;
  } cases[] = {
      {"German", "de_DE", "Haus", "Hauss"},
      {"French", "fr_FR", QStringLiteral("maison"), "maisonn"},
      {"Spanish", "es_ES", QStringLiteral("canción"), "cancion"},
      {"Russian", "ru_RU", QStringLiteral("дом"), QStringLiteral("домм")},
      {"Ukrainian", "uk_UA", QStringLiteral("будинок"), QStringLiteral("будинокк")},
      {"Turkish", "tr_TR", QStringLiteral("ev"), QStringLiteral("evvv")},
      {"Hungarian", "hu_HU", QStringLiteral("ház"), QStringLiteral("házzz")},
  };
  for (const auto& c : cases) {
    const auto dictionary = buildDictionary(c.folder, c.code, true);
    EXPECT_TRUE(dictionary->isWordValid(c.right)) << c.folder;
    EXPECT_FALSE(dictionary->isWordValid(c.wrong)) << c.folder;
  }
}

TEST(HunspellDictionaryTest, RomanianCedillaLettersAreLookedUpWithCommaBelow) {
  // U+0163 has a cedilla, U+021B a comma below. They look nearly alike but are different
  // characters, so without the replacement the lookup of the first would fail.
  const QString cedilla = QStringLiteral("\u0163ar\u0103");  // "ţară" as older keyboards type it
  const QString commaBelow = QStringLiteral("\u021bar\u0103");
  const auto romanian = buildDictionary("Romanian", "ro_RO", true);
  EXPECT_TRUE(romanian->isWordValid(commaBelow));
  EXPECT_TRUE(romanian->isWordValid(cedilla));
  EXPECT_TRUE(romanian->isWordValid(QStringLiteral("\u015fi")));  // "şi"
  // Under another name there is no substitution.
  EXPECT_FALSE(buildDictionary("Romanian", "ro_RO", true, "romanian")->isWordValid(cedilla));
  // Upper-casing comes first, and the capital cedilla letters are not replaced.
  EXPECT_FALSE(buildDictionary("Romanian", "ro_RO", false)->isWordValid(cedilla));
  // Here the capital U+0162 is typed and no upper-casing takes place, which shows that the
  // replacement itself skips capitals.
  EXPECT_FALSE(romanian->isWordValid(QStringLiteral("\u0162ar\u0103")));
}

TEST(HunspellDictionaryTest, DeclaredEncodingChoosesTheCodec) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The first line of a word list is its word count. The letter é takes two bytes here, c3 a9, and
  // the single byte e9 in the Latin-1 list below, so a wrong codec would break the match.
  const auto utf8 = tinyDictionary(dir, "utf-8", "1\ncaf\xc3\xa9\n");
  EXPECT_EQ(utf8->getCodecName(), "UTF-8");
  EXPECT_TRUE(utf8->isWordValid(QStringLiteral("café")));

  const auto latin1 = tinyDictionary(dir, "ISO8859-1", "1\ncaf\xe9\n");
  // The reported name is the codec's own and can differ from the declared spelling: ISO8859-1
  // comes back with a space, just as utf-8 came back in capitals.
  EXPECT_EQ(latin1->getCodecName(), "ISO 8859-1");
  EXPECT_TRUE(latin1->isWordValid(QStringLiteral("café")));
  // Rejecting the plain e shows that the accented byte was really compared and not dropped or
  // simplified.
  EXPECT_FALSE(latin1->isWordValid(QStringLiteral("cafe")));

  const auto koi8 = tinyDictionary(dir, "KOI8-R", "1\n\xc4\xcf\xcd\n");  // "дом"
  EXPECT_EQ(koi8->getCodecName(), "KOI8-R");
  EXPECT_TRUE(koi8->isWordValid(QStringLiteral("дом")));
  // Covers both directions: the typed word is encoded to KOI8-R for the lookup, and the suggestion
  // is decoded back to Unicode.
  EXPECT_EQ(koi8->createSuggestionList(QStringLiteral("домм")), QStringList{QStringLiteral("дом")});
}

TEST(HunspellDictionaryTest, WithoutACodecNoWordIsValidAndNothingIsSuggested) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The capture has to exist before the dictionary is made, so that a message logged during
  // construction is caught.
  LogCapture log;
  const auto unknown = tinyDictionary(dir, "ISO8859-5", "1\nabc\n");
  EXPECT_EQ(unknown->getCodecName(), "");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unsupported dictionary encoding: encoding - ISO8859-5"));
  // The word is in the list and plain ASCII, yet it is refused: without a codec no word is
  // accepted, whatever the files contain.
  EXPECT_FALSE(unknown->isWordValid("abc"));
  EXPECT_TRUE(unknown->createSuggestionList("abd").isEmpty());
}

TEST(HunspellDictionaryTest, MissingFilesAcceptNoWord) {
  // Construction succeeds even though the files do not exist. The result rejects words, unlike the
  // pool's placeholder, which accepts them.
  const auto missing = std::make_unique<HunspellDictionary>(
      DictionaryKey(DictionaryInfo("Gone", "/nonexistent/x.dic", "/nonexistent/x.aff", DictionaryInfo::Hunspell),
                    SpellCheckerConfig()));
  EXPECT_FALSE(missing->isWordValid("hello"));
  EXPECT_TRUE(missing->createSuggestionList("hello").isEmpty());
  const auto empty = std::make_unique<HunspellDictionary>(
      DictionaryKey(DictionaryInfo("Empty", "", "", DictionaryInfo::Hunspell), SpellCheckerConfig()));
  EXPECT_FALSE(empty->isWordValid("hello"));
}
