#include "network/NetworkNeeds.h"

#include "network/ServerCertificatePinStore.h"

ServerCertificatePinStore* NetworkNeeds::serverCertificatePinStore() const { return ServerCertificatePinStore::instance(); }

QByteArray NetworkNeeds::certificateTrustedByThisProfile(const HostPort&) const { return QByteArray(); }

void NetworkNeeds::rememberCertificateTrustedByThisProfile(const HostPort&, const QByteArray&) {}

#include "network/moc_NetworkNeeds.cpp"
