/*
 * Shows the login dialog for one profile over a network made in the constructor, and emits done()
 * when that network reports LoggedIn. An automatic login started later works on the same network,
 * so both ways end in onNetworkStateChanged().
 */
#include "app/main_widget/WelcomeWidget.h"

#include "app/main_widget/NetworkFactory.h"
#include "app/main_widget/impl/AutoLoginer.h"
#include "app/overall_menu_maker/OverallMenuMaker.h"
#include <QMenuBar>
#include "app/user_login_dialog/UserLoginDialog.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"

WelcomeWidget::WelcomeWidget(Profile* profile, AppContext* appContext, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_appContext(appContext),
      m_network(NetworkFactory::createNetwork(profile, this)) {
  UserLoginDialog::popup(profile, m_network, appContext, this);
  connect(m_network, &Network::networkStateChanged, this, &WelcomeWidget::onNetworkStateChanged);
}

void WelcomeWidget::logInByItselfLater() {
  auto* autoLoginer = main_widget_impl::AutoLoginer::loginLater(m_profile, m_network);
  // The widget is the context object of the connection, so the lambda, which captures it, cannot
  // run after the widget is gone.
  connect(autoLoginer, &main_widget_impl::AutoLoginer::passwordMissing, this,
          [this] { UserLoginDialog::popupForMissingPassword(m_profile, m_network, m_appContext, this); });
}

bool WelcomeWidget::isWelcomeWidget(QWidget* widget) { return qobject_cast<WelcomeWidget*>(widget) != nullptr; }

QWidget* WelcomeWidget::createMenuBar(QWidget* parent) {
  // Without an app context or its global actions there is no bar, so the caller has to accept
  // nullptr.
  GlobalActions* globalActions = m_appContext ? m_appContext->globalActions() : nullptr;
  return globalActions ? OverallMenuMaker::createWelcomeWidgetMenuBar(globalActions, parent) : nullptr;
}

void WelcomeWidget::onNetworkStateChanged() {
  if (m_network->networkState() == NetworkState::LoggedIn) emit done();
}

#include "app/main_widget/moc_WelcomeWidget.cpp"
