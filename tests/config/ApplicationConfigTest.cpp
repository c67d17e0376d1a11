/*
 * Drives ApplicationConfig against the default QSettings store: the tests write keys before the
 * config is made or behind its back, change profiles and sections, and compare stored keys,
 * signals and objects. That store outlives a single test, so the fixture clears it on both sides.
 * startedConfig() registers the common sections before the profile types. Two queues decide when
 * effects show: nextTurnOfEventLoop() delivers the delayed update announcements, and
 * flushDeferredDeletes() destroys the profiles that were given up.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

#include "TestSections.h"
#include "config/ApplicationConfig.h"
#include "config/ProfileNameInputValidator.h"
#include "core/internationalization/Tr.h"
#include "support/LogCapture.h"

namespace {

// gtest makes a new fixture for each test, so m_config starts out empty and a test that needs no
// config, such as the one on misuse, has none.
class ApplicationConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override {
    // The config goes first, then the objects it left for deferred deletion. The store is cleared
    // last, so nothing these steps might still write reaches the next test.
    m_config.reset();
    flushDeferredDeletes();
    QSettings().clear();
  }

  // Made on the first call, so a test can fill the store beforehand and see what a start makes of
  // it. Later calls return the same instance, as a second one beside it would stop the process.
  ApplicationConfig& config() {
    if (!m_config) {
      m_config = std::make_unique<ApplicationConfig>();
    }
    return *m_config;
  }
  // The usual start: common sections first, then the per-profile types, which load the profiles.
  ApplicationConfig& startedConfig() {
    config().registerCommonConfigSection(GeneralTestConfig());
    config().registerProfileConfigSections(ConfigSections({new LoginTestConfig(), new EmptyTestConfig()}));
    return config();
  }

  static void nextTurnOfEventLoop() { QCoreApplication::processEvents(); }
  // processEvents() leaves deferred deletions in the queue, so they need this call of their own.
  // Tests use the gap to show that a removed profile stays alive for a while.
  static void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QStringList storedKeys() { return QSettings().allKeys(); }
  static QString stored(const QString& key) { return QSettings().value(key, "<none>").toString(); }
  static void store(const QString& key, const QString& value) { QSettings().setValue(key, value); }
  static QStringList names(const QList<Profile*>& profiles) {
    QStringList result;
    for (const Profile* profile : profiles) {
      result.append(profile->profileName());
    }
    return result;
  }

  std::unique_ptr<ApplicationConfig> m_config;
};

template <typename T>
T argument(const QSignalSpy& spy, int call, int index = 0) {
  // T must be the type the signal carries; a value that cannot be converted comes back
  // default-constructed instead of failing here.
  return spy.at(call).at(index).value<T>();
}

}  // namespace

TEST_F(ApplicationConfigTest, FirstStartCreatesAndStoresTheDefaultProfile) {
  // The spy has to be in place before the profile types are registered, because that call creates
  // the default profile and announces it at once.
  QSignalSpy created(&config(), &ApplicationConfig::profileCreated);
  config().registerCommonConfigSection(GeneralTestConfig());
  EXPECT_TRUE(storedKeys().isEmpty());  // registering common sections only reads

  config().registerProfileConfigSections(ConfigSections({new LoginTestConfig(), new EmptyTestConfig()}));
  ASSERT_EQ(created.count(), 1);
  ASSERT_EQ(names(config().profiles()), QStringList{"default"});
  Profile* profile = config().profiles().first();
  EXPECT_EQ(argument<Profile*>(created, 0), profile);
  EXPECT_TRUE(profile->isActive());
  EXPECT_EQ(LoginTestConfig::getFrom(profile).m_host, "localhost");
  EXPECT_EQ(stored("profile/default/isActive"), "true");
  EXPECT_EQ(stored("profile/default/login/m_host"), "localhost");
  EXPECT_FALSE(storedKeys().join(",").contains("empty"));
  // The common sections still hold their defaults; being registered has not stored them.
  EXPECT_FALSE(storedKeys().join(",").contains("common_configs"));
  EXPECT_EQ(ApplicationConfig::global(), &config());
}

TEST_F(ApplicationConfigTest, StoredProfilesAreLoadedInStoreOrder) {
  store("profile/work/login/m_host", "work.example.com");
  // The flag is read without regard to case or surrounding blanks, so this profile is active,
  // while "yes" below is not taken as true. A group without the key, such as work, counts as
  // active.
  store("profile/home/isActive", " TRUE ");
  store("profile/off/isActive", "yes");
  // A group is a profile even if no registered type knows its contents; its login section then has
  // the defaults, hence port 443 below.
  store("profile/onlyForeign/unregistered/m_x", "1");
  QSignalSpy created(&config(), &ApplicationConfig::profileCreated);
  startedConfig();
  // Profiles loaded from the store are not announced as created.
  EXPECT_EQ(created.count(), 0);
  EXPECT_EQ(names(config().profiles()), (QStringList{"home", "off", "onlyForeign", "work"}));
  EXPECT_EQ(names(config().activeProfiles()), (QStringList{"home", "onlyForeign", "work"}));
  EXPECT_EQ(LoginTestConfig::getFrom(config().findProfile("work")).m_host, "work.example.com");
  EXPECT_EQ(LoginTestConfig::getFrom(config().findProfile("onlyForeign")).m_port, 443);
}

TEST_F(ApplicationConfigTest, StoredGroupsWithUnsafeNamesAreNotLoaded) {
  const QString unsafe = QString("bad") + QChar(1) + "name";
  store("profile/" + unsafe + "/login/m_host", "x");
  store("profile/fine/login/m_host", "y");
  // In place before the start, since the warning is written while the profiles load.
  LogCapture log;
  startedConfig();
  // One profile was loaded, so no default is added beside it.
  EXPECT_EQ(names(config().profiles()), QStringList{"fine"});
  EXPECT_TRUE(log.contains(QtWarningMsg, "Stored profile skipped"));
  EXPECT_EQ(stored("profile/" + unsafe + "/login/m_host"), "x");  // left alone, not loaded or removed
}

TEST_F(ApplicationConfigTest, NamesDifferingInCaseAreTheSameProfile) {
  startedConfig();
  QSignalSpy created(&config(), &ApplicationConfig::profileCreated);
  // The first spelling stays: the two other spellings lead to this same object, one creation is
  // announced, and the stored group is named "work".
  Profile* work = config().getOrCreateProfile("work");
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(config().getOrCreateProfile("WORK"), work);
  EXPECT_EQ(config().findProfile("Work"), work);
  EXPECT_EQ(config().findProfile("other"), nullptr);
  EXPECT_EQ(created.count(), 1);
  EXPECT_EQ(stored("profile/work/isActive"), "true");
}

TEST_F(ApplicationConfigTest, HostileProfileNamesNeverReachTheStore) {
  startedConfig();
  const QStringList before = storedKeys();
  QSignalSpy created(&config(), &ApplicationConfig::profileCreated);
  QSignalSpy deleted(&config(), &ApplicationConfig::profileDeleted);
  QSignalSpy renamed(&config(), &ApplicationConfig::profileNameChanged);
  // An empty name, the two dot names, names with either separator, and names with control
  // characters, among them U+0085 from beyond ASCII.
  const QStringList hostile{"",        ".",          "..",     "../common_configs", "a/b",
                            "a\\b",    "tab\tname", "line\n", QString(QChar(0x85))};
  for (const QString& name : hostile) {
    // A new capture for each name, so the three messages counted below are those of this round:
    // one each for creating, renaming and deleting.
    LogCapture log;
    EXPECT_EQ(config().getOrCreateProfile(name), nullptr) << name.toStdString();
    config().renameProfile("default", name);
    config().deleteProfile(name);
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 3) << name.toStdString();
  }
  EXPECT_EQ(created.count(), 0);
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(renamed.count(), 0);
  EXPECT_EQ(names(config().profiles()), QStringList{"default"});
  // Comparing all keys would also show one that had landed outside the profile groups.
  EXPECT_EQ(storedKeys(), before);

  // Names that merely look unusual are fine and stay inside their own group.
  const QString del = QString("del") + QChar(127);
  // " .." differs from ".." by its leading blank, and DEL is accepted although the control
  // characters above are refused. The first name has characters with a meaning in settings files,
  // so it must survive being written and read back.
  for (const QString& name : {QString("a b=c;[x]#%"), QString(" .."), QString::fromUtf8("Büro"), del}) {
    Profile* profile = config().getOrCreateProfile(name);
    ASSERT_NE(profile, nullptr) << name.toStdString();
    EXPECT_EQ(stored("profile/" + name + "/isActive"), "true") << name.toStdString();
  }
  // Only one ApplicationConfig may exist, so the first has to go before `reopened` is made.
  // release() leaves m_config empty, and TearDown() then has nothing to destroy.
  ApplicationConfig* raw = m_config.release();
  delete raw;
  ApplicationConfig reopened;
  reopened.registerProfileConfigSections(ConfigSections({new LoginTestConfig()}));
  QStringList reloaded = names(reopened.profiles());
  // Sorted by character code, so the comparison does not depend on the store's order: the blank
  // comes before B, B before a, and "default" before "del".
  reloaded.sort();
  EXPECT_EQ(reloaded, (QStringList{" ..", QString::fromUtf8("Büro"), "a b=c;[x]#%", "default", del}));
}

TEST_F(ApplicationConfigTest, RenamingMovesTheStoredGroupAndAnnouncesIt) {
  startedConfig();
  Profile* work = config().getOrCreateProfile("work");
  LoginTestConfig login = LoginTestConfig::getFrom(work);
  login.m_host = "work.example.com";
  login.saveTo(work);
  // This key belongs to no registered section. The rename carries over what the config knows and
  // removes the old group whole, so the key is gone under both names.
  store("profile/work/unregistered/m_x", "lost on rename");

  QSignalSpy renamed(&config(), &ApplicationConfig::profileNameChanged);
  config().renameProfile("work", "JOB");
  ASSERT_EQ(renamed.count(), 1);
  const auto event = argument<ProfileNameChangedEvent>(renamed, 0);
  EXPECT_EQ(event.oldProfileName(), "work");
  // The profile object stays the same through a rename; only its name changes, so pointers to it
  // remain good.
  EXPECT_EQ(event.profile(), work);
  EXPECT_EQ(event.toString(), "ProfileNameChangedEvent[profile()->profileName()=JOB, m_oldProfileName=work]");
  EXPECT_EQ(work->profileName(), "JOB");
  EXPECT_EQ(stored("profile/JOB/login/m_host"), "work.example.com");
  EXPECT_EQ(stored("profile/JOB/isActive"), "true");
  EXPECT_FALSE(storedKeys().join(",").contains("profile/work"));
  EXPECT_EQ(stored("profile/JOB/unregistered/m_x"), "<none>");

  config().renameProfile("JOB", "job");      // only the case differs
  config().renameProfile("JOB", "Default");  // taken
  config().renameProfile("nobody", "free");  // no such profile
  // Still the one from the first rename: the three calls above change nothing and announce
  // nothing. The second is refused because "Default" equals the existing "default" when case is
  // ignored.
  EXPECT_EQ(renamed.count(), 1);
  EXPECT_EQ(names(config().profiles()), (QStringList{"default", "JOB"}));
}

TEST_F(ApplicationConfigTest, RenameAndDeleteTouchOnlyTheFoundProfilesGroup) {
  // The store is case-sensitive: two profiles whose names differ only in case can both exist.
  store("profile/WORK/login/m_host", "upper");
  // getOrCreateProfile() ignores case and would return the first of the two, so the pair is
  // written to the store directly before the config is made.
  store("profile/Work/login/m_host", "mixed");
  startedConfig();
  ASSERT_EQ(names(config().profiles()), (QStringList{"WORK", "Work"}));
  // The pointer turns null if the object is destroyed, which lets the last line of the test show
  // that this profile outlived both calls.
  QPointer<Profile> mixed = config().profiles().at(1);

  // "Work" finds the first profile ignoring case, WORK; the other profile must survive the rename.
  config().renameProfile("Work", "job");
  EXPECT_EQ(names(config().profiles()), (QStringList{"job", "Work"}));
  EXPECT_EQ(stored("profile/Work/login/m_host"), "mixed");
  EXPECT_EQ(stored("profile/job/login/m_host"), "upper");

  // Deleting by a name in another case removes the found profile's own group, not the one spelt so.
  store("profile/JOB/login/m_host", "stray group spelt like the request");
  // The profile is now named "job", so that is the group to remove. Going by the spelling of the
  // request would delete the stray group and leave the profile's own behind.
  config().deleteProfile("JOB");
  flushDeferredDeletes();
  EXPECT_EQ(names(config().profiles()), QStringList{"Work"});
  EXPECT_EQ(stored("profile/job/login/m_host"), "<none>");
  EXPECT_EQ(stored("profile/JOB/login/m_host"), "stray group spelt like the request");
  EXPECT_FALSE(mixed.isNull());
}

TEST_F(ApplicationConfigTest, DeletionIsAnnouncedBeforeTheGroupAndObjectGo) {
  startedConfig();
  QPointer<Profile> work = config().getOrCreateProfile("work");
  bool groupStillStored = false;
  bool objectStillAlive = false;
  // The lambda runs while the signal is being emitted, so the two flags hold the state at that
  // moment; once deleteProfile() has returned, the group is already gone.
  QObject::connect(&config(), &ApplicationConfig::profileDeleted, [&](Profile* profile) {
    groupStillStored = stored("profile/work/isActive") == "true";
    objectStillAlive = !work.isNull() && profile == work;
  });
  QSignalSpy deleted(&config(), &ApplicationConfig::profileDeleted);
  // The name is matched ignoring case here too.
  config().deleteProfile("Work");
  ASSERT_EQ(deleted.count(), 1);
  EXPECT_TRUE(groupStillStored);
  EXPECT_TRUE(objectStillAlive);
  EXPECT_EQ(stored("profile/work/isActive"), "<none>");
  EXPECT_EQ(config().findProfile("work"), nullptr);
  // The config no longer lists the profile, but the object waits for its deferred deletion, so
  // code that still holds the pointer can finish its turn of the event loop.
  EXPECT_FALSE(work.isNull());
  flushDeferredDeletes();
  EXPECT_TRUE(work.isNull());

  // A name that finds no profile removes nothing, even a stored group of that very name.
  store("profile/stray/login/m_host", "x");
  // Removal goes through the loaded profiles, and this group was written after they were loaded.
  config().deleteProfile("stray");
  EXPECT_EQ(stored("profile/stray/login/m_host"), "x");
  EXPECT_EQ(deleted.count(), 1);
}

TEST_F(ApplicationConfigTest, ActiveFlagIsStoredAndAnnounced) {
  startedConfig();
  Profile* profile = config().findProfile("default");
  QSignalSpy changed(&config(), &ApplicationConfig::profileActiveChanged);
  // The profile is active from its creation, so this changes nothing and no signal follows.
  profile->setActive(true);
  EXPECT_EQ(changed.count(), 0);
  profile->setActive(false);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(argument<Profile*>(changed, 0), profile);
  EXPECT_EQ(stored("profile/default/isActive"), "false");
  // The last active profile can be switched off as well; the list is then empty and no other
  // profile takes over.
  EXPECT_TRUE(config().activeProfiles().isEmpty());
}

TEST_F(ApplicationConfigTest, ProfileSectionChangesAreStoredAtOnceAndAnnouncedLater) {
  startedConfig();
  // Registered before the store is touched below, because a new type makes the profiles reload and
  // the value would be read in.
  config().registerProfileConfigSection(ProxyTestConfig());
  Profile* profile = config().findProfile("default");
  // The config still holds its own value for this section. If a change to login saved the other
  // sections as well, this text would be overwritten.
  store("profile/default/proxy/server/m_user", "written behind our back");

  QSignalSpy updated(&config(), &ApplicationConfig::profileUpdated);
  LoginTestConfig login = LoginTestConfig::getFrom(profile);
  login.m_port = 8443;
  login.saveTo(profile);
  // The store has the new value as soon as saveTo() returns, while the signal waits for the event
  // loop.
  EXPECT_EQ(stored("profile/default/login/m_port"), "8443");
  EXPECT_EQ(stored("profile/default/proxy/server/m_user"), "written behind our back");  // only changes are saved
  EXPECT_EQ(updated.count(), 0);

  nextTurnOfEventLoop();
  ASSERT_EQ(updated.count(), 1);
  const auto event = argument<ProfileUpdatedEvent>(updated, 0);
  EXPECT_EQ(event.profile(), profile);
  // The event carries the sections from before and after the change, so a listener can compare
  // them without having kept a copy.
  EXPECT_EQ(LoginTestConfig::getFrom(event.oldConfigSections()).m_port, 443);
  EXPECT_EQ(LoginTestConfig::getFrom(event.newConfigSections()).m_port, 8443);
  EXPECT_EQ(event.toString(), "ProfileUpdatedEvent[profile()->profileName()=default]");

  // Saving unchanged values stores and announces nothing.
  QSettings().remove("profile/default/login");
  LoginTestConfig::getFrom(profile).saveTo(profile);
  nextTurnOfEventLoop();
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(stored("profile/default/login/m_port"), "<none>");
}

TEST_F(ApplicationConfigTest, CommonSectionChangesSaveAllAndAnnounceEachChange) {
  startedConfig();
  QSignalSpy updated(&config(), &ApplicationConfig::configUpdated);

  GeneralTestConfig general = GeneralTestConfig::getFrom(&config());
  general.m_languageCode = "de";
  general.saveTo(&config());
  // A second change before the event loop has run. The two are not merged: each gets its own
  // announcement with its own old sections.
  general.m_languageCode = "fr";
  general.saveTo(&config());
  EXPECT_EQ(stored("common_configs/general/m_languageCode"), "fr");
  EXPECT_EQ(updated.count(), 0);

  // A type registered between the change and its announcement shows up in the old sections too.
  config().registerCommonConfigSection(ProxyTestConfig());
  // Written after the registration, so the config does not know the value and keeps an empty
  // m_user. The save at the end puts that over it.
  store("common_configs/proxy/server/m_user", "stale");

  nextTurnOfEventLoop();
  ASSERT_EQ(updated.count(), 2);
  const auto first = argument<ConfigUpdatedEvent>(updated, 0);
  const auto second = argument<ConfigUpdatedEvent>(updated, 1);
  EXPECT_EQ(GeneralTestConfig::getFrom(first.oldConfigSections()).m_languageCode, "en");
  EXPECT_EQ(GeneralTestConfig::getFrom(second.oldConfigSections()).m_languageCode, "de");
  // The new sections are those at the time of delivery, so the first event shows "fr" although its
  // change was to "de". A listener cannot learn the step in between from newConfigSections().
  EXPECT_EQ(GeneralTestConfig::getFrom(first.newConfigSections()).m_languageCode, "fr");
  EXPECT_EQ(GeneralTestConfig::getFrom(second.newConfigSections()).m_languageCode, "fr");
  EXPECT_NE(first.oldConfigSections().findConfigSectionByClassName("ProxyTestConfig"), nullptr);

  // One changed common section stores all of them.
  general.m_isAutoCheckForUpdatesEnabled = false;
  general.saveTo(&config());
  EXPECT_EQ(stored("common_configs/proxy/server/m_user"), "");
  // This field is stored in capitals, whereas a profile's isActive is stored as "false".
  EXPECT_EQ(stored("common_configs/general/m_isAutoCheckForUpdatesEnabled"), "FALSE");
}

TEST_F(ApplicationConfigTest, RegisteringReloadsFromTheStore) {
  startedConfig();
  Profile* profile = config().findProfile("default");
  // These two values are written past the config, which goes on answering from memory until
  // something makes it read the store again.
  store("profile/default/login/m_host", "external");
  store("common_configs/general/m_languageCode", "ru");

  QSignalSpy updated(&config(), &ApplicationConfig::profileUpdated);
  config().registerProfileConfigSection(LoginTestConfig());  // known type: nothing happens
  EXPECT_EQ(LoginTestConfig::getFrom(profile).m_host, "localhost");
  EXPECT_EQ(updated.count(), 0);

  config().registerProfileConfigSection(ProxyTestConfig());  // new type: every profile reloads, announced at once
  EXPECT_EQ(LoginTestConfig::getFrom(profile).m_host, "external");
  // Counted without a turn of the event loop, unlike the announcement after saveTo().
  EXPECT_EQ(updated.count(), 1);
  EXPECT_NE(profile->configSections().findConfigSectionByClassName("ProxyTestConfig"), nullptr);

  // The type registered here is not the one that changed: a new common type makes the other common
  // sections reload too, which brings in "ru".
  config().registerCommonConfigSection(EmptyTestConfig());
  EXPECT_EQ(GeneralTestConfig::getFrom(&config()).m_languageCode, "ru");
}

TEST_F(ApplicationConfigTest, ProfilesGoneFromTheStoreVanishOnReload) {
  startedConfig();
  QPointer<Profile> work = config().getOrCreateProfile("work");
  // Taken out of the store behind the config's back, so the profile remains listed until the next
  // reload compares the two.
  QSettings().remove("profile/work");
  QSignalSpy deleted(&config(), &ApplicationConfig::profileDeleted);
  // The new type triggers the reload. The missing profile is announced as deleted during this
  // call, and its object follows later like that of an ordinary deletion.
  config().registerProfileConfigSection(ProxyTestConfig());
  ASSERT_EQ(deleted.count(), 1);
  EXPECT_EQ(argument<Profile*>(deleted, 0), work.data());
  EXPECT_EQ(names(config().profiles()), QStringList{"default"});
  flushDeferredDeletes();
  EXPECT_TRUE(work.isNull());
}

TEST_F(ApplicationConfigTest, PendingAnnouncementOfADeletedProfileIsDropped) {
  startedConfig();
  Profile* work = config().getOrCreateProfile("work");
  QSignalSpy updated(&config(), &ApplicationConfig::profileUpdated);
  LoginTestConfig login = LoginTestConfig::getFrom(work);
  login.m_port = 1;
  // Leaves an announcement waiting in the event loop, which the deletion on the next line has to
  // overtake.
  login.saveTo(work);
  config().deleteProfile("work");
  // The first turn runs while the object still exists and the second after it was destroyed; the
  // announcement must appear in neither.
  nextTurnOfEventLoop();
  flushDeferredDeletes();
  nextTurnOfEventLoop();
  EXPECT_EQ(updated.count(), 0);
}

TEST_F(ApplicationConfigTest, XmlDumpHoldsEveryProfileWithoutSecrets) {
  startedConfig();
  Profile* work = config().getOrCreateProfile("work");
  LoginTestConfig login = LoginTestConfig::getFrom(work);
  // A value that occurs nowhere else, so the search below cannot hit it by chance.
  login.m_password = "hunter22";
  login.saveTo(work);
  const QString dump = config().toXml();
  // The layout is fixed down to the tabs and the CRLF line ends.
  EXPECT_TRUE(dump.startsWith("<application-config>\r\n\t<profile>\r\n\t\t<config-sections>\r\n")) << dump.toStdString();
  EXPECT_EQ(dump.count("<profile>"), 2);
  // Even the field's name is left out, not just its value.
  EXPECT_FALSE(dump.contains("m_password")) << dump.toStdString();
  EXPECT_FALSE(dump.contains("hunter22"));
  EXPECT_FALSE(dump.contains("work"));      // names are not part of the dump
  EXPECT_FALSE(dump.contains("general"));   // nor are the common sections
  EXPECT_TRUE(dump.endsWith("</application-config>\r\n"));
}

TEST_F(ApplicationConfigTest, OptionsWidgetRequestsAreRelayed) {
  startedConfig();
  Profile* profile = config().findProfile("default");
  QSignalSpy requested(&config(), &ApplicationConfig::showOptionsWidgetRequested);
  profile->showOptionsWidget("fonts");
  // Without an argument the signal still has two parameters, the second an empty string.
  profile->showOptionsWidget();
  ASSERT_EQ(requested.count(), 2);
  EXPECT_EQ(argument<Profile*>(requested, 0), profile);
  EXPECT_EQ(argument<QString>(requested, 0, 1), "fonts");
  EXPECT_EQ(argument<QString>(requested, 1, 1), "");
}

TEST_F(ApplicationConfigTest, ProfileNameValidator) {
  // The last case of the table needs the default profile that the start creates; "DEFAULT" clashes
  // with it because case is ignored.
  startedConfig();
  const ProfileNameInputValidator validator;
  const QString englishLetters = "Use English letters, numbers and punctuation";
  const QString extraSpaces = "Remove extra spaces";
  const QString path = "A profile name cannot be . or .. and cannot contain / or \\";
  // The cases also fix which message wins. " ü" has both a forbidden letter and a leading blank,
  // and the letter is reported. The limits are tried from both sides where they matter: 33
  // characters are one too many, and character 127 passes while 31 and 128 do not.
  const struct {
    QString name;
    bool valid;
    QString message;
  } cases[] = {
      {"work", true, ""},
      {"my work", true, ""},
      {"", false, "Must be min 1 character(s) long"},
      {QString(33, 'a'), false, "Must be max 32 character(s) long"},
      {"tab\tname", false, englishLetters},
      {QString::fromUtf8("Grüße"), false, englishLetters},
      // The characters' range runs from the blank up to and including DEL.
      {QString("us") + QChar(31), false, englishLetters},
      {QString("~tilde~"), true, ""},
      {QString("del") + QChar(127), true, ""},
      {QString(QChar(127)), true, ""},
      {QString("pad") + QChar(128), false, englishLetters},
      {" lead", false, extraSpaces},
      {"trail ", false, extraSpaces},
      {"dou  ble", false, extraSpaces},
      {QString::fromUtf8(" ü"), false, englishLetters},
      {".", false, path},
      {"..", false, path},
      {"a/b", false, path},
      {"a\\b", false, path},
      {"DEFAULT", false, "This profile name is already taken"},
  };
  for (const auto& c : cases) {
    const InputValidationResult result = validator.validate(c.name);
    EXPECT_EQ(result.isValid(), c.valid) << c.name.toStdString();
    EXPECT_EQ(result.message(), c.message) << c.name.toStdString();
    // The validator only judges: the text comes back unchanged even when it is refused, and the
    // colour is the same for valid and invalid names.
    EXPECT_EQ(result.autoreplaceText(), c.name);
    EXPECT_EQ(result.color(), "#ff0000");
  }
  EXPECT_EQ(validator.requirements(),
            "Profile name must be unique, from 1 to 32 characters long, contain only lowercase English letters, "
            "numbers and - _ chars");

  // The display language is shared by the whole process, so it is put back at the end. The checks
  // in between are EXPECTs, which do not leave the test, so a failed one does not skip that.
  const Tr::LanguageId previous = Tr::displayLanguage();
  // German, English, French, Russian and Chinese have texts of their own; the others show English.
  Tr::setDisplayLanguage(Tr::Spanish);
  EXPECT_EQ(validator.validate(" x").message(), "Remove extra spaces");
  EXPECT_EQ(validator.requirements(),
            "Profile name must be unique, from 1 to 32 characters long, contain only lowercase English letters, "
            "numbers and - _ chars");
  // The validator made at the start is used again: the text is chosen when validate() runs, not
  // when the object is made.
  Tr::setDisplayLanguage(Tr::French);
  EXPECT_EQ(validator.validate(" x").message(), "Supprimez les espaces superflus");
  Tr::setDisplayLanguage(Tr::Russian);
  EXPECT_EQ(validator.validate(" x").message(), QString::fromUtf8("Удалите лишние пробелы"));
  Tr::setDisplayLanguage(previous);
}

using ApplicationConfigDeathTest = ApplicationConfigTest;

TEST_F(ApplicationConfigDeathTest, MisuseStopsTheProcess) {
  // In this style gtest starts the test program anew for each death check instead of only forking,
  // which is the sounder way when other threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // No config has been made in this test, so there is no global instance to return. The pattern is
  // the text of the failed assertion.
  EXPECT_DEATH(ApplicationConfig::global(), "s_globalInstance == nullptr");
  // The block runs in the child process only, so neither instance exists in the parent afterwards.
  EXPECT_DEATH(
      {
        ApplicationConfig first;
        ApplicationConfig second;
      },
      "Only one instance of ApplicationConfig is allowed.");
  // The emptied organization name also stays in the child, so later tests keep theirs. The
  // parentheses in the message are escaped because the pattern is a regular expression.
  EXPECT_DEATH(
      {
        QCoreApplication::setOrganizationName("");
        ApplicationConfig config;
      },
      "organizationName\\(\\) is required.");
}
