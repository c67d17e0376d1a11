#include "app/main_widget/WelcomeWidget.h"

#include "app/main_widget/NetworkFactory.h"
#include "app/user_login_dialog/UserLoginDialog.h"
#include "network/Network.h"
#include "network/NetworkState.h"

WelcomeWidget::WelcomeWidget(Profile* profile, AppContext* appContext, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_appContext(appContext),
      m_network(NetworkFactory::createNetwork(profile, this)) {
  UserLoginDialog::popup(profile, m_network, appContext, this);
  connect(m_network, &Network::networkStateChanged, this, &WelcomeWidget::onNetworkStateChanged);
}

bool WelcomeWidget::isWelcomeWidget(QWidget* widget) { return qobject_cast<WelcomeWidget*>(widget) != nullptr; }

QWidget* WelcomeWidget::createMenuBar(QWidget*) { return nullptr; }

void WelcomeWidget::onNetworkStateChanged() {
  if (m_network->networkState() == NetworkState::LoggedIn) emit done();
}
