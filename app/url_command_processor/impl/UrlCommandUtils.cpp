#include "app/url_command_processor/UrlCommandUtils.h"

#include <QMainWindow>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileNameInputValidator.h"
#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "view_util/AppContext.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

Profile* profileOfAccount(const UserLoginSettings& login) {
  for (Profile* profile : ApplicationConfig::global()->profiles()) {
    const LoginConfig& config = LoginConfig::getFrom(profile);
    if (config.queldaServerHost() == login.queldaServerHost() && config.queldaServerPort() == login.queldaServerPort() &&
        config.userName() == login.userName())
      return profile;
  }
  return nullptr;
}

// Whether no new profile may be made under the name that profileNameFor() gave for the link's
// profileName; the name is known to be free.
bool isRefusedNewProfileName(const QString& name, const QString& profileName) {
  if (!Profile::isSafeProfileName(name)) return true;
  // A name made from the account is as long as the account's names; one that the link gives is
  // shown in the tab and the window title, and no user could give a profile a longer one.
  return name == profileName && name.size() > ProfileNameInputValidator().maxLength();
}

}  // namespace

Profile* UrlCommandUtils::activateProfile(AppContext* appContext, const UserLoginSettings& login,
                                          const QString& profileName, const ProxySettings& proxy) {
  Profile* profile = getOrCreateProfile(login, profileName);
  if (!profile) return nullptr;
  if (!proxy.isNull()) overwriteProfileNetworkProxySettings(profile, proxy);
  overwriteProfileUserLoginSettings(profile, login);
  profile->setActive(true);
  appContext->setCurrentProfile(profile->profileName());
  WidgetUtil::showRaiseActivate(appContext->mainWindow());
  return profile;
}

QString UrlCommandUtils::profileNameFor(const UserLoginSettings& login, const QString& profileName) {
  ApplicationConfig* config = ApplicationConfig::global();
  if (Profile* profile = profileOfAccount(login)) return profile->profileName();
  if (!profileName.isEmpty()) {
    Profile* named = config->findProfile(profileName);
    if (!named || !LoginConfig::getFrom(named).isValidForLogin()) return named ? named->profileName() : profileName;
  }
  // In one pass: the user name and host come from the link and may hold markers of their own.
  const QString baseName = QStringLiteral("%1@%2:%3").arg(login.userName(), login.queldaServerHost(),
                                                          QString::number(login.queldaServerPort()));
  QString name = baseName;
  for (int suffix = 1; config->findProfile(name); ++suffix) name = baseName + QLatin1Char('-') + QString::number(suffix);
  return name;
}

bool UrlCommandUtils::isRefusedProfileName(const UserLoginSettings& login, const QString& profileName) {
  const QString name = profileNameFor(login, profileName);
  return !ApplicationConfig::global()->findProfile(name) && isRefusedNewProfileName(name, profileName);
}

Profile* UrlCommandUtils::getOrCreateProfile(const UserLoginSettings& login, const QString& profileName) {
  if (Profile* profile = profileOfAccount(login)) return profile;
  const QString name = profileNameFor(login, profileName);
  if (Profile* existing = ApplicationConfig::global()->findProfile(name)) return existing;
  if (isRefusedNewProfileName(name, profileName)) return nullptr;
  return ApplicationConfig::global()->getOrCreateProfile(name);
}

void UrlCommandUtils::overwriteProfileNetworkProxySettings(Profile* profile, const ProxySettings& proxy) {
  NetworkProxyConfig config = NetworkProxyConfig::getFrom(profile);
  config.setProxyEnabled(!proxy.isNull());
  config.setProxyServerHost(proxy.host());
  config.setProxyServerPort(proxy.port());
  config.setProxyUserName(proxy.userName());
  config.setProxyUserPassword(proxy.password());
  config.saveTo(profile);
}

void UrlCommandUtils::overwriteProfileUserLoginSettings(Profile* profile, const UserLoginSettings& login) {
  LoginConfig config = LoginConfig::getFrom(profile);
  config.setQueldaServerHost(login.queldaServerHost());
  config.setQueldaServerPort(login.queldaServerPort());
  config.setUserName(login.userName());
  config.setPassword(login.password());
  config.saveTo(profile);
}
