/*
 * Builds a profile's network together with the object that supplies its settings, and registers it
 * for push notifications.
 */
#include "app/main_widget/NetworkFactory.h"

#include "app/main_widget/impl/NetworkNeedsImpl.h"
#include "app/push_notification_service/PushNotificationService.h"
#include "network/Network.h"

Network* NetworkFactory::createNetwork(Profile* profile, QObject* parent) {
  // Made without a parent because the network needs it first; the network then becomes its owner.
  auto* needs = new main_widget_impl::NetworkNeedsImpl(profile, nullptr);
  Network* network = Network::createImpl(needs, parent);
  needs->setParent(network);
  PushNotificationService::global()->addNetwork(network);
  return network;
}

void NetworkFactory::setServerCertificateTrustAskerFactory(TrustAskerFactory factory) {
  main_widget_impl::NetworkNeedsImpl::setTrustAskerFactory(std::move(factory));
}
