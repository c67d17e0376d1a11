// The manager's texts: five languages, English wherever a language has none.
#include "ProfileManagerTestSupport.h"
#include "profile_manager/impl/Msg.h"
#include "profile_manager/impl/ProfilesManagerWidgetImpl.h"

namespace profile_manager_test {

using profile_manager_impl::Msg;

struct TextCase {
  const QString& (*text)();
  const char* english;
};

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

TEST_F(ProfileManagerTextsTest, EveryLanguageHasItsOwnTexts) {
  Tr::setDisplayLanguage(Tr::English);
  for (const TextCase& text : kTexts) EXPECT_EQ(text.text(), QString::fromUtf8(text.english));
  for (Tr::LanguageId language : {Tr::German, Tr::Spanish, Tr::French, Tr::Hungarian, Tr::Romanian, Tr::Russian,
                                  Tr::Turkish, Tr::Ukrainian, Tr::Chinese}) {
    Tr::setDisplayLanguage(language);
    for (const TextCase& text : kTexts) {
      EXPECT_FALSE(text.text().isEmpty()) << int(language) << text.english;
    }
    EXPECT_NE(Msg::profiles(), QStringLiteral("Profiles")) << int(language);
    // The confirmation keeps its place for the name in every language.
    EXPECT_TRUE(Msg::thisProfileWillBeDeleted().contains(QStringLiteral("<b>%1</b>"))) << int(language);
  }
}

TEST_F(ProfileManagerTextsTest, TheHelpletSpeaksEveryLanguage) {
  Tr::setDisplayLanguage(Tr::English);
  {
    profile_manager_impl::ProfilesHelplet helplet;
    EXPECT_EQ(helplet.text(), QString::fromLatin1(kHelpText));
  }
  for (Tr::LanguageId language : {Tr::German, Tr::Spanish, Tr::French, Tr::Hungarian, Tr::Romanian, Tr::Russian,
                                  Tr::Turkish, Tr::Ukrainian, Tr::Chinese}) {
    Tr::setDisplayLanguage(language);
    profile_manager_impl::ProfilesHelplet helplet;
    EXPECT_FALSE(helplet.text().isEmpty()) << int(language);
    EXPECT_NE(helplet.text(), QString::fromLatin1(kHelpText)) << int(language);
  }
}

}  // namespace profile_manager_test
