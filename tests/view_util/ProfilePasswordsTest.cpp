// The passwords of the login and proxy sections: kept in the secret store and never in the settings
// file, read for every profile at start, moved there once from the scrambled form of older
// versions, for the session only without a secret service, gone with a deleted profile and kept by
// a renamed one.
#include <QSignalSpy>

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
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "home secret"});

  // At the next start every profile has its passwords before the event loop runs, as an
  // automatic login needs them.
  restart();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(loginPassword("home"), "home secret");
  EXPECT_TRUE(LoginConfig::getFrom(config().findProfile("work")).isValidForLogin());
  const int writes = keyring->writeCount();
  settle();
  EXPECT_EQ(keyring->writeCount(), writes);  // reading them back wrote nothing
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
  expectNoPasswordInSettingsFile({"new password", kProxyPassword});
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
  EXPECT_EQ(stored("profile/work/login/m_password"), "<none>");
  EXPECT_EQ(stored("profile/hand/login/m_password"), "<none>");
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "typed-by-hand!"});

  restart();
  settle();
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_EQ(proxyPassword("work"), kProxyPassword);
  EXPECT_EQ(keyring->writeCount(), 2);
}

TEST_F(ProfilePasswordsTest, WithoutSecretServicePasswordsLiveForTheSessionOnly) {
  keyring->setSecretServiceAvailable(false);
  store("profile/work/login/m_userName", "anna");
  store("profile/work/login/m_password", PasswordEncryptor::encryptPassword(kLoginPassword));
  start();
  // The scrambled value still serves this session, but it leaves the file.
  EXPECT_EQ(loginPassword("work"), kLoginPassword);
  EXPECT_FALSE(config().secretStore()->canKeepSecrets());
  giveAccount("home", "home secret", kProxyPassword);
  settle();
  EXPECT_EQ(loginPassword("home"), "home secret");
  EXPECT_EQ(keyring->keys(kService), QStringList());
  expectNoPasswordInSettingsFile({kLoginPassword, kProxyPassword, "home secret"});

  // At the next start there is no password: no automatic login, the login dialog asks.
  restart();
  EXPECT_EQ(loginPassword("home"), "");
  EXPECT_EQ(loginPassword("work"), "");
  EXPECT_FALSE(LoginConfig::getFrom(config().findProfile("home")).isValidForLogin());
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

}  // namespace
