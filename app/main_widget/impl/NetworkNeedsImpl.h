#pragma once
// What a profile's network reads from the application: the profile's login and proxy settings,
// the push device token, the voice configuration and the audio devices, each read when asked;
// and who asks the user about a server certificate that does not verify.
#include <functional>

#include "network/NetworkNeeds.h"

class ConfigUpdatedEvent;
class Profile;
class ProfileUpdatedEvent;
class ServerCertificateTrustAsker;

namespace main_widget_impl {

class AudioSetConfigManager;

class NetworkNeedsImpl : public NetworkNeeds {
  Q_OBJECT

 public:
  // Makes the asker of a profile's network, owned by parent; null when nobody can ask.
  using TrustAskerFactory = std::function<ServerCertificateTrustAsker*(Profile* profile, QObject* parent)>;

  NetworkNeedsImpl(Profile* profile, QObject* parent);

  UserLoginSettings userLoginSettings() const override;
  ProxySettings proxySettings() const override;
  QString clientDeviceToken() const override;
  VoipConfig voipConfig() const override;
  AudioSetConfig audioSetConfig() const override;
  // Without an asker a certificate that does not verify stays refused.
  ServerCertificateTrustAsker* serverCertificateTrustAsker() const override { return m_trustAsker; }
  // Kept in the profile's settings, so that they go with the profile and follow a new name.
  QByteArray certificateTrustedByThisProfile(const HostPort& hostPort) const override;
  void rememberCertificateTrustedByThisProfile(const HostPort& hostPort, const QByteArray& sha256Fingerprint) override;

  // The application's way of asking (the login dialog's question); hosts made later use it.
  static void setTrustAskerFactory(TrustAskerFactory factory);

  AudioSetConfigManager* audioSetConfigManager() const { return m_audioSetConfigManager; }

 private:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onConfigUpdated(const ConfigUpdatedEvent& event);

  Profile* m_profile;
  AudioSetConfigManager* m_audioSetConfigManager;
  ServerCertificateTrustAsker* m_trustAsker = nullptr;
};

}  // namespace main_widget_impl
