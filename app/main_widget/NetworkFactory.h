#pragma once
// The only maker of a profile's Network: with the host object that feeds it the profile's
// settings, registered with the push notification service.
#include <functional>

class Network;
class Profile;
class QObject;
class ServerCertificateTrustAsker;

class NetworkFactory {
 public:
  NetworkFactory() = delete;

  static Network* createNetwork(Profile* profile, QObject* parent);

  // Who asks the user about a server certificate that does not verify, for networks made from now
  // on; without one such a certificate stays refused.
  using TrustAskerFactory = std::function<ServerCertificateTrustAsker*(Profile* profile, QObject* parent)>;
  static void setServerCertificateTrustAskerFactory(TrustAskerFactory factory);
};
