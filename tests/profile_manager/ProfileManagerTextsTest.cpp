// The manager's texts: five languages, English wherever a language has none.
#include "ProfileManagerTestSupport.h"
#include "support/DisplayLanguage.h"
#include "profile_manager/impl/Msg.h"
#include "profile_manager/impl/ProfilesManagerWidgetImpl.h"

namespace profile_manager_test {

using profile_manager_impl::Msg;

// Checks the manager's texts in every display language against a table that pairs each text
// function with its English wording. Both tests walk through all language ids, switch the display
// language for one pass and compare the result with what hasOwnTexts expects. Languages with their
// own texts must give something non-empty, the others exactly the English text. The longer help
// text is tested apart because one more language has it.
struct TextCase {
  const QString& (*text)();
  const char* english;
};

// Holds functions, not strings: each text is fetched when the loop calls it, under the language
// set for that pass.
const TextCase kTexts[] = {
    {&Msg::profiles, "Profiles"},
    {&Msg::profile, "Profile: "},
    {&Msg::show_profile_window, "Show profile window"},
    {&Msg::optionsEllipsis, "Options..."},
    {&Msg::createProfileForAnotherAccount, "Create profile for another account"},
    {&Msg::createProfile, "Create Profile"},
    {&Msg::deleteProfile, "Delete Profile?"},
    {&Msg::thisProfileWillBeDeleted,
     "<p>The profile <b>%1</b> will be deleted along with all its settings.</p><p>Are you sure?</p>"},
    {&Msg::createANewProfile, "Create a new Profile"},
    {&Msg::renameProfile, "Rename Profile:"},
    {&Msg::del, "Delete"},
    {&Msg::cancel, "Cancel"},
    {&Msg::rename, "Rename"},
    {&Msg::open, "Open"},
    {&Msg::close, "Close"},
    {&Msg::closed, "Closed"},
    {&Msg::profileName, "Profile name:"},
};

const char kHelpText[] =
    "You can login to several accounts concurrently. A separate profile should be created for each account. Your "
    "login credentials and the app preferences will be stored in the profile";

class ProfileManagerTextsTest : public ProfileManagerTestBase {};

// The list of translated languages that both tests rely on; a language that gains texts has to be
// added here, or its pass will expect English.
bool hasOwnTexts(Tr::LanguageId language) {
  return language == Tr::German || language == Tr::English || language == Tr::French || language == Tr::Russian ||
         language == Tr::Chinese;
}

// German, French, Russian and Chinese have texts of their own; the other languages show English.
TEST_F(ProfileManagerTextsTest, FiveLanguagesAndEnglishForTheRest) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    for (const TextCase& text : kTexts) {
      if (hasOwnTexts(language)) {
        EXPECT_FALSE(text.text().isEmpty()) << int(language) << text.english;
      } else {
        EXPECT_EQ(text.text(), QString::fromUtf8(text.english)) << int(language);
      }
    }
    // Compares two truth values, so it works both ways: in German the text must differ from
    // "Profiles", in Turkish it must equal it.
    EXPECT_EQ(Msg::profiles() == QStringLiteral("Profiles"), !hasOwnTexts(language) || language == Tr::English)
        << int(language);
    // The confirmation keeps its place for the name in every language.
    EXPECT_TRUE(Msg::thisProfileWillBeDeleted().contains(QStringLiteral("<b>%1</b>"))) << int(language);
  }
  // Spot checks with exact words, since the loop accepts any non-empty text for a translated
  // language.
  DisplayLanguageGuard russian(Tr::Russian);
  EXPECT_EQ(Msg::cancel(), QString::fromUtf8("Отмена"));
  EXPECT_EQ(Msg::profileName(), QString::fromUtf8("Имя профиля:"));
}

// The help text also has a Turkish text; Spanish, Hungarian, Romanian and Ukrainian show English.
TEST_F(ProfileManagerTextsTest, TheHelpletSpeaksSixLanguages) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    // Created after the language is switched, so its text belongs to this pass.
    profile_manager_impl::ProfilesHelplet helplet;
    // Turkish counts as translated here but not in the table test above.
    const bool ownText = hasOwnTexts(language) || language == Tr::Turkish;
    EXPECT_EQ(helplet.text() == QString::fromLatin1(kHelpText), !ownText || language == Tr::English)
        << int(language);
    EXPECT_FALSE(helplet.text().isEmpty()) << int(language);
  }
}

}  // namespace profile_manager_test
