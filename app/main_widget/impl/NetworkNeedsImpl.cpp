/*
 * Answers a network's questions about settings by reading the profile, the application
 * configuration and the audio device manager at the moment of the call. Change signals tell the
 * network when an answer has become different, and they are sent after comparing the old and new
 * values that matter to it. The way of asking about certificates is shared by the whole process,
 * while the asker made from it belongs to one instance.
 */
#include "app/main_widget/impl/NetworkNeedsImpl.h"

#include "app/main_widget/impl/AudioSetConfigManager.h"
#include "app/push_notification_service/PushNotificationService.h"
#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "config/Profile.h"
#include "media/voice_engine/VoipConfig.h"
#include "network/AudioSetConfig.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateTrustAsker.h"
#include "network/UserLoginSettings.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "view_util/voip_settings/AudioProcessorConfigBuilder.h"
#include "view_util/voip_settings/VoipConfigSection.h"

namespace main_widget_impl {
namespace {

// A static inside a function is built at the first call, so the factory can be set at any point of
// the start-up. Until then it is empty.
NetworkNeedsImpl::TrustAskerFactory& trustAskerFactory() {
  static NetworkNeedsImpl::TrustAskerFactory factory;
  return factory;
}

}  // namespace

NetworkNeedsImpl::NetworkNeedsImpl(Profile* profile, QObject* parent)
    : NetworkNeeds(parent), m_profile(profile), m_audioSetConfigManager(new AudioSetConfigManager(profile, this)) {
  connect(m_profile, &Profile::profileUpdated, this, &NetworkNeedsImpl::onProfileUpdated);
  // Connected before start() below, so that a change reported while the manager starts is passed
  // on too.
  connect(m_audioSetConfigManager, &AudioSetConfigManager::audioSetConfigChanged, this,
          &NetworkNeeds::audioSetConfigChanged);
  if (ApplicationConfig* config = ApplicationConfig::global())
    connect(config, &ApplicationConfig::configUpdated, this, &NetworkNeedsImpl::onConfigUpdated);
  // An empty factory tests as false and leaves the asker null. The factory is consulted once,
  // here: setting another one later does not change this object.
  if (const TrustAskerFactory& factory = trustAskerFactory()) m_trustAsker = factory(profile, this);
  m_audioSetConfigManager->start();
}

UserLoginSettings NetworkNeedsImpl::userLoginSettings() const {
  return LoginConfig::getFrom(m_profile).userLoginSettings();
}

ProxySettings NetworkNeedsImpl::proxySettings() const { return NetworkProxyConfig::getFrom(m_profile).proxySettings(); }

QString NetworkNeedsImpl::clientDeviceToken() const { return PushNotificationService::global()->deviceToken(); }

VoipConfig NetworkNeedsImpl::voipConfig() const {
  return voip_settings::AudioProcessorConfigBuilder::build(
      voip_settings::VoipConfigSection::getFrom(ApplicationConfig::global()).voipSettings());
}

void NetworkNeedsImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  using voip_settings::AudioProcessorConfigBuilder;
  using voip_settings::VoipConfigSection;
  // Compares the built configurations and not the raw sections, so a changed voice setting that
  // makes no difference to the build sends no signal.
  if (AudioProcessorConfigBuilder::build(VoipConfigSection::getFrom(event.oldConfigSections()).voipSettings()) !=
      AudioProcessorConfigBuilder::build(VoipConfigSection::getFrom(event.newConfigSections()).voipSettings())) {
    emit voipConfigChanged();
  }
}

AudioSetConfig NetworkNeedsImpl::audioSetConfig() const { return m_audioSetConfigManager->audioSetConfig(); }

// Gives an empty array when the profile has no section for trusted certificates. The cast relies
// on the lookup by class name.
QByteArray NetworkNeedsImpl::certificateTrustedByThisProfile(const HostPort& hostPort) const {
  const ConfigSection* section =
      m_profile->configSections().findConfigSectionByClassName(TrustedServerCertificatesConfig::ClassName);
  return section ? static_cast<const TrustedServerCertificatesConfig*>(section)->fingerprintFor(hostPort)
                 : QByteArray();
}

void NetworkNeedsImpl::rememberCertificateTrustedByThisProfile(const HostPort& hostPort,
                                                               const QByteArray& sha256Fingerprint) {
  const ConfigSection* section =
      m_profile->configSections().findConfigSectionByClassName(TrustedServerCertificatesConfig::ClassName);
  if (!section) return;
  // The section found is const, so a copy is changed and saved to the profile. Without a section
  // the call returns above and stores nothing.
  TrustedServerCertificatesConfig trusted = *static_cast<const TrustedServerCertificatesConfig*>(section);
  trusted.setFingerprintFor(hostPort, sha256Fingerprint);
  trusted.saveTo(m_profile);
}

void NetworkNeedsImpl::setTrustAskerFactory(TrustAskerFactory factory) { trustAskerFactory() = std::move(factory); }

// Compares the proxy settings alone; other profile changes send nothing from here.
void NetworkNeedsImpl::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (NetworkProxyConfig::getFrom(event.oldConfigSections()) != NetworkProxyConfig::getFrom(event.newConfigSections())) {
    emit proxySettingsChanged();
  }
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_NetworkNeedsImpl.cpp"
