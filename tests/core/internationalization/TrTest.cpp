/*
 * Reads texts under changing display languages and compares the result with the text of that
 * language, with the English one, or with one shared null string when neither can be used. The
 * display language belongs to the whole process, so the fixture puts it back to English around
 * each test, and a test may change it freely. Other tests hold the language table to fixed ids,
 * codes and names, and check what unknown codes and ids return and log. The last test reads a text
 * from a second thread.
 */
#include <gtest/gtest.h>

#include <QThread>

#include "core/internationalization/Tr.h"
#include "support/LogCapture.h"

namespace {

// Every test starts and ends in English: the display language is process-wide.
class TrTest : public ::testing::Test {
 protected:
  void SetUp() override { Tr::setDisplayLanguage(Tr::English); }
  void TearDown() override { Tr::setDisplayLanguage(Tr::English); }
};

// Five of the ten languages have a text. Spanish, Hungarian, Romanian, Turkish and Ukrainian have
// none, so reading under one of them shows the English fallback.
const QMap<Tr::LanguageId, QString> kFiveLanguages{
    {Tr::German, "Hallo"}, {Tr::English, "Hello"}, {Tr::French, "Bonjour"}, {Tr::Russian, "Привет"},
    {Tr::Chinese, "你好"}};

namespace Msg {
// The static object is built on the first call and lives until the program ends, so the returned
// reference stays valid. text() runs again on each call, which lets the result follow the
// language.
const QString& greeting() {
  static const Tr tr(kFiveLanguages);
  return tr.text();
}
}  // namespace Msg

TEST_F(TrTest, StartsInEnglish) {
  // Before any test changed it, and after the reset of the fixture.
  EXPECT_EQ(Tr::displayLanguage(), Tr::English);
}

TEST_F(TrTest, DisplayLanguageWithEnglishFallback) {
  const Tr tr(kFiveLanguages);
  struct Case {
    Tr::LanguageId language;
    QString expected;
  };
  // Languages with and without a text are mixed, so a fallback that stuck after Spanish would show
  // at German.
  const Case cases[] = {
      {Tr::Russian, "Привет"}, {Tr::Spanish, "Hello"}, {Tr::German, "Hallo"},   {Tr::English, "Hello"},
      {Tr::Chinese, "你好"},   {Tr::Turkish, "Hello"}, {Tr::French, "Bonjour"}, {Tr::Ukrainian, "Hello"},
  };
  for (const Case& c : cases) {
    Tr::setDisplayLanguage(c.language);
    EXPECT_EQ(Tr::displayLanguage(), c.language);
    EXPECT_EQ(tr.text(), c.expected) << int(c.language);
  }
}

// The ten-language form puts each named member under its own language.
TEST_F(TrTest, TextsGiveEachLanguageItsNamedMember) {
  const Tr tr({.de = "Ja", .en = "Yes", .es = "Sí", .fr = "Oui", .hu = "Igen", .ro = "Da", .ru = "Да", .tr = "Evet",
               .uk = "Так", .zh = "是"});
  // Indexed by the numeric id, so the order must be that of ids 0 to 9, which the LanguageTable
  // test checks.
  const QStringList expected{"Ja", "Yes", "Sí", "Oui", "Igen", "Da", "Да", "Evet", "Так", "是"};
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    EXPECT_EQ(tr.text(), expected.at(language)) << int(language);
  }
}

// A text in some languages keeps those it names and shows English in the others.
TEST_F(TrTest, SomeTextsShowEnglishInTheLanguagesLeftOut) {
  const Tr tr = Tr::inSomeLanguages({.de = "Symbole", .en = "Symbols", .ru = "Символы", .zh = "符号"});
  // Ids 0, 1, 6 and 9 keep their own text; the other six show "Symbols".
  const QStringList expected{"Symbole", "Symbols", "Symbols", "Symbols", "Symbols",
                             "Symbols", "Символы", "Symbols", "Symbols", "符号"};
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    EXPECT_EQ(tr.text(), expected.at(language)) << int(language);
  }
}

TEST_F(TrTest, EmptyTranslationFallsBackToEnglish) {
  const Tr tr({{Tr::German, ""}, {Tr::English, "Hello"}});
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(tr.text(), "Hello");
}

TEST_F(TrTest, NoUsableTextGivesTheSharedNullStringSilently) {
  LogCapture log;
  const Tr germanOnly({{Tr::German, "Hallo"}});
  const Tr emptyEnglish({{Tr::English, ""}});
  const Tr nothing{QMap<Tr::LanguageId, QString>()};
  // English is shown at this point, so a German text alone is neither the current one nor the
  // fallback.
  const QString& first = germanOnly.text();
  EXPECT_TRUE(first.isNull());
  // Addresses are compared, not contents: a missing, an empty and a wholly absent text must all
  // end at the same object.
  EXPECT_EQ(&germanOnly.text(), &first);
  EXPECT_EQ(&emptyEnglish.text(), &first);
  EXPECT_EQ(&nothing.text(), &first);
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(germanOnly.text(), "Hallo");
  EXPECT_EQ(log.count(), 0);
}

TEST_F(TrTest, TextIsAReferenceIntoTheSharedMap) {
  const Tr tr(kFiveLanguages);
  const Tr copy = tr;
  EXPECT_EQ(&tr.text(), &tr.text());
  EXPECT_EQ(&copy.text(), &tr.text());  // the copy shares the map
}

TEST_F(TrTest, TextFunctionFollowsLaterLanguageChanges) {
  EXPECT_EQ(Msg::greeting(), "Hello");  // built while English is shown
  Tr::setDisplayLanguage(Tr::French);
  EXPECT_EQ(Msg::greeting(), "Bonjour");
  // Hungarian has no text in the map, so the result returns to English and does not stay at the
  // French one.
  Tr::setDisplayLanguage(Tr::Hungarian);
  EXPECT_EQ(Msg::greeting(), "Hello");
}

TEST_F(TrTest, LanguageTable) {
  const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
  ASSERT_EQ(ids.size(), 10);
  // Other tests use an id as a list index, so the ids must run from 0 to 9 without a gap.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(int(ids.at(i)), i);

  const QStringList codes{"de", "en", "es", "fr", "hu", "ro", "ru", "tr", "uk", "zh"};
  const QStringList names{"Deutsch - German",  "English",           "Español - Spanish",      "Français - French",
                          "Magyar - Hungarian", "Română - Romanian", "Русский - Russian",      "Türkçe - Turkish",
                          "Українська - Ukrainian", "汉语 - Chinese"};
  QStringList menu;
  for (Tr::LanguageId id : ids) {
    EXPECT_EQ(Tr::toLanguageCode(id), codes.at(id));
    EXPECT_EQ(Tr::toLanguageId(codes.at(id)), id);
    EXPECT_EQ(Tr::langMap().value(id).first, codes.at(id));
    menu.append(Tr::toLanguageName(id));
  }
  EXPECT_EQ(menu, names);
  EXPECT_EQ(Tr::langMap().size(), 10);
}

TEST_F(TrTest, UnknownCodesAndIdsAreLoggedAndFallBack) {
  {
    LogCapture log;
    EXPECT_EQ(Tr::toLanguageId("de"), Tr::German);
    EXPECT_EQ(log.count(), 0);
  }
  // Codes match exactly: no change of case, no trimming, no cutting at the region. Each code gets
  // a fresh capture, so the list comparison also proves that just one critical message was logged.
  for (const QString& code : {QString("DE"), QString(""), QString("en-US"), QString(" en")}) {
    LogCapture log;
    EXPECT_EQ(Tr::toLanguageId(code), Tr::English);
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"LanguageId not found by languageCode: \"" + code + "\""}));
  }
  {
    LogCapture log;
    EXPECT_EQ(Tr::toLanguageCode(static_cast<Tr::LanguageId>(10)), "en");
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Language code not found by languageId: 10"}));
  }
  {
    LogCapture log;
    EXPECT_EQ(Tr::toLanguageCode(static_cast<Tr::LanguageId>(-1)), "en");
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Language code not found by languageId: -1"));
  }
  {
    LogCapture log;
    // Unlike the code lookup, the name lookup has no English fallback: it gives a null string and
    // logs nothing.
    EXPECT_TRUE(Tr::toLanguageName(static_cast<Tr::LanguageId>(10)).isNull());
    EXPECT_EQ(log.count(), 0);
  }
}

TEST_F(TrTest, TextsReadFromAnotherThreadFollowTheDisplayLanguage) {
  const Tr tr(kFiveLanguages);
  Tr::setDisplayLanguage(Tr::Russian);
  QString seen;
  QThread* thread = QThread::create([&] { seen = tr.text(); });
  thread->start();
  // The thread must have ended before it is deleted and before `seen` is read: the lambda writes
  // that local by reference.
  ASSERT_TRUE(thread->wait(10000));
  delete thread;
  EXPECT_EQ(seen, "Привет");
}

}  // namespace
