#include "app/main_widget/impl/NetworkNeedsImpl.h"

#include "app/main_widget/impl/AudioSetConfigManager.h"
#include "app/push_notification_service/PushNotificationService.h"
#include "config/Profile.h"
#include "media/voice_engine/VoipConfig.h"
#include "network/AudioSetConfig.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateTrustAsker.h"
#include "network/UserLoginSettings.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"

namespace main_widget_impl {
namespace {

NetworkNeedsImpl::TrustAskerFactory& trustAskerFactory() {
  static NetworkNeedsImpl::TrustAskerFactory factory;
  return factory;
}

}  // namespace

NetworkNeedsImpl::NetworkNeedsImpl(Profile* profile, QObject* parent)
    : NetworkNeeds(parent), m_profile(profile), m_audioSetConfigManager(new AudioSetConfigManager(profile, this)) {
  connect(m_profile, &Profile::profileUpdated, this, &NetworkNeedsImpl::onProfileUpdated);
  connect(m_audioSetConfigManager, &AudioSetConfigManager::audioSetConfigChanged, this,
          &NetworkNeeds::audioSetConfigChanged);
  if (const TrustAskerFactory& factory = trustAskerFactory()) m_trustAsker = factory(profile, this);
  m_audioSetConfigManager->start();
}

UserLoginSettings NetworkNeedsImpl::userLoginSettings() const {
  return LoginConfig::getFrom(m_profile).userLoginSettings();
}

ProxySettings NetworkNeedsImpl::proxySettings() const { return NetworkProxyConfig::getFrom(m_profile).proxySettings(); }

QString NetworkNeedsImpl::clientDeviceToken() const { return PushNotificationService::global()->deviceToken(); }

// The voice settings come with the calls; until then the voice engine runs on its defaults, and
// nothing announces a change.
VoipConfig NetworkNeedsImpl::voipConfig() const { return VoipConfig(); }

AudioSetConfig NetworkNeedsImpl::audioSetConfig() const { return m_audioSetConfigManager->audioSetConfig(); }

void NetworkNeedsImpl::setTrustAskerFactory(TrustAskerFactory factory) { trustAskerFactory() = std::move(factory); }

void NetworkNeedsImpl::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (NetworkProxyConfig::getFrom(event.oldConfigSections()) != NetworkProxyConfig::getFrom(event.newConfigSections())) {
    emit proxySettingsChanged();
  }
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_NetworkNeedsImpl.cpp"
