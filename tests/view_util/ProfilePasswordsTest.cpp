// The passwords of the login and proxy sections: kept in the secret store, read for every profile
// at start without waiting for the store's answer, kept scrambled in the owner-only settings file
// too until a later start reads them back from the store (and for good where no secret service
// is), gone with a deleted profile and kept by a renamed one.
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "ConfigTestSupport.h"
#include "core/misc/PasswordEncryptor.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"

namespace {

const QString kService = QStringLiteral("Quelda Client");
const QString kLoginPassword = QStringLiteral("Login p&ss=w#rd+1");
const QString kProxyPassword = QStringLiteral("proxy secret 2");

class ProfilePasswordsTest : public ConfigTestBase {
 protected:
  void giveAccount(const QString& profileName, const QString& loginPassword, const QString& proxyPassword) {
    Profile* profile = config().getOrCreateProfile(profileName);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost("chat.example.com");
    login.setQueldaServerPort(4433);
    login.setUserName(profileName + "-user");
    login.setPassword(loginPassword);
    login.saveTo(profile);
    NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(profile);
    proxy.setProxyEnabled(true);
    proxy.setProxyServerHost("proxy.example.com");
    proxy.setProxyServerPort(1080);
    proxy.setProxyUserName("proxy-user");
    proxy.setProxyUserPassword(proxyPassword);
    proxy.saveTo(profile);
  }
  QString loginPassword(const QString& profileName) {
    return LoginConfig::getFrom(config().findProfile(profileName)).password();
  }
  QString proxyPassword(const QString& profileName) {
    return NetworkProxyConfig::getFrom(config().findProfile(profileName)).proxyUserPassword();
  }
  // The settings file holds the password scrambled under the key (blanks around it are read past).
  static void expectScrambledInSettingsFile(const QString& key, const QString& password) {
    EXPECT_EQ(stored(key).trimmed(), PasswordEncryptor::encryptPassword(password)) << key.toStdString();
  }
  // Neither the password nor its scrambled form, nor a password key, is in the settings file.
  void expectNoPasswordInSettingsFile(const QStringList& passwords) {
    const QByteArray file = settingsFileContents();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains("m_password"));
    EXPECT_FALSE(file.contains("m_proxyUserPassword"));
    for (const QString& password : passwords) {
      EXPECT_FALSE(file.contains(password.toUtf8())) << password.toStdString();
      EXPECT_FALSE(file.contains(PasswordEncryptor::encryptPassword(password).toUtf8())) << password.toStdString();
    }
  }
};

TEST_F(ProfilePasswordsTest, PasswordsGoToTheSecretStoreAndAreReadForEveryProfileAtStart) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  giveAccount("home", "home secret", "");
  settle();
  EXPECT_EQ(keyring->secret(kService, "work/login"), kLoginPassword);
  EXPECT_EQ(keyring->secret(kService, "work/network-proxy"), kProxyPassword);
  EXPECT_EQ(keyring->secret(kService, "home/login"), "home secret");
  EXPECT_FALSE(keyring->contains(kService, "home/network-proxy"));
  // Until a later start has read them back from the store, the file keeps them too.
  expectScrambledInSettingsFile("profile/work/login/m_password", kLoginPassword);
  expectScrambledInSettingsFile("profile/work/network-proxy/m_proxyUserPassword", kProxyPassword);
  expectScrambledInSettingsFile("profile/home/login/m_password", "home secret");

  // At the next start every profile has its passwords once the store has answered, and the
  // file's copies are gone, since the store kept them.
  const int writes = keyring->writeCount();
  restart();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("home"), "home secret");
  EXPECT_TRUE(LoginConfig::getFrom(config().findProfile("work")).isValidForLogin());
  settle();
  EXPECT_EQ(keyring->writeCount(), writes);  // reading them back wrote nothing
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "home secret"});

  // From the store alone, the start after that has them all the same.
  restart();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("home"), "home secret");
}

TEST_F(ProfilePasswordsTest, APasswordOnlyChangeIsAnnouncedAndStoredAndAnEmptyPasswordRemoved) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  settle();
  Profile* work = config().findProfile("work");
  QSignalSpy updated(work, &Profile::profileUpdated);
  LoginConfig login = LoginConfig::getFrom(work);
  login.setPassword("  new password  ");
  login.saveTo(work);
  settle();
  ASSERT_EQ(updated.count(), 1);
  const auto event = updated.at(0).at(0).value<ProfileUpdatedEvent>();
  const LoginConfig& before = LoginConfig::getFrom(event.oldConfigSections());
  const LoginConfig& after = LoginConfig::getFrom(event.newConfigSections());
  EXPECT_FALSE(before == after);
  EXPECT_TRUE(before.isSameHostPortUserName(after));
  EXPECT_EQ(keyring->secret(kService, "work/login"), "new password");

  NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(work);
  proxy.setProxyUserPassword("");
  proxy.saveTo(work);
  settle();
  EXPECT_FALSE(keyring->contains(kService, "work/network-proxy"));
  EXPECT_EQ(stored("profile/work/network-proxy/m_proxyUserPassword"), "<none>");
  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), "new password");
  EXPECT_EQ(proxyPassword("work"), "");
  expectNoPasswordInSettingsFile({"new password", kProxyPassword});
}

// A password changed after the store has kept the old one is new to the store: the file keeps it
// as well until a later start reads it back, also when it is changed back to the kept one.
TEST_F(ProfilePasswordsTest, AChangedPasswordStaysInTheFileUntilALaterStartReadsItBack) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  settle();
  restart();
  settle();
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword});

  Profile* work = config().findProfile("work");
  LoginConfig login = LoginConfig::getFrom(work);
  login.setPassword("changed");
  login.saveTo(work);
  settle();
  EXPECT_EQ(keyring->secret(kService, "work/login"), "changed");
  expectScrambledInSettingsFile("profile/work/login/m_password", "changed");
  EXPECT_EQ(stored("profile/work/network-proxy/m_proxyUserPassword"), "<none>") << "the proxy's stays kept";
  login = LoginConfig::getFrom(work);
  login.setPassword(kLoginPassword);
  login.saveTo(work);
  settle();
  expectScrambledInSettingsFile("profile/work/login/m_password", kLoginPassword);

  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  expectNoPasswordInSettingsFile({kLoginPassword, "changed", kProxyPassword});
}

TEST_F(ProfilePasswordsTest, ScrambledPasswordsOfOlderVersionsMoveToTheSecretStoreOnce) {
  store("profile/work/login/m_chatServerHost", "chat.example.com");
  store("profile/work/login/m_chatServerPort", "4433");
  store("profile/work/login/m_userName", "anna");
  store("profile/work/login/m_password", " " + PasswordEncryptor::encryptPassword(kLoginPassword) + " ");
  store("profile/work/network-proxy/m_isProxyEnabled", "TRUE");
  store("profile/work/network-proxy/m_proxyUserPassword", PasswordEncryptor::encryptPassword(kProxyPassword));
  // A value that is no scrambled text (typed into the file by hand) reads as no password.
  store("profile/hand/login/m_userName", "bob");
  store("profile/hand/login/m_password", "typed-by-hand!");

  start();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("hand"), "");
  settle();
  EXPECT_EQ(keyring->secret(kService, "work/login"), kLoginPassword);
  EXPECT_EQ(keyring->secret(kService, "work/network-proxy"), kProxyPassword);
  EXPECT_FALSE(keyring->contains(kService, "hand/login"));
  EXPECT_EQ(keyring->writeCount(), 2);
  EXPECT_EQ(stored("profile/work/login/m_userName"), "anna");
  EXPECT_EQ(stored("profile/hand/login/m_password"), "<none>");
  // The store has not yet been seen to keep them at a later start.
  expectScrambledInSettingsFile("profile/work/login/m_password", kLoginPassword);

  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(keyring->writeCount(), 2);
  EXPECT_EQ(stored("profile/work/login/m_password"), "<none>");
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "typed-by-hand!"});
}

TEST_F(ProfilePasswordsTest, WithoutSecretServiceTheOwnerOnlySettingsFileKeepsThemScrambledUntilAServiceComes) {
  keyring->setSecretServiceAvailable(false);
  store("profile/work/login/m_userName", "anna");
  store("profile/work/login/m_password", PasswordEncryptor::encryptPassword(kLoginPassword));
  // As a file written under the usual umask is.
  QSettings().sync();
  ASSERT_TRUE(QFile::setPermissions(QSettings().fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
  start();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_FALSE(config().secretStore()->canKeepSecrets());
  giveAccount("home", "home secret", kProxyPassword);
  settle();
  EXPECT_EQ(keyring->keys(kService), QStringList());
  QSettings().sync();
  const QFileDevice::Permissions permissions = QFileInfo(QSettings().fileName()).permissions();
  EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther))
      << "readable by this account only";
  const QByteArray file = settingsFileContents();
  for (const QString& password : {kLoginPassword, kProxyPassword, QStringLiteral("home secret")}) {
    EXPECT_FALSE(file.contains(password.toUtf8())) << "scrambled, never as typed: " << password.toStdString();
  }
  EXPECT_EQ(stored("profile/home/login/m_password"), PasswordEncryptor::encryptPassword("home secret"));
  EXPECT_EQ(stored("profile/home/network-proxy/m_proxyUserPassword"),
            PasswordEncryptor::encryptPassword(kProxyPassword));

  // The next start logs in automatically with them.
  restart();
  EXPECT_EQ(loginPassword("home"), "home secret");
  EXPECT_EQ(proxyPassword("home"), kProxyPassword);
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_TRUE(LoginConfig::getFrom(config().findProfile("home")).isValidForLogin());

  // A start that finds a secret service gives them to it, and the start after, which reads them
  // back from it, takes them out of the file.
  keyring->setSecretServiceAvailable(true);
  restart();
  settle();
  EXPECT_EQ(keyring->secret(kService, "home/login"), "home secret");
  EXPECT_EQ(keyring->secret(kService, "home/network-proxy"), kProxyPassword);
  EXPECT_EQ(keyring->secret(kService, "work/login"), kLoginPassword);
  expectScrambledInSettingsFile("profile/home/login/m_password", "home secret");
  restart();
  settle();
  EXPECT_EQ(loginPassword("home"), "home secret");
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "home secret"});
  restart();
  EXPECT_EQ(loginPassword("home"), "home secret");
}

// A keyring that refuses (its unlock prompt was dismissed) takes nothing over: what the settings
// file holds stays there, also when the section is saved meanwhile, and moves at a later start.
TEST_F(ProfilePasswordsTest, ARefusingKeyringLeavesThePasswordsOfTheSettingsFileWhereTheyAre) {
  store("profile/work/login/m_chatServerHost", "chat.example.com");
  store("profile/work/login/m_password", PasswordEncryptor::encryptPassword(kLoginPassword));
  keyring->setRefusing(true);
  start();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  Profile* work = config().findProfile("work");
  LoginConfig login = LoginConfig::getFrom(work);
  login.setQueldaServerHost("other.example.com");
  login.saveTo(work);
  settle();
  EXPECT_EQ(stored("profile/work/login/m_password"), PasswordEncryptor::encryptPassword(kLoginPassword));

  keyring->setRefusing(false);
  restart();
  settle();
  EXPECT_EQ(keyring->secret(kService, "work/login"), kLoginPassword);
  restart();
  settle();
  EXPECT_EQ(stored("profile/work/login/m_password"), "<none>");
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
}

// The keyring answers only after the program has started (its unlock prompt waited for the user):
// the passwords then fill the sections as though read at start, without an announced change (which
// would log a profile out and show its login dialog), and nothing is written back.
TEST_F(ProfilePasswordsTest, ALateAnswerFillsTheSectionsWithoutAnnouncingAChange) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  settle();
  // Read back at the next start, the passwords are left to the store alone.
  restart();
  settle();
  const int writes = keyring->writeCount();

  keyring->holdReads();
  startWithoutWaiting();
  ASSERT_TRUE(QTest::qWaitFor([&] { return keyring->heldReadCount() == 1; }, 5000));
  QCoreApplication::processEvents();
  EXPECT_FALSE(config().arePasswordsLoaded());
  EXPECT_EQ(loginPassword("work"), "");
  EXPECT_FALSE(LoginConfig::getFrom(config().findProfile("work")).isValidForLogin());

  Profile* work = config().findProfile("work");
  QSignalSpy updated(work, &Profile::profileUpdated);
  QSignalSpy loaded(&config(), &Config::passwordsLoaded);
  keyring->releaseReads();
  ASSERT_TRUE(loaded.wait(5000));
  EXPECT_TRUE(config().arePasswordsLoaded());
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  // A change saved afterwards is the first announcement: the passwords made none.
  LoginConfig login = LoginConfig::getFrom(work);
  login.setAutoLoginEnabled(false);
  login.saveTo(work);
  ASSERT_TRUE(updated.wait(5000));
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(LoginConfig::getFrom(updated.at(0).at(0).value<ProfileUpdatedEvent>().oldConfigSections()).password(),
            kLoginPassword);
  settle();
  EXPECT_EQ(keyring->writeCount(), writes);
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword});
}

// What the user did before the answer stands: a password typed wins over the stored one, a renamed
// profile gets its own, a deleted one gets nothing, and a profile made meanwhile keeps its password.
TEST_F(ProfilePasswordsTest, WhatTheUserDidBeforeTheAnswerStands) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  giveAccount("home", "home secret", "home proxy");
  giveAccount("gone", "gone secret", "");
  settle();
  restart();
  settle();

  keyring->holdReads();
  startWithoutWaiting();
  ASSERT_TRUE(QTest::qWaitFor([&] { return keyring->heldReadCount() == 1; }, 5000));
  Profile* work = config().findProfile("work");
  LoginConfig login = LoginConfig::getFrom(work);
  login.setPassword("typed meanwhile");
  login.saveTo(work);
  config().renameProfile("home", "office");
  config().deleteProfile("gone");
  giveAccount("new", "new secret", "");
  QCoreApplication::processEvents();
  keyring->releaseReads();
  ASSERT_TRUE(waitForPasswords());
  settle();

  EXPECT_EQ(loginPassword("work"), "typed meanwhile");
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("office"), "home secret");
  EXPECT_EQ(proxyPassword("office"), "home proxy");
  EXPECT_EQ(loginPassword("new"), "new secret");
  EXPECT_EQ(keyring->secret(kService, "work/login"), "typed meanwhile");
  EXPECT_EQ(keyring->secret(kService, "new/login"), "new secret");
  EXPECT_EQ(keyring->keys(kService), QStringList({"new/login", "office/login", "office/network-proxy", "work/login",
                                                  "work/network-proxy"}));
  // The typed, the new and the moved ones are not yet seen to be kept by the store.
  expectScrambledInSettingsFile("profile/work/login/m_password", "typed meanwhile");
  expectScrambledInSettingsFile("profile/new/login/m_password", "new secret");
  expectScrambledInSettingsFile("profile/office/login/m_password", "home secret");
  EXPECT_EQ(stored("profile/work/network-proxy/m_proxyUserPassword"), "<none>");
  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), "typed meanwhile");
  EXPECT_EQ(loginPassword("office"), "home secret");
  expectNoPasswordInSettingsFile({"typed meanwhile", "home secret", "new secret"});
}

TEST_F(ProfilePasswordsTest, ADeletedProfileLosesItsPasswordsAndARenamedOneKeepsThem) {
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  giveAccount("home", "home secret", "home proxy");
  settle();

  config().deleteProfile("work");
  config().renameProfile("home", "office");
  settle();
  EXPECT_EQ(keyring->keys(kService), QStringList({"office/login", "office/network-proxy"}));
  EXPECT_EQ(loginPassword("office"), "home secret");

  // A new profile of the deleted one's name starts without passwords, now and after a restart.
  config().getOrCreateProfile("work");
  settle();
  restart();
  EXPECT_EQ(loginPassword("work"), "");
  EXPECT_EQ(proxyPassword("work"), "");
  EXPECT_EQ(loginPassword("office"), "home secret");
  EXPECT_EQ(proxyPassword("office"), "home proxy");
}

TEST_F(ProfilePasswordsTest, AStaleSecretUnderANewProfilesNameIsNotInherited) {
  keyring->setSecret(kService, "work/login", "left behind");
  start();
  config().getOrCreateProfile("work");
  settle();
  restart();
  EXPECT_EQ(loginPassword("work"), "");
  EXPECT_FALSE(keyring->contains(kService, "work/login"));
}

// A keyring without a login keyring takes the passwords and keeps them in memory only, until its
// daemon ends with the session: at the next start it answers without them. The file's copies stay
// in force and the store is given them again, at every such start; once the keyring keeps them for
// good, the start after the one that gave them finds them there and the file's copies go.
TEST_F(ProfilePasswordsTest, AKeyringThatForgetsAtRestartLeavesTheFilesCopiesInForce) {
  keyring->setSessionOnly(true);
  keyring->setSessionEndsWithItsBackEnds(true);
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  settle();
  EXPECT_EQ(keyring->secret(kService, "work/login"), kLoginPassword);
  EXPECT_TRUE(config().secretStore()->canKeepSecrets());

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const int writes = keyring->writeCount();
    restart();
    EXPECT_EQ(loginPassword("work"), kLoginPassword);
    EXPECT_EQ(proxyPassword("work"), kProxyPassword);
    EXPECT_TRUE(LoginConfig::getFrom(config().findProfile("work")).isValidForLogin());
    settle();
    EXPECT_EQ(keyring->writeCount(), writes + 2) << "given to the store again";
    expectScrambledInSettingsFile("profile/work/login/m_password", kLoginPassword);
    expectScrambledInSettingsFile("profile/work/network-proxy/m_proxyUserPassword", kProxyPassword);
  }

  // The user made a login keyring: what the store is given now lasts.
  keyring->setSessionOnly(false);
  restart();
  settle();
  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword});
}

// The keyring's daemon outlives the program but not the desktop's session: a later start of the
// program reads the passwords back from its session collection, which will not last. The file's
// copies stay, and are neither dropped nor given to the store again while it holds them; a
// password the store holds for the session only and the file lacks (as an older version left it)
// goes into the file. Once the session has ended, the file's copies are what the next start has.
TEST_F(ProfilePasswordsTest, PasswordsAKeyringKeepsForTheSessionOnlyStayInTheFile) {
  keyring->setSessionOnly(true);
  start();
  giveAccount("work", kLoginPassword, kProxyPassword);
  giveAccount("home", "home secret", "");
  settle();
  QSettings().remove("profile/home/login/m_password");
  const int writes = keyring->writeCount();
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    restart();
    settle();
    EXPECT_EQ(loginPassword("work"), kLoginPassword);
    EXPECT_EQ(proxyPassword("work"), kProxyPassword);
    EXPECT_EQ(loginPassword("home"), "home secret");
    expectScrambledInSettingsFile("profile/work/login/m_password", kLoginPassword);
    expectScrambledInSettingsFile("profile/work/network-proxy/m_proxyUserPassword", kProxyPassword);
    expectScrambledInSettingsFile("profile/home/login/m_password", "home secret");
    EXPECT_EQ(keyring->writeCount(), writes) << "the store holds them already";
  }

  keyring->endSession();
  restart();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("home"), "home secret");
  EXPECT_TRUE(LoginConfig::getFrom(config().findProfile("home")).isValidForLogin());
}

// The store's copy of a renamed profile's passwords moves to the new name; until a later start
// finds it there the file keeps them under the new name, so a move the keyring refused loses
// nothing.
TEST_F(ProfilePasswordsTest, ARenamedProfilesPasswordsStayInTheFileUntilTheStoreHasThemUnderTheNewName) {
  start();
  giveAccount("home", "home secret", "home proxy");
  settle();
  restart();
  settle();
  expectNoPasswordInSettingsFile({"home secret", "home proxy"});

  keyring->setRefusing(true);
  config().renameProfile("home", "office");
  settle();
  EXPECT_EQ(keyring->keys(kService), QStringList({"home/login", "home/network-proxy"})) << "the move was refused";
  expectScrambledInSettingsFile("profile/office/login/m_password", "home secret");
  expectScrambledInSettingsFile("profile/office/network-proxy/m_proxyUserPassword", "home proxy");

  keyring->setRefusing(false);
  restart();
  EXPECT_EQ(loginPassword("office"), "home secret");
  EXPECT_EQ(proxyPassword("office"), "home proxy");
  settle();
  EXPECT_EQ(keyring->secret(kService, "office/login"), "home secret");
  restart();
  settle();
  EXPECT_EQ(loginPassword("office"), "home secret");
  expectNoPasswordInSettingsFile({"home secret", "home proxy"});
}

}  // namespace
