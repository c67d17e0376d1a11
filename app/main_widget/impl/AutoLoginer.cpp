#include "app/main_widget/impl/AutoLoginer.h"

#include <QTimer>

#include "config/Profile.h"
#include "core/time/GreenTimer.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"

namespace main_widget_impl {

AutoLoginer::AutoLoginer(Profile* profile, Network* network) : m_profile(profile), m_network(network) {
  // A deleted profile is deleted on the next deferred deletion, the network only with its view
  // context: a login still waiting for the passwords goes before the profile it would read.
  connect(profile, &Profile::profileDeleted, this, &QObject::deleteLater);
}

AutoLoginer* AutoLoginer::loginLater(Profile* profile, Network* network) {
  auto* loginer = new AutoLoginer(profile, network);
  QTimer::singleShot(0, loginer, &AutoLoginer::doUserLoginThenDeleteLater);
  return loginer;
}

void AutoLoginer::doUserLoginThenDeleteLater() {
  auto* config = qobject_cast<Config*>(ApplicationConfig::global());
  if (config && !config->arePasswordsLoaded()) {
    m_isWaitingForPasswords = true;
    connect(config, &Config::passwordsLoaded, this, &AutoLoginer::onPasswordsLoaded);
    // A wait ends with the network (it goes with its main widget) or the configuration.
    connect(config, &QObject::destroyed, this, &QObject::deleteLater);
    if (m_network) connect(m_network, &QObject::destroyed, this, &QObject::deleteLater);
    GreenTimer::singleShot(kWaitNoticeMs, this, [this] {
      if (m_isWaitingForPasswords) emit waitingForPasswords();
    });
    return;
  }
  const LoginConfig login = LoginConfig::getFrom(m_profile);
  // A network handed over logged in (after the welcome widget's login) keeps its session: login()
  // would start the connection again and drop the session just made.
  if (m_network && !m_network->isLoggedIn() && login.isAutoLoginEnabled()) {
    if (login.isValidForLogin()) {
      m_network->login();
    } else if (login.password().isEmpty() && login.hasValidServerAndUserName()) {
      emit passwordMissing();
    }
  }
  deleteLater();
}

void AutoLoginer::onPasswordsLoaded() {
  m_isWaitingForPasswords = false;
  // The user may have logged in by hand meanwhile, or be doing so: that connection stays.
  if (m_network && m_network->networkState() != NetworkState::Offline) {
    deleteLater();
    return;
  }
  doUserLoginThenDeleteLater();
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_AutoLoginer.cpp"
