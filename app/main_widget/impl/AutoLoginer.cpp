#include "app/main_widget/impl/AutoLoginer.h"

#include <QTimer>

#include "config/Profile.h"
#include "network/Network.h"
#include "view_util/LoginConfig.h"

namespace main_widget_impl {

AutoLoginer::AutoLoginer(Profile* profile, Network* network) : m_profile(profile), m_network(network) {}

void AutoLoginer::loginLater(Profile* profile, Network* network) {
  auto* loginer = new AutoLoginer(profile, network);
  QTimer::singleShot(0, loginer, &AutoLoginer::doUserLoginThenDeleteLater);
}

void AutoLoginer::doUserLoginThenDeleteLater() {
  const LoginConfig login = LoginConfig::getFrom(m_profile);
  // A network handed over logged in (after the welcome widget's login) keeps its session: login()
  // would start the connection again and drop the session just made.
  if (m_network && !m_network->isLoggedIn() && login.isAutoLoginEnabled() && login.isValidForLogin())
    m_network->login();
  deleteLater();
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_AutoLoginer.cpp"
